// The page's modules import one way: this fails, naming the circle, when a
// module's imports lead back to it (directly or through others); when one of
// the modules that hold the others up imports more than its own (stage.js
// nothing, scene.js and net.js only stage.js, input.js only net, scene,
// signposts and stage); and when the taps and the requests are reached from
// anywhere but app.js, which hands them on (input.js), and input.js (net.js).
// Only the static imports between the folder's own files count, as the
// browser loads them.
//   node tools/lint/import_cycles.js src/app/assets/web
import { readdirSync, readFileSync } from "node:fs";
import { join } from "node:path";

const folder = process.argv[2];
if (!folder) {
  console.error("usage: node tools/lint/import_cycles.js FOLDER");
  process.exit(2);
}
const files = readdirSync(folder).filter((f) => f.endsWith(".js"));
const importsOf = new Map();
for (const file of files) {
  const text = readFileSync(join(folder, file), "utf8");
  const found = [...text.matchAll(/^\s*(?:import|export)\b[^;]*?\bfrom\s*["']\.\/([^"']+)["']/gms)].map((m) => m[1]);
  for (const m of text.matchAll(/^\s*import\s*["']\.\/([^"']+)["']/gm)) found.push(m[1]);
  importsOf.set(
    file,
    [...new Set(found)].filter((f) => files.includes(f)),
  );
}

// Depth first: a module met again while its own imports are being followed closes a circle.
const circles = [];
const state = new Map(); // file -> "open" while followed, "done" after
const path = [];
function follow(file) {
  state.set(file, "open");
  path.push(file);
  for (const next of importsOf.get(file)) {
    if (state.get(next) === "open") circles.push([...path.slice(path.indexOf(next)), next].join(" -> "));
    else if (!state.has(next)) follow(next);
  }
  path.pop();
  state.set(file, "done");
}
for (const file of files.sort()) if (!state.has(file)) follow(file);

const only = {
  "stage.js": [],
  "scene.js": ["stage.js"],
  "net.js": ["stage.js"],
  "input.js": ["net.js", "scene.js", "signposts.js", "stage.js"],
};
const importedOnlyBy = { "input.js": ["app.js"], "net.js": ["app.js", "input.js"], "app.js": [] };
const beyond = [
  ...Object.entries(only)
    .filter(([file]) => importsOf.has(file))
    .flatMap(([file, allowed]) =>
      importsOf
        .get(file)
        .filter((f) => !allowed.includes(f))
        .map((f) => `${file} -> ${f}`),
    ),
  ...[...importsOf].flatMap(([file, imports]) =>
    imports.filter((f) => importedOnlyBy[f] && !importedOnlyBy[f].includes(file)).map((f) => `${file} -> ${f}`),
  ),
];

if (circles.length || beyond.length) {
  if (circles.length) console.error(`import circles in ${folder}:\n  ${circles.join("\n  ")}`);
  if (beyond.length) console.error(`imports against the one way in ${folder}:\n  ${beyond.join("\n  ")}`);
  process.exit(1);
}
console.log(`${files.length} modules in ${folder}, no import circle`);
