// The page's fixed parts: the design canvas and the elements index.html holds.

// The design canvas, as the game's first full answer gives it: its width, and
// its least and greatest height (a tall window takes up to the greatest);
// design.h is the height it has now. Nothing is drawn before it is known.
export const design = { w: 0, h: 0, shortest: 0, tallest: 0 };
export function takeDesign(canvasOfScene) {
  if (!canvasOfScene) return false;
  const { w, h, tallest } = canvasOfScene;
  if (design.w === w && design.shortest === h && design.tallest === tallest) return false;
  Object.assign(design, { w, h, shortest: h, tallest });
  return true;
}
export const canvas = document.getElementById("canvas");
export const overlayLayer = document.getElementById("overlays");
export const notice = document.getElementById("notice");
// The one live region: what a screen reader is told as it happens.
export const spoken = document.getElementById("spoken");
