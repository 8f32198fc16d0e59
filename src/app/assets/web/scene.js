// The page's copy of the scene: one entry per node, made once and patched when
// the game sends that node again, and the elements' order as the scene lists
// them. It draws nothing itself: app.js takes each answer in here, then has
// the nodes drawn and placed.

import { canvas, overlayLayer, takeDesign } from "./stage.js";

// id -> { data, el, content: {...}, parent }
export const nodes = new Map();
// name -> the first node of that name (the scene's own nodes have names of their own; clones share theirs)
const byName = new Map();
export function namedEntry(name) {
  return byName.get(name) || null;
}
let rootId = null;
let placedCount = 0; // nodes with a rectangle: none means the scene has no layout yet
export function hasLayout() {
  return placedCount !== 0;
}

function makeEntry(data) {
  const el = document.createElement("div");
  el.className = "n";
  el.setAttribute("data-id", data.id);
  el.setAttribute("data-name", data.name);
  const entry = { data: null, el, content: {}, parent: null, placedClass: "" };
  if (!byName.has(data.name)) byName.set(data.name, entry);
  return entry;
}

// The node's new form; the element's own marks that follow from it.
function patch(entry, d) {
  const before = entry.data;
  entry.data = d;
  entry.parent = d.parent ?? null;
  if (!!(before && before.rect) !== !!d.rect) placedCount += d.rect ? 1 : -1;
  entry.el.classList.toggle("panel", !!d.panel);
  entry.el.classList.toggle("has-button", !!d.button);
  entry.el.classList.toggle("toasts", d.name === "toast_layer");
  return before;
}

// A big part that leaves the sight (a page of long lists, hundreds of nodes)
// stays in the document, kept out of sight: the browser keeps its styles and
// its layout, so that showing it again costs a frame rather than the 40 ms of
// working them out anew. A smaller part leaves the document.
const keptFrom = 100;
function bigPart(entry) {
  let count = 0;
  const stack = [entry];
  while (stack.length && count < keptFrom) {
    const e = stack.pop();
    count += 1;
    for (const id of e.data.children) {
      const child = nodes.get(id);
      if (child && child.data) stack.push(child);
    }
  }
  return count >= keptFrom;
}
// Whether a node is on show: in the document and not in a part kept out of sight.
export function onShow(entry) {
  return entry.el.isConnected && !entry.el.closest(".kept");
}

function removeEntry(id) {
  const entry = nodes.get(id);
  if (!entry) return;
  if (entry.data && entry.data.rect) placedCount -= 1;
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
    child.el.classList.remove("kept");
    // A part kept out of sight stays where it lies: an element moved loses what the browser knew of it.
    while (ref && ref !== child.el && ref.classList.contains("kept")) ref = ref.nextElementSibling;
    if (child.el === ref) {
      ref = ref.nextElementSibling;
    } else {
      el.insertBefore(child.el, ref);
    }
  }
  for (let c = ref; c;) {
    const next = c.nextElementSibling;
    if (!c.classList.contains("c") && !listed.has(c) && !c.classList.contains("kept")) c.remove();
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
  const opened = [];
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
      opened.push(entry);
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
  return { opened, changed };
}

// A list new to the page shows its first entries at once and gets the rest in
// the next task, once the frame with the first ones is drawn: the 120 tiles of
// a bag never shown before do not hold that frame up.
const firstEntries = 40;
const later = new Map(); // id -> the data of a node put off
function putOff(answer) {
  const byId = new Map(answer.nodes.map((d) => [d.id, d]));
  const off = new Set();
  for (const d of answer.nodes) {
    const list = d.layout && (d.layout.kind === "rows" || d.layout.kind === "grid");
    if (!list || nodes.has(d.id) || d.children.length <= firstEntries) continue;
    const stack = d.children.slice(firstEntries);
    while (stack.length) {
      const c = byId.get(stack.pop());
      if (!c || c.overlay || off.has(c.id)) continue;
      off.add(c.id);
      stack.push(...c.children);
    }
  }
  if (!off.size) return answer.nodes;
  for (const id of off) later.set(id, byId.get(id));
  return answer.nodes.filter((d) => !off.has(d.id));
}
// Whether a list put off some of its entries.
export function putOffSome() {
  return later.size > 0;
}
// What was put off, as an answer to take in: the nodes, after the lists they join as the page holds
// them now, so that they take their places there.
export function putOffAnswer() {
  const put = Array.from(later.values());
  later.clear();
  const ids = new Set(put.map((d) => d.id));
  const lists = new Set(put.map((d) => d.parent).filter((id) => !ids.has(id) && nodes.has(id)));
  return { nodes: [...Array.from(lists, (id) => nodes.get(id).data), ...put] };
}

// ---------------------------------------------------------------- an answer

// The answer's nodes taken in: entries made or patched, those the game no longer has removed, those
// that left the sight taken off the screen. What changed, for the drawing and placing that follow.
export function take(answer) {
  const newDesign = takeDesign(answer.canvas);
  const removed = [];
  if (answer.full) {
    later.clear();
    const keep = new Set(answer.nodes.map((n) => n.id));
    for (const id of Array.from(nodes.keys()))
      if (!keep.has(id)) {
        removeEntry(id);
        removed.push(id);
      }
  }
  // What the game sends again or hides wins over what was put off.
  for (const d of answer.nodes) later.delete(d.id);
  for (const id of answer.gone || []) later.delete(id);
  const shownNow = putOff(answer);
  // What left the sight is kept: only the top of each hidden part leaves its parent.
  const gone = new Set(answer.gone || []);
  for (const id of gone) {
    const entry = nodes.get(id);
    if (entry && !entry.data.overlay && !gone.has(entry.parent)) {
      if (bigPart(entry)) entry.el.classList.add("kept");
      else entry.el.remove();
    }
  }
  const touched = [];
  const fresh = [];
  const before = new Map();
  for (const d of shownNow) {
    let entry = nodes.get(d.id);
    if (!entry) {
      entry = makeEntry(d);
      fresh.push(entry);
      nodes.set(d.id, entry);
    }
    if (d.parent === undefined) rootId = d.id;
    before.set(entry, patch(entry, d));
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
  return { newDesign, removed, touched, fresh, before, flow, flowChanged, replace };
}

// The elements in the order the scene lists them, once drawn and placed; the panels in sight in the
// overlay layer. Which panels opened, and whether the panels in sight changed.
export function arrangeAll(change) {
  const { touched, fresh, flow } = change;
  const root = rootId !== null ? nodes.get(rootId) : null;
  if (root && root.el.parentNode !== canvas) canvas.appendChild(root.el);
  // Children first: a part new to the page is put together apart and joins the screen once.
  for (let i = touched.length - 1; i >= 0; i--) arrange(touched[i]);
  if (flow)
    for (const entry of touched)
      entry.el.classList.toggle(
        "holds-buttons",
        entry.data.children.some((id) => {
          const child = nodes.get(id);
          return child && child.data.button && !child.data.overlay;
        }),
      );
  const { opened, changed } = arrangeOverlays();
  // Fresh elements take their first place at once; later changes glide.
  if (fresh.length)
    requestAnimationFrame(() => {
      for (const e of fresh) e.el.classList.add("glide");
    });
  return { opened, overlaysMoved: changed || touched.some((e) => e.data.overlay) };
}
