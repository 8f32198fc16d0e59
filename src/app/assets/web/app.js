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
// panel), signposts.js (titles and marked tabs),
// motion.js, and stage.js (the fixed elements). pictures.js, generated, is a
// plain script loaded before them.

import { fit } from "./layout.js";
import { follow } from "./net.js";

fit();
follow();
