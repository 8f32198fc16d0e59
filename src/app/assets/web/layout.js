// Where things sit: the canvas fitted to the window, each node in its parent's
// box, and the panels' cards over the screen.

import { namedEntry, nodes } from "./scene.js";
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
  return {
    left: pad("Left"),
    top: pad("Top"),
    w: stage.clientWidth - pad("Left") - pad("Right"),
    h: stage.clientHeight - pad("Top") - pad("Bottom"),
  };
}

// The canvas takes the window's shape between 9:16 and 9:21 portrait; a wider
// window shows a 9:16 column at full height. While a field has focus, a phone's
// on-screen keyboard shrinks the window: the shape it had before stays, so the
// screen does not jump under the player's fingers.
let shapeOf = null; // the room the canvas was last shaped by
function shapingRoom() {
  const r = room();
  const typing = document.activeElement instanceof HTMLInputElement;
  if (!(typing && shapeOf && shapeOf.w === r.w)) shapeOf = r;
  return shapeOf;
}
function canvasHeight(r, h = r.h) {
  if (r.w <= 0 || h * design.w <= r.w * design.shortest) return design.shortest;
  return Math.round(Math.min(design.tallest, (h * design.w) / r.w));
}

// The least scale the canvas is drawn at: 360 CSS px for its 720 units, as on
// the narrowest phone, where every text fits its box at the 11 px floor. A
// window too short or too narrow for the canvas at this scale (a phone turned
// sideways, a desktop zoomed to 200 %) keeps it and scrolls, rather than
// shrinking the boxes under their words.
export const leastScale = 0.5;

// Whether the window scrolls the canvas, and the part of it in sight, in design units.
let scrolls = false;
export function inSight() {
  if (!scrolls) return { top: 0, h: design.h };
  const stage = document.getElementById("stage");
  const r = room();
  const top = Math.max(0, Math.min(design.h, (stage.scrollTop - r.top) / scale));
  return { top, h: Math.max(1, Math.min(design.h - top, r.h / scale)) };
}

export function fit() {
  if (!design.w) return;
  const r = shapingRoom();
  design.h = canvasHeight(r);
  const w = r.w,
    h = r.h;
  scale = Math.min(w / design.w, h / design.h);
  if (scale < leastScale) {
    // The shape the window would have at the least scale: a narrow window keeps its height in sight.
    scale = leastScale;
    design.h = canvasHeight(r, (h / leastScale) * (r.w / design.w));
  }
  canvas.style.setProperty("--canvas-w", `${design.w}px`);
  canvas.style.setProperty("--canvas-h", `${design.h}px`);
  // No text a player reads is under 11 CSS pixels, however small the canvas is drawn.
  canvas.style.setProperty("--min-font", `${Math.max(12, 11 / scale).toFixed(2)}px`);
  const left = r.left + Math.max(0, (w - design.w * scale) / 2);
  const stage = document.getElementById("stage");
  if (canvas.classList.contains("flow")) {
    // No layout yet: the canvas flows down the page at the same scale, and panels cover the window.
    canvas.style.transform = "";
    canvas.style.zoom = scale;
    canvas.style.left = `${left / scale}px`;
    stage.style.overflow = "";
    stage.style.overflowY = "auto";
    scrolls = false;
    if (overlayLayer.parentNode !== document.body) document.body.insertBefore(overlayLayer, document.body.firstChild);
    overlayLayer.classList.add("flow-overlays");
    overlayLayer.style.zoom = scale;
    showInSight();
    return;
  }
  canvas.style.zoom = overlayLayer.style.zoom = "";
  canvas.style.left = "";
  scrolls = design.w * scale > w + 0.5 || design.h * scale > h + 0.5;
  stage.style.overflowY = "";
  stage.style.overflow = scrolls ? "auto" : "";
  // An open panel comes first in the reading order; it is drawn over the screen all the same.
  if (overlayLayer.parentNode !== canvas) canvas.insertBefore(overlayLayer, canvas.firstChild);
  overlayLayer.classList.remove("flow-overlays");
  const top = r.top + Math.max(0, (h - design.h * scale) / 2);
  canvas.style.transform = `translate(${left}px, ${top}px) scale(${scale})`;
  showInSight();
  spreadHitsSoon();
}

// In a window that scrolls the canvas, the panels and the toasts stand in the
// part of it in sight, and follow it as it scrolls: a panel opened from the
// top of the screen is not drawn below the window's bottom.
function showInSight() {
  const v = inSight();
  const s = overlayLayer.style;
  s.top = scrolls ? `${v.top}px` : "";
  s.height = scrolls ? `${v.h}px` : "";
  s.bottom = scrolls ? "auto" : "";
  const toasts = namedEntry("toast_layer");
  if (toasts) toasts.el.style.translate = scrolls ? `0 ${v.top + v.h / 2 - design.h / 2}px` : "";
  placeOverlays();
}
let sightFrame = 0;
document.getElementById("stage").addEventListener(
  "scroll",
  () => {
    if (!scrolls || sightFrame) return;
    sightFrame = requestAnimationFrame(() => {
      sightFrame = 0;
      showInSight();
    });
  },
  { passive: true },
);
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
  // A node new to the page has no class or style to take back: only what it has is written.
  const fresh = entry.placeKey === undefined;
  entry.placeKey = key;
  const s = el.style;
  const toggle = (cls, on) => {
    if (on || !fresh) el.classList.toggle(cls, on);
  };
  let cls,
    box = "";
  if (d.overlay) {
    cls = "card";
  } else if (d.rect) {
    const [ax0, ay0, ax1, ay1, x, y, w, h] = d.rect;
    cls = "placed";
    box =
      `left: calc(${ax0 * 100}% + ${x - w / 2}px); top: calc(${ay0 * 100}% + ${y - h / 2}px); ` +
      `width: calc(${(ax1 - ax0) * 100}% + ${w}px); height: calc(${(ay1 - ay0) * 100}% + ${h}px);`;
  } else if (lay) {
    cls = lay.kind === "grid" ? "cell" : "row";
    if (lay.kind === "grid" && lay.cell[0]) box = `width: ${lay.cell[0]}px;`;
    if (lay.cell[1]) box += ` height: ${lay.cell[1]}px;`;
  } else {
    cls = "cover";
  }
  if (entry.placedClass !== cls) {
    if (entry.placedClass) el.classList.remove(entry.placedClass);
    el.classList.add(cls);
    entry.placedClass = cls;
  }
  // A box of no width or no height draws nothing of its own, a button's padding and border neither,
  // and takes no key: whatever the node holds, there is nothing of it to see or reach.
  const [bw, bh] = boxOf(d, lay);
  toggle("void", bw === 0 || bh === 0);
  // Its own children's layout.
  const own = d.layout;
  toggle("rows", !!own && own.kind === "rows");
  toggle("grid", !!own && own.kind === "grid");
  toggle("scroll", !!own && own.scroll);
  if (own) {
    box += ` gap: ${own.gap}px;`;
    if (own.kind === "grid")
      box += ` grid-template-columns: repeat(${own.columns > 0 ? own.columns : "auto-fill"}, ${own.cell[0] || 100}px);`;
  }
  setRuleClass(el, entry, "boxClass", box);
  // Two directions meet here. The rectangle above counts down from the top of
  // the parent's box, as the page does; the transform (position, rotation, and
  // a flight's curve in motion.js) points up and turns counter-clockwise, as
  // the scene's transforms do, so its y and its angle change sign on the page.
  const transform = entry.flying ? null : transformOf(d);
  if (transform !== null && (transform || !fresh)) s.transform = transform;
  if (d.alpha !== undefined || !fresh) s.opacity = d.alpha !== undefined ? d.alpha : "";
  fitFont(entry, lay);
}

// Boxes by class, not by each element's own style: the nodes of a list share
// a handful of boxes (a bag's 120 tiles and their parts), so each box is one
// rule made once, and the browser styles the elements that share it as one.
// The rules outrank the sheet's own, as an element's style would.
const boxSheet = new CSSStyleSheet();
document.adoptedStyleSheets = [...document.adoptedStyleSheets, boxSheet];
const boxRules = new Map();
function setRuleClass(el, holder, slot, declarations) {
  let cls = "";
  if (declarations) {
    cls = boxRules.get(declarations);
    if (!cls) {
      cls = `box-${boxRules.size}`;
      boxSheet.insertRule(`:is(#canvas, #overlays) .${cls} { ${declarations} }`, boxSheet.cssRules.length);
      boxRules.set(declarations, cls);
    }
  }
  if (holder[slot] === cls) return;
  if (holder[slot]) el.classList.remove(holder[slot]);
  if (cls) el.classList.add(cls);
  holder[slot] = cls;
}

// Everything place() reads: two calls with the same key write the same.
function placeKey(d, lay, flying) {
  const own = d.layout;
  return (
    `${!!d.overlay}|${d.rect}|${lay ? `${lay.kind}${lay.cell}` : ""}|` +
    `${own ? `${own.kind}${own.scroll}${own.cell}|${own.gap}|${own.columns}` : ""}|${d.pos}|${d.rot}|${d.scale}|` +
    `${!!(d.image && d.image.bar)}|${d.alpha}|${!!flying}`
  );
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
  const sizes = `${w !== null ? `--box-w: ${w}px;` : ""}${h !== null ? ` --box-h: ${h}px;` : ""}`;
  for (const key of ["text", "button"]) {
    const el = entry.content[key];
    if (el) setRuleClass(el, el, "boxClass", sizes);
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
      const px = (pr.left - box.left) / scale,
        py = (pr.top - box.top) / scale;
      const pw = pr.width / scale,
        ph = pr.height / scale;
      const [ax0, ay0, ax1, ay1, x, y, w, h] = d.rect;
      const v = inSight();
      let cw = Math.min((ax1 - ax0) * pw + w, design.w * 0.96);
      let ch = Math.min((ay1 - ay0) * ph + h, v.h * 0.9);
      let cx = px + ((ax0 + ax1) / 2) * pw + x,
        cy = py + ((ay0 + ay1) / 2) * ph + y - v.top;
      const left = Math.max(0, Math.min(design.w - cw, cx - cw / 2));
      const top = Math.max(0, Math.min(v.h - ch, cy - ch / 2));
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

// ---------------------------------------------------------------- hit areas

// A control drawn smaller than a thumb's 24 x 24 CSS px takes the taps around
// it too (its node's ::before, a tap on which presses its button), up to
// halfway to each neighbour it faces, so that no two hit areas overlap, and
// never past the canvas's edge. Measured once the browser is idle after a
// change, so that no frame of a page switch waits for it.
const thumb = 24;
let hitsPending = false;
export function spreadHitsSoon() {
  if (hitsPending) return;
  hitsPending = true;
  requestIdleCallback(
    () => {
      hitsPending = false;
      spreadHits();
    },
    { timeout: 300 },
  );
}

function spreadHits() {
  if (canvas.classList.contains("flow")) return;
  const edge = canvas.getBoundingClientRect();
  // The controls outside the lists, and each list as a whole: no hit area reaches into a list.
  const controls = [];
  const seen = (c) => !c.closest("#overlays") && c.checkVisibility();
  for (const c of canvas.querySelectorAll(".n > button, .n > .field > input")) {
    if (c.parentNode.closest(".n.scroll") || !seen(c)) continue;
    const r = c.getBoundingClientRect();
    if (r.width >= 1 && r.height >= 1) controls.push({ node: c.closest(".n"), r, button: c.tagName === "BUTTON" });
  }
  for (const list of canvas.querySelectorAll(".n.scroll")) {
    if (list.parentNode.closest(".n.scroll") || !seen(list)) continue;
    controls.push({ node: list, r: list.getBoundingClientRect(), button: false });
  }
  const k = 1 / scale;
  for (const a of controls) {
    const node = a.node;
    const grows = a.button && node.classList.contains("placed") && (a.r.width < thumb || a.r.height < thumb);
    if (!grows) {
      if (node.classList.contains("hit")) node.classList.remove("hit");
      continue;
    }
    const want = { x: Math.max(0, (thumb - a.r.width) / 2), y: Math.max(0, (thumb - a.r.height) / 2) };
    const room = {
      l: a.r.left - edge.left,
      r: edge.right - a.r.right,
      t: a.r.top - edge.top,
      b: edge.bottom - a.r.bottom,
    };
    for (const b of controls) {
      if (b === a) continue;
      // Toward a neighbour on a side, half the gap to it; one apart on two sides limits both.
      const gaps = {
        l: a.r.left - b.r.right,
        r: b.r.left - a.r.right,
        t: a.r.top - b.r.bottom,
        b: b.r.top - a.r.bottom,
      };
      const nearX = b.r.top < a.r.bottom + want.y && b.r.bottom > a.r.top - want.y;
      const nearY = b.r.left < a.r.right + want.x && b.r.right > a.r.left - want.x;
      for (const side of ["l", "r", "t", "b"]) {
        const horizontal = side === "l" || side === "r";
        if ((gaps[side] >= 0 && (horizontal ? nearX : nearY)) || (gaps[side] >= 0 && gapsApart(gaps)))
          room[side] = Math.min(room[side], gaps[side] / 2);
      }
    }
    // Half the shortfall on each side; what one side has no room for, the other takes where it can.
    const share = (need, one, other) => {
      const b0 = Math.min(need / 2, Math.max(0, other));
      const a1 = Math.min(Math.max(0, one), need - b0);
      return [a1, Math.min(Math.max(0, other), need - a1)];
    };
    const [l, r] = share(want.x * 2, room.l, room.r),
      [t, b] = share(want.y * 2, room.t, room.b);
    const grow = { l, r, t, b };
    for (const side of ["l", "r", "t", "b"])
      node.style.setProperty(`--hit-${side}`, `${Math.max(0, grow[side]) * k}px`);
    node.classList.add("hit");
  }
}
// Apart on both axes: a neighbour off a corner.
function gapsApart(g) {
  return Math.max(g.l, g.r) >= 0 && Math.max(g.t, g.b) >= 0;
}

// A tap on a control's hit area beside its drawing presses its button.
canvas.addEventListener("click", (e) => {
  const node = e.target;
  if (!(node instanceof HTMLElement) || !node.classList.contains("hit")) return;
  const button = node.querySelector(":scope > button");
  if (button && !button.disabled) button.click();
});
