// What the player does: taps and typed text posted to the game, and a tap
// beside the topmost panel or Esc taken as a tap on that panel.

import { api, showNotice } from "./net.js";
import { nodes } from "./scene.js";
import { noteTap } from "./signposts.js";
import { notice, overlayLayer } from "./stage.js";

// ---------------------------------------------------------------- taps and typing

export async function tap(id) {
  noteTap(id);
  try {
    await api("/api/tap", { id });
  } catch (e) {
    if (e.status === 403) showNotice("token");
  }
}

export const pendingTyping = new Map();
export function typeLater(id, text) {
  clearTimeout(pendingTyping.get(id));
  pendingTyping.set(id, setTimeout(() => typeNow(id, text), 150));
}
export async function typeNow(id, text) {
  clearTimeout(pendingTyping.get(id));
  pendingTyping.delete(id);
  try {
    await api("/api/type", { id, text });
  } catch (e) {
    if (e.status === 403) showNotice("token");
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
