// Draws the scene the game serves, as an engine's canvas draws an editor
// scene, and posts taps and typed text back. The page knows no game rule.
// One element per scene node, made once and patched when the game sends that
// node again; the game sends only what changed since the version the page
// holds. Every text goes into the page as DOM text; only colour tags become
// styled spans. Motion between two updates is the page's own.
"use strict";

// The design canvas: 720 wide and 1280 high (9:16), taller up to 1680 (9:21) on a
// tall window, as the scene's rows expect; design.h is the height it has now.
const design = { w: 720, h: 1280, shortest: 1280, tallest: 1680 };
const token = new URLSearchParams(location.search).get("token") || "";
const pageName = Array.from(crypto.getRandomValues(new Uint8Array(8)), (b) => b.toString(16).padStart(2, "0")).join("");
const canvas = document.getElementById("canvas");
const overlayLayer = document.getElementById("overlays");
const notice = document.getElementById("notice");
let version = 0;
let scale = 1;

// id -> { data, el, content: {...}, parent }
const nodes = new Map();
// name -> the first node of that name (the scene's own nodes have names of their own; clones share theirs)
const byName = new Map();
function namedEntry(name) { return byName.get(name) || null; }
let rootId = null;
let placedCount = 0;  // nodes with a rectangle: none means the scene has no layout yet

function pictures() {
  return globalThis.xianlu_pictures || null;
}

async function api(path, body) {
  const options = { headers: { "X-Xianlu-Token": token } };
  if (body !== undefined) {
    options.method = "POST";
    options.headers["Content-Type"] = "application/json";
    options.body = JSON.stringify(body);
  }
  const res = await fetch(path, options);
  const data = await res.json().catch(() => ({}));
  if (!res.ok) {
    const e = new Error(data.message || res.statusText);
    e.status = res.status;
    e.ended = !!data.ended;
    throw e;
  }
  return data;
}

// "<color=#FFB700>★</color>" and line breaks; any other markup stays text.
function richText(text) {
  const out = document.createDocumentFragment();
  const colours = [];
  const tag = /<color=(#[0-9a-fA-F]{6}(?:[0-9a-fA-F]{2})?)>|<\/color>/g;
  let at = 0;
  const addPlain = (s) => {
    if (!s) return;
    const lines = s.split("\n");
    lines.forEach((line, i) => {
      if (i > 0) out.appendChild(document.createElement("br"));
      if (!line) return;
      if (colours.length) {
        const span = document.createElement("span");
        span.style.color = colours[colours.length - 1];
        span.textContent = line;
        out.appendChild(span);
      } else {
        out.appendChild(document.createTextNode(line));
      }
    });
  };
  for (let m; (m = tag.exec(text)); ) {
    addPlain(text.slice(at, m.index));
    if (m[1]) colours.push(m[1]); else colours.pop();
    at = tag.lastIndex;
  }
  addPlain(text.slice(at));
  return out;
}

// How wide the longest line of a short text is, in full-width characters (a letter or digit is about
// half one), so that its font can shrink to fit its box.
function lineWidth(text) {
  const widest = widestLine(text);
  // A long text wraps at full size instead of shrinking to one line.
  return widest > 14 ? "1" : Math.max(1, widest).toFixed(2);
}
function widestLine(text) {
  let widest = 0;
  for (const line of plainText(text).split("\n")) {
    let w = 0;
    for (const ch of line) w += ch.charCodeAt(0) > 0x2e80 ? 1 : 0.56;
    widest = Math.max(widest, w);
  }
  return widest;
}

// The smallest font a phone draws, in design units (11 CSS pixels on a 390-pixel-wide phone):
// a value's label goes in front of it only where both fit on one line at that size.
const phoneFont = 20.5;
function roomForLabel(label, text, boxWidth) {
  return boxWidth === null || (widestLine(label) * 0.85 + 0.4 + widestLine(text)) * phoneFont + 12 <= boxWidth;
}

// The text without its colour tags, for accessible names.
function plainText(text) {
  return (text || "").replace(/<color=#[0-9a-fA-F]{6,8}>|<\/color>/g, "");
}

// ---------------------------------------------------------------- screen size

// The window's room for the canvas: inside the safe-area insets (a phone's
// notch and home bar), which the stage keeps as its padding.
function room() {
  const stage = document.getElementById("stage");
  const s = getComputedStyle(stage);
  const pad = (side) => parseFloat(s[`padding${side}`]) || 0;
  return { left: pad("Left"), top: pad("Top"),
    w: stage.clientWidth - pad("Left") - pad("Right"), h: stage.clientHeight - pad("Top") - pad("Bottom") };
}

// The canvas takes the window's shape between 9:16 and 9:21 portrait; a wider
// window shows a 9:16 column at full height. While a field has focus, a phone's
// on-screen keyboard shrinks the window: the shape it had before stays, so the
// screen does not jump under the player's fingers.
let shapeOf = null;  // the room the canvas was last shaped by
function shapingRoom() {
  const r = room();
  const typing = document.activeElement instanceof HTMLInputElement;
  if (!(typing && shapeOf && shapeOf.w === r.w)) shapeOf = r;
  return shapeOf;
}
function canvasHeight(r) {
  if (r.w <= 0 || r.h * design.w <= r.w * design.shortest) return design.shortest;
  return Math.round(Math.min(design.tallest, (r.h * design.w) / r.w));
}

function fit() {
  const r = shapingRoom();
  design.h = canvasHeight(r);
  canvas.style.setProperty("--canvas-h", `${design.h}px`);
  const w = r.w, h = r.h;
  scale = Math.min(w / design.w, h / design.h);
  // No text a player reads is under 11 CSS pixels, however small the canvas is drawn.
  canvas.style.setProperty("--min-font", `${Math.max(12, 11 / scale).toFixed(2)}px`);
  const left = r.left + Math.max(0, (w - design.w * scale) / 2);
  if (canvas.classList.contains("flow")) {
    // No layout yet: the canvas flows down the page at the same scale, and panels cover the window.
    canvas.style.transform = "";
    canvas.style.zoom = scale;
    canvas.style.left = `${left / scale}px`;
    document.getElementById("stage").style.overflowY = "auto";
    if (overlayLayer.parentNode !== document.body) document.body.appendChild(overlayLayer);
    overlayLayer.classList.add("flow-overlays");
    overlayLayer.style.zoom = scale;
    return;
  }
  canvas.style.zoom = overlayLayer.style.zoom = "";
  canvas.style.left = "";
  document.getElementById("stage").style.overflowY = "";
  if (overlayLayer.parentNode !== canvas) canvas.appendChild(overlayLayer);
  overlayLayer.classList.remove("flow-overlays");
  const top = r.top + Math.max(0, (h - design.h * scale) / 2);
  canvas.style.transform = `translate(${left}px, ${top}px) scale(${scale})`;
  placeOverlays();
}
window.addEventListener("resize", fit);
// The keyboard has gone with the focus: the window's own shape again.
document.addEventListener("focusout", () => setTimeout(fit, 0));

// ---------------------------------------------------------------- taps and typing

async function tap(id) {
  clickSound();
  noteTap(id);
  try {
    await api("/api/tap", { id });
  } catch (e) {
    if (e.status === 403) showNotice("token");
  }
}

const pendingTyping = new Map();
function typeLater(id, text) {
  clearTimeout(pendingTyping.get(id));
  pendingTyping.set(id, setTimeout(() => typeNow(id, text), 150));
}
async function typeNow(id, text) {
  clearTimeout(pendingTyping.get(id));
  pendingTyping.delete(id);
  try {
    await api("/api/type", { id, text });
  } catch (e) {
    if (e.status === 403) showNotice("token");
  }
}

// ---------------------------------------------------------------- one node

function makeEntry(data) {
  const el = document.createElement("div");
  el.className = "n";
  el.setAttribute("data-id", data.id);
  el.setAttribute("data-name", data.name);
  const entry = { data: null, el, content: {}, parent: null, placedClass: "" };
  if (!byName.has(data.name)) byName.set(data.name, entry);
  return entry;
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
    for (const k of order.slice(order.indexOf(key) + 1)) if (entry.content[k]) { before = entry.content[k]; break; }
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
      el.animate([{ transform: "translateX(0)" }, { transform: `translateX(${toward * 90}px)`, offset: 0.4 },
        { transform: "translateX(0)" }], { duration: 400, easing: "ease-out" });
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
  const showLabel = d.label && d.text.length <= 12 && d.text !== "" && !plainText(d.text).includes(d.label) &&
    !/[:：]/.test(d.text) && !d.gradient &&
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
    b.addEventListener("click", () => tap(d.id));
    return b;
  });
  b.disabled = !d.button.tappable;
  const caption = d.text || "";
  if (entry.caption !== caption) {
    entry.caption = caption;
    // The caption is drawn over the button's own pictures, as its text would be.
    const cap = document.createElement("span");
    cap.className = "cap";
    cap.appendChild(richText(caption));
    b.replaceChildren(cap);
    b.style.setProperty("--chars", lineWidth(caption));
  }
  const name = caption ? "" : d.label || labelAbove(d);
  if (name) b.setAttribute("aria-label", name); else b.removeAttribute("aria-label");
  if (caption && d.label && plainText(caption) !== d.label) b.title = d.label; else b.removeAttribute("title");
  if (d.tint) b.style.color = d.tint;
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
    input.addEventListener("input", () => typeLater(d.id, input.value));
    input.addEventListener("change", () => typeNow(d.id, input.value));
    holder.append(label, input);
    return holder;
  });
  const [label, input] = holder.children;
  label.textContent = d.label || "";
  input.setAttribute("aria-label", d.label || labelAbove(d));
  input.disabled = !d.typable;
  // A count opens a phone's number pad rather than its whole keyboard.
  if (d.numeric) input.inputMode = "numeric"; else input.removeAttribute("inputmode");
  // What the player is typing wins over the game's copy until the field is left.
  if (document.activeElement !== input && !pendingTyping.has(d.id) && input.value !== d.input) input.value = d.input;
}

// Where the node sits: its rectangle in the parent's box, or the parent's
// layout, or the whole parent; the transform on top.
function place(entry) {
  const d = entry.data;
  const el = entry.el;
  const parent = entry.parent ? nodes.get(entry.parent) : null;
  const lay = parent && parent.data && parent.data.layout;
  // A parent's change re-places all its children, most of them as they were: only a change is written.
  const key = placeKey(d, lay, entry.flying);
  if (entry.placeKey === key) return;
  entry.placeKey = key;
  const s = el.style;
  let cls = "";
  if (d.overlay) {
    cls = "card";
  } else if (d.rect) {
    const [ax0, ay0, ax1, ay1, x, y, w, h] = d.rect;
    cls = "placed";
    s.left = `calc(${ax0 * 100}% + ${x - w / 2}px)`;
    s.top = `calc(${ay0 * 100}% + ${y - h / 2}px)`;
    s.width = `calc(${(ax1 - ax0) * 100}% + ${w}px)`;
    s.height = `calc(${(ay1 - ay0) * 100}% + ${h}px)`;
  } else if (lay) {
    cls = lay.kind === "grid" ? "cell" : "row";
    s.left = s.top = "";
    s.width = lay.kind === "grid" && lay.cell[0] ? `${lay.cell[0]}px` : "";
    s.height = lay.cell[1] ? `${lay.cell[1]}px` : "";
  } else {
    cls = "cover";
    s.left = s.top = s.width = s.height = "";
  }
  if (entry.placedClass !== cls) {
    if (entry.placedClass) el.classList.remove(entry.placedClass);
    el.classList.add(cls);
    entry.placedClass = cls;
  }
  // Its own children's layout.
  const own = d.layout;
  el.classList.toggle("rows", !!own && own.kind === "rows");
  el.classList.toggle("grid", !!own && own.kind === "grid");
  el.classList.toggle("scroll", !!own && own.scroll);
  if (own) {
    s.gap = `${own.gap}px`;
    s.gridTemplateColumns = own.kind === "grid"
      ? `repeat(${own.columns > 0 ? own.columns : "auto-fill"}, ${own.cell[0] || 100}px)` : "";
  } else {
    s.gap = s.gridTemplateColumns = "";
  }
  if (!entry.flying) s.transform = transformOf(d);
  s.opacity = d.alpha !== undefined ? d.alpha : "";
  fitFont(entry, lay);
}

function placeKey(d, lay, flying) {
  const own = d.layout;
  return `${!!d.overlay}|${d.rect}|${lay ? `${lay.kind}${lay.cell}` : ""}|` +
    `${own ? `${own.kind}${own.scroll}${own.cell}|${own.gap}|${own.columns}` : ""}|${d.pos}|${d.rot}|${d.scale}|` +
    `${!!(d.image && d.image.bar)}|${d.alpha}|${!!flying}`;
}

// The size of a node's box in design units, where its rectangle or its
// parent's cells say it without asking the browser to lay it out.
function boxOf(d, lay) {
  if (d.rect) {
    const [ax0, ay0, ax1, ay1, , , w, h] = d.rect;
    return [ax0 === ax1 ? w : null, ay0 === ay1 ? h : null];
  }
  if (lay) return [lay.kind === "grid" && lay.cell[0] ? lay.cell[0] : null, lay.cell[1] || null];
  return [null, null];
}

// A caption or a one-line text shrinks to fit a short or narrow box.
function fitFont(entry, lay) {
  const [w, h] = boxOf(entry.data, lay);
  for (const key of ["text", "button"]) {
    const el = entry.content[key];
    if (!el) continue;
    el.style.setProperty("--box-w", w !== null ? `${w}px` : "");
    el.style.setProperty("--box-h", h !== null ? `${h}px` : "");
  }
}

function transformOf(d) {
  const parts = [];
  // Local positions go up; the page goes down.
  if (d.pos) parts.push(`translate(${d.pos[0]}px, ${-d.pos[1]}px)`);
  if (d.rot) parts.push(`rotate(${-d.rot}deg)`);
  if (d.scale && !(d.image && d.image.bar)) parts.push(`scale(${d.scale[0]}, ${d.scale[1]})`);
  return parts.join(" ");
}

function patch(entry, d) {
  const before = entry.data;
  entry.data = d;
  entry.parent = d.parent ?? null;
  if (!!(before && before.rect) !== !!d.rect) placedCount += d.rect ? 1 : -1;
  entry.el.classList.toggle("panel", !!d.panel);
  entry.el.classList.toggle("has-button", !!d.button);
  entry.el.classList.toggle("toasts", d.name === "toast_layer");
  drawPicture(entry, d);
  drawBar(entry, d);
  drawFigure(entry, d);
  drawText(entry, d);
  drawInput(entry, d);
  drawButton(entry, d);
  if (entry.data && entry.placedClass) fitFont(entry, entry.parent && nodes.get(entry.parent) ? nodes.get(entry.parent).data.layout : null);
  motion(entry, before, d);
  sound(entry, before, d);
}

function removeEntry(id) {
  const entry = nodes.get(id);
  if (!entry) return;
  if (entry.data && entry.data.rect) placedCount -= 1;
  flights.delete(id);
  (entry.wrap || entry.el).remove();
  nodes.delete(id);
  if (entry.data && byName.get(entry.data.name) === entry) byName.delete(entry.data.name);
}

// Children in the order the scene holds them; those no longer listed leave
// (the page keeps them for when they come back). Panels that open and close
// sit in the overlay layer instead, over the screen.
function arrange(entry) {
  const el = entry.el;
  const listed = new Set();
  let ref = el.firstElementChild;
  while (ref && ref.classList.contains("c")) ref = ref.nextElementSibling;
  for (const id of entry.data.children) {
    const child = nodes.get(id);
    if (!child || child.data.overlay) continue;
    listed.add(child.el);
    if (child.el === ref) {
      ref = ref.nextElementSibling;
    } else {
      el.insertBefore(child.el, ref);
    }
  }
  for (let c = ref; c; ) {
    const next = c.nextElementSibling;
    if (!c.classList.contains("c") && !listed.has(c)) c.remove();
    c = next;
  }
}

// The panels in sight: every overlay reachable from the root through the
// children the scene lists.
function arrangeOverlays() {
  const inSight = new Set();
  const walk = (id) => {
    const entry = nodes.get(id);
    if (!entry) return;
    if (entry.data.overlay) inSight.add(entry);
    for (const c of entry.data.children) walk(c);
  };
  if (rootId !== null) walk(rootId);
  let changed = false;
  for (const entry of inSight) {
    if (!entry.wrap) {
      entry.wrap = document.createElement("div");
      entry.wrap.className = "backdrop";
      entry.wrap.dataset.name = entry.data.name;
      entry.wrap.appendChild(entry.el);
    }
    if (entry.wrap.parentNode !== overlayLayer) {
      overlayLayer.appendChild(entry.wrap);
      entry.title = panelTitle(entry);
      changed = true;
    }
  }
  for (const wrap of Array.from(overlayLayer.children)) {
    const entry = nodes.get(Number(wrap.firstChild.dataset.id));
    if (!entry || !inSight.has(entry)) {
      wrap.remove();
      changed = true;
    }
  }
  return changed;
}

// A panel's card: its rectangle in its parent's box when it has one, kept
// inside the canvas; else centred. Its close control stays in sight because
// the card never leaves the canvas and scrolls within itself.
function placeOverlays() {
  const box = canvas.getBoundingClientRect();
  for (const wrap of overlayLayer.children) {
    const card = wrap.firstChild;
    const entry = card && nodes.get(Number(card.dataset.id));
    if (!entry) continue;
    const d = entry.data;
    const s = card.style;
    if (d.rect && !canvas.classList.contains("flow")) {
      const parent = nodes.get(entry.parent);
      const pr = parent ? parent.el.getBoundingClientRect() : box;
      const px = (pr.left - box.left) / scale, py = (pr.top - box.top) / scale;
      const pw = pr.width / scale, ph = pr.height / scale;
      const [ax0, ay0, ax1, ay1, x, y, w, h] = d.rect;
      let cw = Math.min((ax1 - ax0) * pw + w, design.w * 0.96);
      let ch = Math.min((ay1 - ay0) * ph + h, design.h * 0.9);
      let cx = px + (ax0 + ax1) / 2 * pw + x, cy = py + (ay0 + ay1) / 2 * ph + y;
      const left = Math.max(0, Math.min(design.w - cw, cx - cw / 2));
      const top = Math.max(0, Math.min(design.h - ch, cy - ch / 2));
      s.left = `${left}px`;
      s.top = `${top}px`;
      s.width = `${cw}px`;
      s.height = `${ch}px`;
      card.classList.add("fixed");
      placeTitle(entry, wrap, left, top);
    } else {
      s.left = s.top = s.width = s.height = "";
      card.classList.remove("fixed");
      placeTitle(entry, wrap, null, null);
    }
  }
}

// ---------------------------------------------------------------- panels that let go

// A tap on the dim backdrop around the topmost panel, or Esc, is a tap on that
// panel: in the scene it came from the panel filled the screen. So one that
// closes on a tap on itself closes (by its own handler, in the game), one that
// only its buttons close stays, and the panels below are out of reach.
function tapPanelOf(wrap) {
  const card = wrap && wrap.firstChild;
  const entry = card && nodes.get(Number(card.dataset.id));
  if (entry && entry.data.button && entry.data.button.tappable) tap(entry.data.id);
}
overlayLayer.addEventListener("click", (e) => {
  if (e.target.classList.contains("backdrop")) tapPanelOf(e.target);
});
document.addEventListener("keydown", (e) => {
  if (e.key !== "Escape" || e.repeat || e.isComposing || !notice.hidden) return;
  // Esc in a field belongs to the field.
  const focus = document.activeElement;
  if (focus && (focus.matches("input, textarea, select") || focus.isContentEditable)) return;
  tapPanelOf(overlayLayer.lastElementChild);
});

// ---------------------------------------------------------------- where am I

// The last tap, so that a sheet can say whose it is from the button that opened it.
let lastTap = null;
function noteTap(id) {
  const entry = nodes.get(id);
  lastTap = entry && entry.data ? { label: entry.data.label || "", at: performance.now() } : null;
}

// A panel's title: what a player calls it, without the word 面板. A sheet that
// its opener names more closely takes the opener's name (角色属性 or 敌方属性
// for 属性); after a reload nothing says who opened it. No title when the
// panel's first line already says it.
function panelTitle(entry) {
  const d = entry.data;
  const title = (d.label || "").replace(/面板$/, "");
  if (!title) return "";
  const first = (d.text || childText(d) || "").trimStart();
  if (plainText(first).split("\n")[0].startsWith(title)) return "";
  const opener = lastTap && performance.now() - lastTap.at < 3000 ? lastTap.label : "";
  return opener.length > title.length && opener.endsWith(title) ? opener : title;
}
function childText(d) {
  for (const id of d.children) {
    const child = nodes.get(id);
    if (child && child.data && child.data.text) return child.data.text;
  }
  return "";
}

// The title sits on the top edge of a placed card, or heads a card that flows.
function placeTitle(entry, wrap, left, top) {
  if (!entry.title) {
    if (entry.titleEl) entry.titleEl.remove();
    return;
  }
  if (!entry.titleEl) {
    entry.titleEl = document.createElement("div");
    entry.titleEl.className = "c panel-title";
  }
  const t = entry.titleEl;
  t.textContent = entry.title;
  if (left === null) {
    t.classList.remove("on-edge");
    t.style.left = t.style.top = "";
    if (t.parentNode !== entry.el) entry.el.insertBefore(t, entry.el.firstChild);
    return;
  }
  t.classList.add("on-edge");
  t.style.left = `${left + 18}px`;
  t.style.top = `${Math.max(0, top - 20)}px`;
  if (t.parentNode !== wrap) wrap.appendChild(t);
}

// The page tab of the page on show is marked: the tab "tab_k" of the page tabs
// stands for the page "page_k". The bottom menu keeps the marks the game gives it.
function markPageTabs() {
  const strip = pageTabs();
  if (!strip) return;
  for (const id of strip.data.children) {
    const tab = nodes.get(id);
    if (!tab || !tab.data || !tab.data.name.startsWith("tab_")) continue;
    const page = namedEntry(`page_${tab.data.name.slice(4)}`);
    const onShow = !!page && page.el.isConnected;
    tab.el.classList.toggle("on-show", onShow);
    const b = tab.content.button;
    if (b) {
      if (onShow) b.setAttribute("aria-current", "page");
      else b.removeAttribute("aria-current");
    }
  }
}
function pageTabs() { return namedEntry("page_tabs"); }

// ---------------------------------------------------------------- an answer

function apply(answer) {
  if (answer.full) {
    const keep = new Set(answer.nodes.map((n) => n.id));
    for (const id of Array.from(nodes.keys())) if (!keep.has(id)) removeEntry(id);
  }
  // What left the sight is kept: only the top of each hidden part leaves its parent.
  const gone = new Set(answer.gone || []);
  for (const id of gone) {
    const entry = nodes.get(id);
    if (entry && !entry.data.overlay && !gone.has(entry.parent)) entry.el.remove();
  }
  const touched = [];
  const fresh = [];
  for (const d of answer.nodes) {
    let entry = nodes.get(d.id);
    if (!entry) {
      entry = makeEntry(d);
      fresh.push(entry);
      nodes.set(d.id, entry);
    }
    if (d.parent === undefined) rootId = d.id;
    patch(entry, d);
    touched.push(entry);
  }
  const flow = placedCount === 0;
  const flowChanged = canvas.classList.contains("flow") !== flow;
  canvas.classList.toggle("flow", flow);
  // Placement reads the parent's layout, so a parent's change re-places its children.
  const replace = new Set(touched);
  for (const entry of touched)
    for (const id of entry.data.children) {
      const child = nodes.get(id);
      if (child) replace.add(child);
    }
  for (const entry of replace) place(entry);
  const root = rootId !== null ? nodes.get(rootId) : null;
  if (root && root.el.parentNode !== canvas) canvas.insertBefore(root.el, canvas.firstChild);
  // Children first: a part new to the page is put together apart and joins the screen once.
  for (let i = touched.length - 1; i >= 0; i--) arrange(touched[i]);
  if (flow)
    for (const entry of touched)
      entry.el.classList.toggle("holds-buttons", entry.data.children.some((id) => {
        const child = nodes.get(id);
        return child && child.data.button && !child.data.overlay;
      }));
  const overlaysMoved = arrangeOverlays() || touched.some((e) => e.data.overlay);
  // Fresh elements take their first place at once; later changes glide.
  if (fresh.length) requestAnimationFrame(() => { for (const e of fresh) e.el.classList.add("glide"); });
  if (flowChanged) fit();
  else if (overlaysMoved) placeOverlays();
  markPageTabs();
}

// ---------------------------------------------------------------- motion

// Flying projectiles: the curve from their form, flown by the page each frame.
const flights = new Map();

function motion(entry, before, d) {
  // A hit: a burst where the hit effect is, and the figure nearest to it flashes and shakes.
  if (d.animator && before && before.animator && d.animator.starts !== before.animator.starts) {
    const burst = document.createElement("div");
    burst.className = "burst";
    entry.el.appendChild(burst);
    burst.animate([{ transform: "scale(.3)", opacity: 1 }, { transform: "scale(1.4)", opacity: 0 }],
      { duration: 300, easing: "ease-out" }).finished.then(() => burst.remove(), () => burst.remove());
    const parent = nodes.get(d.parent);
    const at = d.pos || [0, 0];
    let nearest = null, best = Infinity;
    for (const id of parent ? parent.data.children : []) {
      const other = nodes.get(id);
      if (!other || !other.data || !other.data.figure) continue;
      const p = other.data.pos || [0, 0];
      const dist = Math.hypot(p[0] - at[0], p[1] - at[1]);
      if (dist < best) { best = dist; nearest = other; }
    }
    if (nearest && nearest.content.fig) {
      const f = nearest.content.fig;
      f.animate([{ transform: "translateX(0)" }, { transform: "translateX(-10px)" }, { transform: "translateX(9px)" },
        { transform: "translateX(-6px)" }, { transform: "translateX(4px)" }, { transform: "translateX(0)" }],
        { duration: 320 });
      f.firstChild.animate([{ filter: "brightness(3) saturate(0)" }, { filter: "brightness(1.6) sepia(1) hue-rotate(-40deg)" },
        { filter: "none" }], { duration: 320 });
    }
  }
  if (d.flight) {
    const f = d.flight;
    const was = flights.get(d.id);
    const relaunched = !was || was.from[0] !== f.from[0] || was.from[1] !== f.from[1] ||
      was.to[0] !== f.to[0] || was.to[1] !== f.to[1] || f.elapsed + 0.05 < was.elapsedSeen;
    if (relaunched) {
      flights.set(d.id, { ...f, start: performance.now() - f.elapsed * 1000, elapsedSeen: f.elapsed, entry });
    } else {
      was.elapsedSeen = f.elapsed;
    }
    entry.flying = true;
    ensureFrames();
  } else {
    entry.flying = false;
    flights.delete(d.id);
  }
}

let framing = false;
function ensureFrames() {
  if (framing) return;
  framing = true;
  requestAnimationFrame(frame);
}
function frame(now) {
  framing = false;
  for (const [id, f] of flights) {
    if (!nodes.has(id)) { flights.delete(id); continue; }
    const t = Math.max(0, Math.min(1, (now - f.start) / (Math.max(0.01, f.duration) * 1000)));
    const u = 1 - t;
    const at = (i) => u * u * f.from[i] + 2 * u * t * f.via[i] + t * t * f.to[i];
    // The direction of flight, from the curve's derivative.
    const dx = 2 * u * (f.via[0] - f.from[0]) + 2 * t * (f.to[0] - f.via[0]);
    const dy = 2 * u * (f.via[1] - f.from[1]) + 2 * t * (f.to[1] - f.via[1]);
    const angle = Math.atan2(dy, dx) * 180 / Math.PI;
    f.entry.el.style.transform = `translate(${at(0)}px, ${-at(1)}px) rotate(${-angle}deg)`;
    if (t >= 1) flights.delete(id);  // it waits on the end point until the game hides it
  }
  if (flights.size) ensureFrames();
}

// ---------------------------------------------------------------- sound

function clickSound() {}
function sound() {}

// ---------------------------------------------------------------- pictures ready ahead

// The first time the browser draws a picture it builds a small document for its SVG, a
// millisecond or more each: forty pet icons new to the page cost the pet page's first opening
// some 60 ms. So once the screen is up the page readies every picture of the table, one at a
// time while it is idle, and keeps them.
const readied = [];
async function readyPictures() {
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

// ---------------------------------------------------------------- notices

function showNotice(kind) {
  const words = {
    token: "这个页面没有有效的口令,无法连接游戏。请打开游戏启动时在终端里显示的地址(以 ?token= 结尾的那一行)。",
    ended: "游戏已经结束。可以关闭本页面;再次启动游戏后,请打开它新显示的地址。",
    lost: "与游戏的连接已断开:游戏已经结束或没有在运行。再次启动游戏后,请打开它新显示的地址。",
  }[kind];
  notice.dataset.kind = kind;
  notice.firstChild.textContent = words;
  notice.hidden = false;
}

// ---------------------------------------------------------------- follow the game

async function follow() {
  if (!token) return showNotice("token");
  for (;;) {
    try {
      const answer = await api(`/api/scene?page=${pageName}&since=${version}`);
      if (notice.dataset.kind === "lost") notice.hidden = true;
      if (answer.v !== version || answer.nodes.length) {
        apply(answer);
        version = answer.v;
        if (!readied.length && placedCount) readyPictures();
      }
    } catch (e) {
      if (e.status === 403) return showNotice("token");
      if (e.ended) return showNotice("ended");
      // The game runs on this machine: no answer at all means it is gone.
      showNotice("lost");
      await new Promise((r) => setTimeout(r, 1000));
    }
  }
}

fit();
follow();
