// The page's fixed parts: the design canvas and the elements index.html holds.

// The design canvas: 720 wide and 1280 high (9:16), taller up to 1680 (9:21) on a
// tall window, as the scene's rows expect; design.h is the height it has now.
export const design = { w: 720, h: 1280, shortest: 1280, tallest: 1680 };
export const canvas = document.getElementById("canvas");
export const overlayLayer = document.getElementById("overlays");
export const notice = document.getElementById("notice");
