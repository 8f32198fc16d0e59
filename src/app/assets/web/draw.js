// What one node shows: its picture, bar, figure, text, field and button, each
// an element of its own kept in a fixed order before the node's children; and
// the pictures of the table readied ahead while the page idles. What a button
// and a field do when used comes from app.js (the taps and typing of input.js).

import { boxOf } from "./layout.js";
import { lineWidth, plainText, richText, roomForLabel } from "./rich_text.js";
import { nodes } from "./scene.js";

// The calls a control makes when used: tap, typeLater, typeNow, pressEnter, and typing(id), whether
// the player's typing in a field is still on its way to the game.
let act = null;
export function takeActions(actions) {
  act = actions;
}

// Everything one node shows, from its form.
export function drawNode(entry, d) {
  drawPicture(entry, d);
  drawBar(entry, d);
  drawFigure(entry, d);
  drawText(entry, d);
  drawInput(entry, d);
  drawButton(entry, d);
}

function pictures() {
  return globalThis.xianlu_pictures || null;
}

function ensureContent(entry, key, make) {
  let c = entry.content[key];
  if (!c) {
    c = make();
    c.classList.add("c");
    entry.content[key] = c;
    // Own content comes before the child nodes, in a fixed order.
    const order = ["title", "pic", "bar", "fig", "text", "input", "button"];
    let before = null;
    for (const k of order.slice(order.indexOf(key) + 1))
      if (entry.content[k]) {
        before = entry.content[k];
        break;
      }
    if (!before) before = Array.from(entry.el.children).find((ch) => !ch.classList.contains("c")) || null;
    entry.el.insertBefore(c, before);
  }
  return c;
}

function dropContent(entry, key) {
  const c = entry.content[key];
  if (c) {
    c.remove();
    delete entry.content[key];
  }
}

function setRich(el, text, prev) {
  if (prev === text) return;
  el.replaceChildren(richText(text));
}

// A picture: the sprite from the picture table, tinted through a mask when it
// has a colour; a labelled tile for a named picture the table does not have.
function drawPicture(entry, d) {
  const sprite = d.image && !d.image.bar ? d.image.sprite : "";
  const pic = sprite && pictures() ? pictures().sprite(sprite) : null;
  // A panel's image with no picture is a plain veil over what lies behind it.
  entry.el.classList.toggle("card-ground", !!(d.image && !d.image.bar && !pic && d.panel && !d.button && !d.figure));
  const key = JSON.stringify([sprite, d.image && d.image.tint, d.image && d.image.tint_alpha, !!pic]);
  if (entry.picKey === key) return;
  entry.picKey = key;
  if (!pic && !(sprite && d.label && !d.button && d.text === undefined && !d.children.length)) {
    dropContent(entry, "pic");
    return;
  }
  const el = ensureContent(entry, "pic", () => document.createElement("div"));
  el.className = pic && pic.face ? "c pic face" : "c pic";
  el.style.cssText = "";
  el.textContent = "";
  if (!pic) {
    el.classList.add("tile");
    el.textContent = d.label;
    return;
  }
  const tint = (d.image && d.image.tint && d.image.tint !== "#ffffff" ? d.image.tint : null) || pic.tint;
  if (tint) {
    el.style.backgroundColor = tint;
    el.style.maskImage = el.style.webkitMaskImage = `url("${pic.src}")`;
    el.classList.add("masked");
  } else {
    el.style.backgroundImage = `url("${pic.src}")`;
  }
  if (d.image && d.image.tint_alpha !== undefined) el.style.opacity = d.image.tint_alpha;
}

function drawBar(entry, d) {
  if (!(d.image && d.image.bar)) return dropContent(entry, "bar");
  const el = ensureContent(entry, "bar", () => {
    const track = document.createElement("div");
    track.className = "bar";
    track.appendChild(document.createElement("div"));
    return track;
  });
  // The bar's fill is its fill amount times its x scale, from its left end.
  const sx = d.scale ? d.scale[0] : 1;
  const fill = Math.max(0, Math.min(1, (d.image.fill ?? 1) * sx));
  el.firstChild.style.width = `${fill * 100}%`;
  if (d.image.tint && d.image.tint !== "#ffffff") el.firstChild.style.background = d.image.tint;
}

function drawFigure(entry, d) {
  if (!d.figure) return dropContent(entry, "fig");
  const el = ensureContent(entry, "fig", () => {
    const f = document.createElement("div");
    f.className = "fig";
    f.appendChild(document.createElement("div"));
    return f;
  });
  const body = el.firstChild;
  if (entry.figAsset !== d.figure.asset || entry.figPictures !== !!pictures()) {
    entry.figAsset = d.figure.asset;
    entry.figPictures = !!pictures();
    const pic = pictures() && d.figure.asset ? pictures().figure(d.figure.asset) : null;
    body.className = "body";
    body.textContent = "";
    body.style.backgroundImage = "";
    entry.figHasPicture = !!pic;
    if (pic) body.style.backgroundImage = `url("${pic.src}")`;
    else {
      body.classList.add("tile");
      body.textContent = d.label || "";
    }
  }
  // The side it stands on: it lunges toward the other one.
  const x = d.pos ? d.pos[0] : 0;
  el.style.setProperty("--toward", x < 0 ? "1" : "-1");
  body.classList.toggle("mirror", x > 0 && entry.figHasPicture);
  const anim = d.figure.animation || "";
  if (entry.figAnim !== anim) {
    entry.figAnim = anim;
    const attack = /^(atk|attack)/.test(anim);
    el.classList.toggle("breathe", !attack && !!anim);
    // A lunge toward the other side and back; played by the page, no layout forced.
    if (attack) {
      const toward = x < 0 ? 1 : -1;
      el.animate(
        [
          { transform: "translateX(0)" },
          { transform: `translateX(${toward * 90}px)`, offset: 0.4 },
          { transform: "translateX(0)" },
        ],
        { duration: 400, easing: "ease-out" },
      );
    }
  }
}

function drawText(entry, d) {
  const hasText = d.text !== undefined && !d.button && (d.text !== "" || !d.children.length);
  if (!hasText) return dropContent(entry, "text");
  const el = ensureContent(entry, "text", () => {
    const t = document.createElement("div");
    t.className = "text";
    t.appendChild(document.createElement("span"));
    t.appendChild(document.createElement("span"));
    t.firstChild.className = "label";
    return t;
  });
  // A short value gets its label in front ("血瓶 20"); longer texts carry their own words.
  const parent = nodes.get(d.parent);
  const showLabel =
    d.label &&
    d.text.length <= 12 &&
    d.text !== "" &&
    !plainText(d.text).includes(d.label) &&
    !/[:：]/.test(d.text) &&
    !d.gradient &&
    roomForLabel(d.label, d.text, boxOf(d, parent && parent.data ? parent.data.layout : null)[0]);
  el.firstChild.textContent = showLabel ? d.label : "";
  setRich(el.lastChild, d.text, entry.textShown);
  entry.textShown = d.text;
  el.style.setProperty("--chars", lineWidth((showLabel ? d.label + " " : "") + d.text));
  // A text of many lines (the message log) shrinks until all its lines fit, so its newest line shows.
  el.style.setProperty("--lines", String(plainText(d.text).split("\n").length));
  el.style.color = d.tint || "";
  if (d.gradient) {
    el.lastChild.style.backgroundImage = `linear-gradient(${d.gradient[0]}, ${d.gradient[1]})`;
    el.lastChild.classList.add("gradient");
  } else {
    el.lastChild.style.backgroundImage = "";
    el.lastChild.classList.remove("gradient");
  }
}

function drawButton(entry, d) {
  if (!d.button) return dropContent(entry, "button");
  const b = ensureContent(entry, "button", () => {
    const b = document.createElement("button");
    b.type = "button";
    b.dataset.id = d.id;
    b.addEventListener("click", () => act.tap(d.id));
    return b;
  });
  b.disabled = !d.button.tappable;
  const caption = d.text || "";
  if (entry.caption !== caption) {
    entry.caption = caption;
    // The caption is drawn over the button's own pictures, as its text would be.
    const cap = document.createElement("span");
    cap.className = "cap";
    cap.appendChild(breaksAfterSlashes(richText(caption)));
    b.replaceChildren(cap);
    b.style.setProperty("--chars", lineWidth(caption));
  }
  // The game's own words for it first, where its texts and pictures do not say it (a bag tile's item).
  const name = d.spoken || (caption ? "" : entry.cardName || d.label || labelAbove(d));
  if (name) b.setAttribute("aria-label", name);
  else b.removeAttribute("aria-label");
  if (caption && d.label && plainText(caption) !== d.label) b.title = d.label;
  else b.removeAttribute("title");
  if (d.tint) b.style.color = d.tint;
}

// A caption keeps its words whole (word-break: keep-all): it may wrap after a
// space, and after a "/", where "穿戴/卸下" parts into its two words.
function breaksAfterSlashes(fragment) {
  const walker = document.createTreeWalker(fragment, NodeFilter.SHOW_TEXT);
  const texts = [];
  for (let t; (t = walker.nextNode());) if (t.data.includes("/")) texts.push(t);
  for (const t of texts) {
    const parts = t.data.split(/(?<=\/)/);
    t.replaceWith(
      ...parts.flatMap((part, i) => (i < parts.length - 1 ? [part, document.createElement("wbr")] : [part])),
    );
  }
  return fragment;
}

// What a player calls a control without words of its own: its nearest named holder.
function labelAbove(d) {
  for (let p = nodes.get(d.parent); p && p.data; p = nodes.get(p.data.parent)) if (p.data.label) return p.data.label;
  return "";
}

function drawInput(entry, d) {
  if (d.input === undefined) return dropContent(entry, "input");
  const holder = ensureContent(entry, "input", () => {
    const holder = document.createElement("div");
    holder.className = "field";
    const label = document.createElement("label");
    const input = document.createElement("input");
    input.dataset.id = d.id;
    input.maxLength = 64;
    input.id = `input-${d.id}`;
    label.htmlFor = input.id;
    input.addEventListener("input", () => act.typeLater(d.id, input.value));
    input.addEventListener("change", () => act.typeNow(d.id, input.value));
    input.addEventListener("keydown", (e) => {
      // Enter while a word is being composed belongs to the composition.
      const button = entry.data.enter;
      if (e.key !== "Enter" || e.isComposing || e.repeat || button === undefined) return;
      e.preventDefault();
      act.pressEnter(d.id, input.value, button);
    });
    holder.append(label, input);
    return holder;
  });
  const [label, input] = holder.children;
  label.textContent = d.label || "";
  input.setAttribute("aria-label", d.label || labelAbove(d));
  input.disabled = !d.typable;
  // A count opens a phone's number pad rather than its whole keyboard.
  if (d.numeric) input.inputMode = "numeric";
  else input.removeAttribute("inputmode");
  // What the player is typing wins over the game's copy until the field is left.
  if (document.activeElement !== input && !act.typing(d.id) && input.value !== d.input) input.value = d.input;
}

// The first time the browser draws a picture it builds a small document for its SVG, a
// millisecond or more each: forty pet icons new to the page cost the pet page's first opening
// some 60 ms. So once the screen is up the page readies every picture of the table, one at a
// time while it is idle, and keeps them.
const readied = [];
export async function readyPictures() {
  const p = pictures();
  if (!p || !p.names || readied.length) return;
  const { sprites, figures } = p.names();
  const sources = new Set([...sprites.map((n) => p.sprite(n).src), ...figures.map((a) => p.figure(a).src)]);
  for (const src of sources) {
    await new Promise((r) => requestIdleCallback(r, { timeout: 2000 }));
    const img = new Image();
    img.src = src;
    readied.push(img);
    await img.decode().catch(() => {});
  }
}
