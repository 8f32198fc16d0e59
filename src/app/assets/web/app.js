// Draws the visible scene the game serves and posts taps and typed text back.
// The page knows no game rule: it draws whatever the scene holds. Every text
// goes into the page as DOM text; only colour tags become styled spans.
"use strict";

const token = new URLSearchParams(location.search).get("token") || "";
const sceneRoot = document.getElementById("scene");
const statusLine = document.getElementById("status");
let version = "";

async function api(path, body) {
  const options = { headers: { "X-Xianlu-Token": token } };
  if (body !== undefined) {
    options.method = "POST";
    options.headers["Content-Type"] = "application/json";
    options.body = JSON.stringify(body);
  }
  const res = await fetch(path, options);
  const data = await res.json().catch(() => ({}));
  if (!res.ok) throw new Error(data.message || res.statusText);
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

function bar(fraction) {
  const outer = document.createElement("div");
  outer.className = "bar";
  const inner = document.createElement("div");
  inner.style.width = `${Math.max(0, Math.min(1, fraction)) * 100}%`;
  outer.appendChild(inner);
  return outer;
}

// Panels that open and close are drawn over everything, in the order they come.
let overlays = null;

function draw(node, parent, depth) {
  if (node.overlay && overlays) {
    const layer = document.createElement("div");
    layer.className = "overlay";
    layer.dataset.name = node.name;
    const card = document.createElement("div");
    card.className = "card";
    layer.appendChild(card);
    overlays.appendChild(layer);
    const inner = overlays;
    overlays = null;  // what the panel holds stays inside its card
    drawInside(node, card, depth);
    overlays = inner;
    return;
  }
  drawInside(node, parent, depth);
}

function drawInside(node, parent, depth) {
  const el = document.createElement("div");
  el.className = "node";
  el.dataset.id = node.id;
  el.dataset.name = node.name;
  if (node.alpha !== undefined) el.style.opacity = node.alpha;

  if (node.button) {
    const b = document.createElement("button");
    b.className = "control";
    b.dataset.id = node.id;
    b.disabled = !node.button.tappable;
    b.appendChild(richText(node.text || node.label || node.name));
    if (node.text && node.label) b.title = node.label;
    b.addEventListener("click", () => tap(node.id));
    el.appendChild(b);
  } else if (node.input !== undefined) {
    el.classList.add("field");
    const label = document.createElement("label");
    label.textContent = node.label || "";
    const input = document.createElement("input");
    input.className = "control";
    input.dataset.id = node.id;
    input.value = node.input;
    input.disabled = !node.typable;
    input.maxLength = 64;
    input.setAttribute("aria-label", node.label || node.name);
    input.addEventListener("input", () => typeLater(node.id, input.value));
    input.addEventListener("change", () => typeNow(node.id, input.value));
    label.htmlFor = input.id = `input-${node.id}`;
    el.append(label, input);
  } else if (node.text !== undefined && (node.text !== "" || !node.children)) {
    // A short value gets its label in front ("血瓶 20"); longer texts carry their own words.
    if (node.label && node.text.length <= 12 && !node.text.includes(node.label)) {
      const label = document.createElement("span");
      label.className = "label";
      label.textContent = node.label;
      el.appendChild(label);
    }
    const t = document.createElement("div");
    t.className = "text";
    if (node.tint) t.style.color = node.tint;
    t.appendChild(richText(node.text));
    el.appendChild(t);
  } else if (node.figure) {
    const tile = document.createElement("div");
    tile.className = "tile figure";
    tile.textContent = `${node.label || node.name} · ${node.figure.animation || "—"}`;
    el.appendChild(tile);
  } else if (node.image && !node.image.bar && node.label) {
    // Pictures are labelled tiles; unlabelled decoration is left out.
    const tile = document.createElement("div");
    tile.className = "tile";
    tile.textContent = node.label;
    el.appendChild(tile);
  } else if (node.audio) {
    el.classList.add("audio");
  } else if (node.panel) {
    el.classList.add("panel");
    if (node.label) {
      const caption = document.createElement("div");
      caption.className = "caption";
      caption.textContent = node.label;
      el.appendChild(caption);
    }
  }
  if (node.image && node.image.bar) {
    const [sx] = node.scale || [1, 1];
    el.appendChild(bar((node.image.fill ?? 1) * sx));
  }
  if (node.name === "toast_layer") el.className = "toasts";
  if (parent.classList && parent.classList.contains("toasts")) el.classList.add("toast");
  (node.children || []).forEach((c) => draw(c, el, depth + 1));
  parent.appendChild(el);
}

function render(scene) {
  // Keep what the player is typing: the field with focus survives the redraw.
  const focused = document.activeElement && document.activeElement.dataset.id;
  const typing = focused ? document.activeElement.value : undefined;
  const caret = focused ? [document.activeElement.selectionStart, document.activeElement.selectionEnd] : null;
  const next = document.createDocumentFragment();
  overlays = document.createDocumentFragment();
  (scene.children || []).forEach((c) => draw(c, next, 1));
  next.appendChild(overlays);
  overlays = null;
  sceneRoot.replaceChildren(next);
  if (focused) {
    const again = sceneRoot.querySelector(`input[data-id="${focused}"]`);
    if (again) {
      again.value = typing;
      again.focus();
      if (caret) again.setSelectionRange(caret[0], caret[1]);
    }
  }
}

async function tap(id) {
  try {
    await api("/api/tap", { id });
  } catch (e) {
    statusLine.textContent = e.message;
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
    statusLine.textContent = e.message;
  }
}

async function follow() {
  for (;;) {
    try {
      const data = await api(`/api/scene?since=${encodeURIComponent(version)}`);
      if (data.v !== version) {
        version = data.v;
        render(data.scene);
      }
      statusLine.textContent = "";
    } catch (e) {
      statusLine.textContent = `与游戏的连接中断: ${e.message}`;
      await new Promise((r) => setTimeout(r, 1000));
    }
  }
}

follow();
