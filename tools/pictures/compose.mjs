// Composes the page's pictures: reads the resource table (table.json) and the
// locked Game Icons set, and writes src/app/assets/web/pictures.js holding only
// the icons the table uses. The result is committed, so building and running the
// game needs no node; `--check` composes again and fails when the committed file
// differs from what the locked package gives (test.sh runs it).
//
//   node tools/pictures/compose.mjs            write pictures.js
//   node tools/pictures/compose.mjs --check    compare with the committed file
import { readFileSync, writeFileSync } from "node:fs";
import { createRequire } from "node:module";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";
import vm from "node:vm";
import { getIconData, iconToSVG } from "@iconify/utils";
import { optimize } from "svgo";

const here = dirname(fileURLToPath(import.meta.url));
const output = join(here, "../../src/app/assets/web/pictures.js");
const require = createRequire(import.meta.url);
const set = require("@iconify-json/game-icons/icons.json");
const set_info = require("@iconify-json/game-icons/info.json");
const set_version = require("@iconify-json/game-icons/package.json").version;
const table = JSON.parse(readFileSync(join(here, "table.json"), "utf8"));

// The drawing with its numbers rounded to whole units of the 512-unit box: a
// tenth of a pixel at the sizes the page draws, and well under half the bytes.
const precision = 0;
function small_body(box, body) {
  const svg = `<svg xmlns="http://www.w3.org/2000/svg" viewBox="${box}">${body}</svg>`;
  const out = optimize(svg, { floatPrecision: precision, multipass: true }).data;
  const inner = out.replace(/^<svg[^>]*>/, "").replace(/<\/svg>$/, "");
  if (inner === out || !inner.includes("currentColor"))
    throw new Error(`unexpected optimised icon: ${out.slice(0, 120)}`);
  return inner;
}

const problems = [];
const colour_pattern = /^#[0-9a-f]{6}$/;
function check_colour(where, colour) {
  if (!colour_pattern.test(colour)) problems.push(`${where}: colour ${colour} is not #rrggbb`);
}

// Every icon the table names, once: its view box and its drawing.
const icons = new Map();
function use_icon(where, name) {
  if (icons.has(name)) return;
  const data = getIconData(set, name);
  if (!data) {
    problems.push(`${where}: no icon "${name}" in the set`);
    return;
  }
  const svg = iconToSVG(data);
  if (svg.attributes.viewBox !== "0 0 512 512")
    problems.push(`${where}: icon "${name}" is not drawn on the 512-unit box`);
  icons.set(name, [svg.attributes.viewBox, small_body(svg.attributes.viewBox, svg.body)]);
}

// [icon, colour] and, when the table turns or mirrors it, the SVG transform
// that does so about the centre of the 512-unit box (a turned icon shrinks so
// that its corners stay inside).
function picture(where, p) {
  use_icon(where, p.icon);
  check_colour(where, p.colour);
  const steps = [];
  if (p.turn) steps.push(`rotate(${p.turn})`, "scale(0.72)");
  if (p.flip) steps.push("scale(-1 1)");
  if (!steps.length) return [p.icon, p.colour];
  return [p.icon, p.colour, `translate(256 256) ${steps.join(" ")} translate(-256 -256)`];
}

const sprites = {};
function add_sprite(name, value) {
  if (name in sprites) problems.push(`sprite ${name} is in the table twice`);
  sprites[name] = value;
}
for (const [name, p] of Object.entries(table.sprites)) add_sprite(name, picture(name, p));
for (const [prefix, series] of Object.entries(table.series))
  series.pictures.forEach((p, i) => {
    const name = prefix + (series.first + i);
    add_sprite(name, picture(name, p));
  });
const frames = {};
for (const [name, f] of Object.entries(table.frames)) {
  check_colour(name, f.colour);
  frames[name] = f.colour;
  if (name in sprites) problems.push(`sprite ${name} is in the table twice`);
}
const buttons = {};
const chosen = []; // the button faces that mark the chosen one of a menu
for (const [name, b] of Object.entries(table.buttons)) {
  check_colour(name, b.colour);
  buttons[name] = b.colour;
  if (b.chosen) chosen.push(name);
  if (name in sprites || name in frames) problems.push(`sprite ${name} is in the table twice`);
}
const faces = {};
for (const [name, f] of Object.entries(table.faces)) {
  check_colour(name, f.colour);
  check_colour(`${name} edge`, f.edge);
  faces[name] = [f.colour, f.edge];
  if (name in sprites || name in frames || name in buttons) problems.push(`sprite ${name} is in the table twice`);
}
const figures = {};
for (const [asset, p] of Object.entries(table.figures)) figures[asset] = picture(asset, p);

if (problems.length) {
  for (const p of problems) console.error(p);
  process.exit(1);
}

const sorted = (object) => Object.fromEntries(Object.entries(object).sort(([a], [b]) => (a < b ? -1 : a > b ? 1 : 0)));
const attribution = `Pictures: ${set_info.name} (game-icons.net) by Lorc, Delapouite and the other contributors, ${set_info.license.title} (https://creativecommons.org/licenses/by/3.0/)`;

// The runtime part: builds each picture's SVG on first use and keeps it.
const runtime = String.raw`
  const lighter = (hex, share) => {
    const c = [1, 3, 5].map((i) => parseInt(hex.slice(i, i + 2), 16));
    return "#" + c.map((v) => Math.round(v + (255 - v) * share).toString(16).padStart(2, "0")).join("");
  };
  const data_url = (svg) => "data:image/svg+xml," + encodeURIComponent(svg);
  const svg_open = (box, extra) => '<svg xmlns="http://www.w3.org/2000/svg" viewBox="' + box + '"' + (extra || "") + ">";
  // An icon filled top-light to its colour, with a dark rim so it reads on any ground.
  const icon_svg = (name, colour, transform) => {
    const [box, body] = icons[name];
    return svg_open(box) +
      '<defs><linearGradient id="g" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="' + lighter(colour, 0.45) +
      '"/><stop offset="1" stop-color="' + colour + '"/></linearGradient></defs>' +
      '<g stroke="#0c0f16" stroke-width="10" stroke-linejoin="round" paint-order="stroke"' +
      (transform ? ' transform="' + transform + '"' : "") + ">" +
      body.replaceAll("currentColor", "url(#g)") + "</g></svg>";
  };
  // A quality frame: a rounded square edged in the quality's colour; pz0 is an
  // empty slot. Drawn in that one colour and transparency only, so that the page
  // may as well paint the tint through it as a mask.
  const frame_svg = (name, colour) =>
    svg_open("0 0 100 100") +
    (name === "pz0"
      ? '<rect x="4" y="4" width="92" height="92" rx="12" fill="' + colour + '" fill-opacity="0.25" stroke="' + colour + '" stroke-width="3" stroke-dasharray="8 5"/>'
      : '<defs><radialGradient id="q" cx="0.5" cy="0.45" r="0.7"><stop offset="0" stop-color="' + colour +
        '" stop-opacity="0.04"/><stop offset="1" stop-color="' + colour + '" stop-opacity="0.34"/></radialGradient></defs>' +
        '<rect x="4" y="4" width="92" height="92" rx="12" fill="url(#q)" stroke="' + colour + '" stroke-width="5"/>' +
        '<rect x="10" y="10" width="80" height="80" rx="8" fill="none" stroke="' + colour + '" stroke-opacity="0.45" stroke-width="1.5"/>') +
    "</svg>";
  // A bottom-menu button face, stretched to the button.
  const button_svg = (colour) =>
    svg_open("0 0 200 100", ' preserveAspectRatio="none"') +
    '<defs><linearGradient id="b" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="' + lighter(colour, 0.25) +
    '"/><stop offset="1" stop-color="' + colour + '"/></linearGradient></defs>' +
    '<rect x="3" y="3" width="194" height="94" rx="14" fill="url(#b)" stroke="' + lighter(colour, 0.4) + '" stroke-width="3"/></svg>';
  // A page's face: its ground over the whole page, square, so that nothing of
  // what lies under the page shows at its corners, with a thin edge all round.
  const face_svg = ([colour, edge]) =>
    svg_open("0 0 100 100", ' preserveAspectRatio="none"') +
    '<rect width="100" height="100" fill="' + colour + '"/>' +
    '<rect x="0.5" y="0.5" width="99" height="99" fill="none" stroke="' + edge +
    '" stroke-width="1.5" vector-effect="non-scaling-stroke"/></svg>';

  const cache = new Map();
  const once = (key, make) => {
    if (!cache.has(key)) cache.set(key, make());
    return cache.get(key);
  };
  const has = (object, key) => typeof key === "string" && Object.prototype.hasOwnProperty.call(object, key);

  // The picture of an image's sprite name, or null for a name the table lacks.
  function sprite(name) {
    if (has(frames, name)) return once("s:" + name, () => ({ src: data_url(frame_svg(name, frames[name])), tint: frames[name] }));
    if (has(buttons, name))
      return once("s:" + name, () => ({ src: data_url(button_svg(buttons[name])), tint: undefined, chosen: chosen.includes(name) }));
    if (has(faces, name)) return once("s:" + name, () => ({ src: data_url(face_svg(faces[name])), tint: undefined, face: true }));
    if (has(sprites, name)) return once("s:" + name, () => ({ src: data_url(icon_svg(...sprites[name])), tint: undefined }));
    return null;
  }
  // The picture of a skeleton's data asset, or null.
  function figure(asset) {
    if (has(figures, asset)) return once("f:" + asset, () => ({ src: data_url(icon_svg(...figures[asset])) }));
    return null;
  }
  // Every sprite name and figure asset that has a picture, so that the page can ready them ahead.
  function names() {
    return { sprites: [...Object.keys(frames), ...Object.keys(buttons), ...Object.keys(sprites)], figures: Object.keys(figures) };
  }
  globalThis.xianlu_pictures = { sprite, figure, names, attribution };
`;

const source =
  `// Generated by tools/pictures/compose.mjs from tools/pictures/table.json and\n` +
  `// ${set_info.name} ${set_version} (npm @iconify-json/game-icons); do not edit.\n` +
  `// ${attribution}.\n` +
  `// sprite(name) -> { src, tint } | null: src is a ready-coloured SVG data URL;\n` +
  `// tint is the quality colour of a quality frame (undefined for the rest);\n` +
  `// face is true for a page's face, which fills its page; chosen for a menu\n` +
  `// button's face that marks it as the chosen one.\n` +
  `// figure(asset) -> { src } | null for a skeleton's data asset.\n` +
  `(() => {\n` +
  `  "use strict";\n` +
  `  const attribution = ${JSON.stringify(attribution)};\n` +
  `  const icons = ${JSON.stringify(sorted(Object.fromEntries(icons)))};\n` +
  `  const sprites = ${JSON.stringify(sorted(sprites))};\n` +
  `  const frames = ${JSON.stringify(frames)};\n` +
  `  const buttons = ${JSON.stringify(buttons)};\n` +
  `  const chosen = ${JSON.stringify(chosen)};\n` +
  `  const faces = ${JSON.stringify(faces)};\n` +
  `  const figures = ${JSON.stringify(sorted(figures))};\n` +
  runtime +
  `})();\n`;

// The composed file must answer every name of the table with a picture.
const sandbox = {};
vm.runInNewContext(source.replaceAll("globalThis.", "this."), sandbox);
const all_sprites = [...Object.keys(sprites), ...Object.keys(frames), ...Object.keys(buttons), ...Object.keys(faces)];
for (const name of all_sprites)
  if (!sandbox.xianlu_pictures.sprite(name)?.src.startsWith("data:image/svg+xml,"))
    problems.push(`sprite ${name}: no picture`);
for (const asset of Object.keys(figures))
  if (!sandbox.xianlu_pictures.figure(asset)?.src.startsWith("data:image/svg+xml,"))
    problems.push(`figure ${asset}: no picture`);
if (sandbox.xianlu_pictures.sprite("no such sprite") !== null) problems.push("an unknown sprite has a picture");
if (problems.length) {
  for (const p of problems) console.error(p);
  process.exit(1);
}

const summary = `${all_sprites.length} sprites, ${Object.keys(figures).length} figures, ${icons.size} icons, ${source.length} bytes`;
if (process.argv.includes("--check")) {
  let committed = "";
  try {
    committed = readFileSync(output, "utf8");
  } catch {
    // No committed file: it differs, as below.
  }
  if (committed !== source) {
    console.error(
      "src/app/assets/web/pictures.js differs from what tools/pictures/table.json and the locked icon set give;",
    );
    console.error("run: (cd tools/pictures && npm ci) && node tools/pictures/compose.mjs");
    process.exit(1);
  }
  console.log(`pictures.js matches the locked icon set (${summary})`);
} else {
  writeFileSync(output, source);
  console.log(`wrote ${output} (${summary})`);
}
