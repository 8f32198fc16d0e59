// Where the keys go: the topmost panel holds them while it is open (everything
// outside its backdrop, lower panels too, is inert) and gives them back to the
// control that opened it when it closes. Taps and typing reach the game as ever.

import { canvas, overlayLayer } from "./stage.js";

const controlsQuery = "button:not(:disabled), input:not(:disabled)";

// The player's last key or press: a panel that opens soon after is the player's
// doing. The ring is for keys: where a tap closed a panel and the page hands the
// focus on, the control that gets it shows none until the next key.
let lastInput = -Infinity;
for (const type of ["keydown", "pointerdown"])
  document.addEventListener(
    type,
    () => {
      lastInput = performance.now();
      document.documentElement.classList.toggle("pointing", type === "pointerdown");
    },
    true,
  );
const byPlayer = () => performance.now() - lastInput < 1500;

// The controls of a part of the page a key can reach, in their order.
function controls(region) {
  return Array.from(region.querySelectorAll(controlsQuery)).filter(
    (el) => el.checkVisibility() && !el.closest("[inert]"),
  );
}
function reachable(el) {
  return !!el && el.isConnected && !el.disabled && el.checkVisibility() && !el.closest("[inert]");
}
// The panel itself takes the focus where it has no control of its own.
function focusInto(wrap) {
  const first = controls(wrap)[0];
  if (first) return first.focus();
  const card = wrap.firstChild;
  card.tabIndex = -1;
  card.focus();
}
// Where the keys go when nothing holds them: the first control of the page on show, else of the screen.
function focusPage() {
  const page = canvas.querySelector('.n[data-name="menu_pages"] > .n:not(.kept)');
  const first = (page && controls(page)[0]) || controls(canvas)[0];
  if (first) first.focus();
}

let held = []; // the panels in sight at the last look, lowest first
const openers = new WeakMap(); // panel -> the control that had the focus when it opened
let keptField = null; // a field the player typed in when the game opened a panel by itself

// After every change of the panels in sight.
export function holdFocus() {
  const wraps = Array.from(overlayLayer.children);
  const top = wraps[wraps.length - 1] || null;
  const active = document.activeElement;
  const opened = top && !held.includes(top);
  const closedTop = held.length && !wraps.includes(held[held.length - 1]) ? held[held.length - 1] : null;
  if (opened) {
    openers.set(top, active && active !== document.body && !top.contains(active) ? active : null);
    // A panel the game opens by itself leaves the keys in the field being typed in, until it is left.
    keptField = active instanceof HTMLInputElement && !byPlayer() ? active : null;
  }
  if (keptField && document.activeElement !== keptField) keptField = null;
  const regions = [...Array.from(canvas.children).filter((c) => c !== overlayLayer), ...wraps];
  for (const region of regions) {
    const inert = !!top && region !== top && !(keptField && region.contains(keptField));
    if (region.inert !== inert) region.inert = inert;
  }
  held = wraps;
  if (opened && !keptField) return focusInto(top);
  if (closedTop && (!document.activeElement || document.activeElement === document.body)) {
    const opener = openers.get(closedTop);
    if (reachable(opener)) opener.focus();
    else if (top) focusInto(top);
    else focusPage();
  }
}
// The field kept its keys until now: the panel over it takes them.
document.addEventListener("focusout", (e) => {
  if (e.target !== keptField) return;
  setTimeout(() => {
    holdFocus();
    const top = overlayLayer.lastElementChild;
    if (top && (!document.activeElement || document.activeElement === document.body)) focusInto(top);
  }, 0);
});

// Tab and Shift+Tab go round the topmost panel's controls.
document.addEventListener("keydown", (e) => {
  if (e.key !== "Tab" || e.altKey || e.ctrlKey || e.metaKey) return;
  const top = overlayLayer.lastElementChild;
  if (!top || (keptField && document.activeElement === keptField)) return;
  const list = controls(top);
  if (!list.length) {
    e.preventDefault();
    return focusInto(top);
  }
  const at = list.indexOf(document.activeElement);
  const wrapAround = e.shiftKey ? at <= 0 : at === -1 || at === list.length - 1;
  if (!wrapAround) return;
  e.preventDefault();
  (e.shiftKey ? list[list.length - 1] : list[0]).focus();
});

// The parts of the screen that the page on show covers whole (the task lines and the log under it):
// their controls lie out of sight, so they take no key and are not read while it shows. Measured in
// the frame after each change, against the page and the parts where they stand then: a page that
// has just shown may still be gliding to its place, so one look per page would not do.
let coverPending = false;
export function keepCoveredOut() {
  if (coverPending) return;
  coverPending = true;
  requestAnimationFrame(() => {
    coverPending = false;
    const root = canvas.querySelector(":scope > .n");
    const page = root ? root.querySelector('.n[data-name="menu_pages"] > .n:not(.kept)') : null;
    const r = page ? page.getBoundingClientRect() : null;
    for (const part of root ? root.children : []) {
      if (!part.classList.contains("n")) continue;
      let covered = false;
      if (r && r.width && !part.contains(page)) {
        const boxes = Array.from(part.children, (c) => c.getBoundingClientRect()).filter((b) => b.width && b.height);
        covered =
          boxes.length > 0 &&
          boxes.every(
            (b) => b.left >= r.left - 1 && b.right <= r.right + 1 && b.top >= r.top - 1 && b.bottom <= r.bottom + 1,
          );
      }
      if (part.inert !== covered) part.inert = covered;
    }
    // Looked at again each frame while something glides, so its end place decides.
    if (document.getAnimations().some((a) => a instanceof CSSTransition)) keepCoveredOut();
  });
}
window.addEventListener("resize", keepCoveredOut);
