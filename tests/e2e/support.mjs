// What the browser walk and the page measurements share: starting xianlu on a
// free port with a fresh data folder, Debian's chromium, the scene as a tree.
import { spawn, execFileSync } from "node:child_process";
import { readFileSync } from "node:fs";
import { dirname, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import { chromium } from "playwright-core";

export const repo = resolve(dirname(fileURLToPath(import.meta.url)), "../..");

export function startGame(binary, dataDir, extra = []) {
  const game = spawn(binary, ["--data-dir", dataDir, "--port", "0", "--seed", "5", ...extra], {
    stdio: ["ignore", "pipe", "pipe"],
    env: { ...process.env, TZ: "Asia/Shanghai" },
  });
  let log = "";
  game.stderr.on("data", (d) => (log += d));
  const address = new Promise((ok, bad) => {
    let out = "";
    game.stdout.on("data", (d) => {
      out += d;
      const m = out.match(/open (http\S+)/);
      if (m) ok(m[1]);
    });
    game.on("exit", (code) => bad(new Error(`xianlu exited (${code}) before serving the page:\n${log}`)));
    setTimeout(() => bad(new Error("no page address within 20 s")), 20000);
  });
  const exited = new Promise((ok) => game.on("exit", (code, signal) => ok({ code, signal, at: performance.now() })));
  return { game, address, exited, log: () => log };
}

export async function launchBrowser() {
  const executablePath = process.env.CHROMIUM || execFileSync("sh", ["-c", "command -v chromium"]).toString().trim();
  return chromium.launch({
    executablePath,
    args: [
      "--disable-gpu",
      "--disable-quic",
      "--no-first-run",
      "--disable-background-networking",
      "--disable-component-update",
      "--disable-sync",
    ],
  });
}

// The scene as a tree, from the flat forms of a full answer.
export function treeOf(answer) {
  const byId = new Map(answer.nodes.map((n) => [n.id, { ...n }]));
  for (const n of byId.values()) n.children = n.children.map((id) => byId.get(id)).filter(Boolean);
  return answer.nodes.length ? byId.get(answer.nodes[0].id) : null;
}

export function findNode(node, name) {
  if (!node) return null;
  if (node.name === name) return node;
  for (const c of node.children || []) {
    const found = findNode(c, name);
    if (found) return found;
  }
  return null;
}

// The game's CPU time so far, in seconds (user + system).
export function cpuSeconds(pid) {
  const fields = readFileSync(`/proc/${pid}/stat`, "utf8").split(") ")[1].split(" ");
  const ticks = Number(fields[11]) + Number(fields[12]);
  return ticks / Number(execFileSync("getconf", ["CLK_TCK"]).toString().trim());
}

export const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// Closes the open panels, topmost first, each by a click (or a touch tap) on its own blank part, as a
// player would; fails when one stays open or they keep opening.
export async function closePanels(page, fail, { touch = false } = {}) {
  for (let i = 0; (await page.locator("#overlays > .backdrop").count()) > 0; i++) {
    if (i > 6) fail("panels keep opening");
    const top = page.locator("#overlays > .backdrop").last();
    const name = await top.getAttribute("data-name");
    const blank = top.locator(`.n[data-name="${name}"] > button`);
    await (touch ? blank.tap({ position: { x: 6, y: 6 } }) : blank.click({ position: { x: 6, y: 6 } }));
    await page
      .locator(`#overlays > .backdrop[data-name="${name}"]`)
      .waitFor({ state: "detached", timeout: 6000 })
      .catch(() => fail(`the panel ${name} does not close`));
  }
}

// Waits until no page of the bottom menu is drawn (a tab that opens a panel, not a page). A page
// once shown may stay in the DOM, hidden, so what counts is what is drawn.
export function noPageShown(page) {
  return page.waitForFunction(
    () =>
      !Array.from(document.querySelectorAll('.n[data-name="menu_pages"] > .n')).some((p) =>
        p.checkVisibility({ visibilityProperty: true }),
      ),
    null,
    { timeout: 5000 },
  );
}
