// What the player does: taps and typed text posted to the game, and a tap
// beside the topmost panel or Esc taken as a tap on that panel.

import { api, gameEnded, showNotice, waitingForGame } from "./net.js";
import { nodes } from "./scene.js";
import { noteTap } from "./signposts.js";
import { notice, overlayLayer } from "./stage.js";

// ---------------------------------------------------------------- taps and typing

export async function tap(id) {
  // A tap made while the game does not answer would act only later, with all the others.
  if (waitingForGame() || gameEnded()) return;
  noteTap(id);
  try {
    await api("/api/tap", { id });
  } catch (e) {
    answerFailed(e);
  }
}
function answerFailed(e) {
  if (e.status === 403) showNotice("token");
  // The tap ended the game (the page's own quit): the same word as any other ending.
  if (e.ended) showNotice("ended");
}

const pendingTyping = new Map();
// Whether what the player typed in the field is still on its way to the game.
export function typing(id) {
  return pendingTyping.has(id);
}
export function typeLater(id, text) {
  clearTimeout(pendingTyping.get(id));
  pendingTyping.set(
    id,
    setTimeout(() => typeNow(id, text), 150),
  );
}
export async function typeNow(id, text) {
  clearTimeout(pendingTyping.get(id));
  pendingTyping.delete(id);
  try {
    await api("/api/type", { id, text });
  } catch (e) {
    answerFailed(e);
  }
}
// Enter in a field presses the button the game names for it, as in a form: the text first.
export async function pressEnter(id, text, button) {
  await typeNow(id, text);
  await tap(button);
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
