// A sheet of every picture of the resource table, to judge them by eye: writes
// build/pictures-preview.html and, with Debian's chromium and the browser walk's
// playwright-core installed (tests/e2e), a screenshot build/pictures-preview.png.
//   node tools/pictures/preview.mjs
import { mkdirSync, readFileSync, writeFileSync } from "node:fs";
import { createRequire } from "node:module";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";

const root = join(dirname(fileURLToPath(import.meta.url)), "../..");
const table = JSON.parse(readFileSync(join(root, "tools/pictures/table.json"), "utf8"));
const script = readFileSync(join(root, "src/app/assets/web/pictures.js"), "utf8");

const escape = (s) =>
  String(s).replace(/[&<>"]/g, (c) => ({ "&": "&amp;", "<": "&lt;", ">": "&gt;", '"': "&quot;" })[c]);
const groups = [];
const names = (object) => Object.entries(object).map(([name, p]) => [name, p.what]);
groups.push(["quality frames", "sprite", names(table.frames)]);
groups.push([
  "buttons and single sprites",
  "sprite",
  [...names(table.buttons), ...names(table.faces), ...names(table.sprites)],
]);
for (const [prefix, series] of Object.entries(table.series))
  groups.push([prefix, "sprite", series.pictures.map((p, i) => [prefix + (series.first + i), p.what])]);
groups.push(["figures", "figure", names(table.figures)]);

const body = groups
  .map(
    ([title, kind, entries]) =>
      `<h2>${escape(title)}</h2><div class="row">` +
      entries
        .map(
          ([name, what]) =>
            `<figure class="${kind}"><div class="pic" data-kind="${kind}" data-name="${escape(name)}"></div>` +
            `<figcaption>${escape(what)}<br><small>${escape(name)}</small></figcaption></figure>`,
        )
        .join("") +
      `</div>`,
  )
  .join("");

const html = `<!doctype html><meta charset="utf-8"><title>pictures</title>
<style>
body { background: #10141c; color: #e8e1d0; font: 13px "Noto Sans CJK SC", sans-serif; margin: 12px; }
h2 { font-size: 14px; margin: 10px 0 4px; color: #c9a45a; }
.row { display: flex; flex-wrap: wrap; gap: 6px; }
figure { margin: 0; width: 84px; text-align: center; }
figure.figure { width: 120px; }
.pic { width: 72px; height: 72px; margin: 0 auto; background: center / contain no-repeat; }
figure.figure .pic { width: 110px; height: 110px; background-color: #1a2030; border-radius: 8px; }
small { color: #8a8f99; }
</style>
<script>${script}</script>
<body>${body}
<script>
for (const el of document.querySelectorAll(".pic")) {
  const p = el.dataset.kind === "figure" ? xianlu_pictures.figure(el.dataset.name) : xianlu_pictures.sprite(el.dataset.name);
  if (p) el.style.backgroundImage = 'url("' + p.src + '")'; else el.textContent = "none";
}
</script>`;

mkdirSync(join(root, "build"), { recursive: true });
const page_file = join(root, "build/pictures-preview.html");
writeFileSync(page_file, html);
console.log(`wrote ${page_file}`);

let chromium;
try {
  ({ chromium } = createRequire(join(root, "tests/e2e/package.json"))("playwright-core"));
} catch {
  console.log("no playwright-core in tests/e2e/node_modules: no screenshot");
  process.exit(0);
}
const browser = await chromium.launch({
  executablePath: process.env.CHROMIUM || "/usr/bin/chromium",
  args: ["--disable-gpu"],
});
const page = await browser.newPage({ viewport: { width: 1100, height: 800 } });
await page.goto("file://" + page_file);
const shot = join(root, "build/pictures-preview.png");
await page.screenshot({ path: shot, fullPage: true });
await browser.close();
console.log(`wrote ${shot}`);
