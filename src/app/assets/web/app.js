// Draws the scene the game serves, as an engine's canvas draws an editor
// scene, and posts taps and typed text back. The page knows no game rule.
// One element per scene node, made once and patched when the game sends that
// node again; the game sends only what changed since the version the page
// holds. Every text goes into the page as DOM text; only colour tags become
// styled spans. Motion between two updates is the page's own.
//
// The modules: net.js (the link to the game), scene.js (the page's copy of the
// scene), draw.js (what a node shows), rich_text.js, layout.js (where things
// sit), input.js (taps and typing), focus.js (the keys held by the topmost
// panel), signposts.js (titles and marked tabs), voice.js (what a screen
// reader is told as it happens), motion.js, and stage.js (the fixed elements).
// pictures.js, generated, is a plain script loaded before them.
//
// They import one way: stage.js imports nothing; scene.js only stage.js; the
// others may import scene.js, never the reverse; net.js imports only stage.js.
// This file alone wires them: each answer of the poll is taken into the scene,
// drawn, placed and arranged, and the controls drawn get their taps and typing.

import { drawNode, readyPictures, takeActions } from "./draw.js";
import { holdFocus, keepCoveredOut } from "./focus.js";
import { pressEnter, tap, typeLater, typeNow, typing } from "./input.js";
import { fit, fitFont, place, placeOverlays, spreadHitsSoon } from "./layout.js";
import { forget, motion } from "./motion.js";
import { follow } from "./net.js";
import { arrangeAll, hasLayout, nodes, putOffAnswer, putOffSome, take } from "./scene.js";
import { markPageTabs, nameCard, panelTitle } from "./signposts.js";
import { listen } from "./voice.js";

takeActions({ tap, typeLater, typeNow, pressEnter, typing });

// One answer of the game: taken in, drawn, placed, arranged; what is new told to a screen reader.
export function show(answer) {
  const start = performance.now();
  const heard = listen(answer);
  const change = take(answer);
  for (const id of change.removed) forget(id);
  for (const entry of change.touched) {
    const d = entry.data;
    drawNode(entry, d);
    const parent = entry.parent !== null ? nodes.get(entry.parent) : null;
    if (entry.placedClass) fitFont(entry, parent && parent.data ? parent.data.layout : null);
    motion(entry, change.before.get(entry), d);
  }
  for (const entry of change.replace) place(entry);
  const { opened, overlaysMoved } = arrangeAll(change);
  for (const entry of opened) {
    entry.title = panelTitle(entry);
    nameCard(entry);
  }
  if (change.flowChanged || change.newDesign) fit();
  else if (overlaysMoved) placeOverlays();
  if (overlaysMoved) holdFocus();
  markPageTabs();
  keepCoveredOut();
  spreadHitsSoon();
  // Each patch is a measure in the browser's performance timeline, where the devtools and
  // measure.mjs see it; only the newest is kept, so that a long session piles up none.
  performance.clearMeasures("patch");
  performance.measure("patch", { start, detail: answer.nodes.length });
  heard();
  if (hasLayout()) readyPictures();
  if (putOffSome()) showPutOffSoon();
}

// What a new list put off comes in the next task, once the frame with its first entries is drawn.
let putOffSoon = false;
function showPutOffSoon() {
  if (putOffSoon) return;
  putOffSoon = true;
  requestAnimationFrame(() =>
    setTimeout(() => {
      putOffSoon = false;
      if (putOffSome()) show(putOffAnswer());
    }, 0),
  );
}

fit();
follow(show);
