// Where things sit: the canvas fitted to the window, each node in its parent's
// box, and the panels' cards over the screen.

import { nodes } from "./scene.js";
import { placeTitle } from "./signposts.js";
import { canvas, design, overlayLayer } from "./stage.js";

// CSS pixels per design unit, as the canvas was last fitted to the window.
let scale = 1;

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

export function fit() {
  if (!design.w) return;
  const r = shapingRoom();
  design.h = canvasHeight(r);
  canvas.style.setProperty("--canvas-w", `${design.w}px`);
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

// Where the node sits: its rectangle in the parent's box, or the parent's
// layout, or the whole parent; the transform on top.
export function place(entry) {
  const d = entry.data;
  const el = entry.el;
  const parent = entry.parent ? nodes.get(entry.parent) : null;
  const lay = parent && parent.data && parent.data.layout;
  // A parent's change re-places all its children, most of them as they were: only a change is written.
  const key = placeKey(d, lay, entry.flying);
  if (entry.placeKey === key) return;
  entry.placeKey = key;
  const s = el.style;
  let cls;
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
  // A box of no width or no height draws nothing of its own, a button's padding and border neither,
  // and takes no key: whatever the node holds, there is nothing of it to see or reach.
  const [bw, bh] = boxOf(d, lay);
  el.classList.toggle("void", bw === 0 || bh === 0);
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
  // Two directions meet here. The rectangle above counts down from the top of
  // the parent's box, as the page does; the transform (position, rotation, and
  // a flight's curve in motion.js) points up and turns counter-clockwise, as
  // the scene's transforms do, so its y and its angle change sign on the page.
  if (!entry.flying) s.transform = transformOf(d);
  s.opacity = d.alpha !== undefined ? d.alpha : "";
  fitFont(entry, lay);
}

// Everything place() reads: two calls with the same key write the same.
function placeKey(d, lay, flying) {
  const own = d.layout;
  return `${!!d.overlay}|${d.rect}|${lay ? `${lay.kind}${lay.cell}` : ""}|` +
    `${own ? `${own.kind}${own.scroll}${own.cell}|${own.gap}|${own.columns}` : ""}|${d.pos}|${d.rot}|${d.scale}|` +
    `${!!(d.image && d.image.bar)}|${d.alpha}|${!!flying}`;
}

// The size of a node's box in design units, where its rectangle or its
// parent's cells say it without asking the browser to lay it out.
export function boxOf(d, lay) {
  if (d.rect) {
    const [ax0, ay0, ax1, ay1, , , w, h] = d.rect;
    return [ax0 === ax1 ? w : null, ay0 === ay1 ? h : null];
  }
  if (lay) return [lay.kind === "grid" && lay.cell[0] ? lay.cell[0] : null, lay.cell[1] || null];
  return [null, null];
}

// A caption or a one-line text shrinks to fit a short or narrow box.
export function fitFont(entry, lay) {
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

// A panel's card: its rectangle in its parent's box when it has one, kept
// inside the canvas; else centred. Its close control stays in sight because
// the card never leaves the canvas and scrolls within itself.
export function placeOverlays() {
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
