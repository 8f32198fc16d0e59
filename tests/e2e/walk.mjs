// Browser walk: start xianlu on a free port with a fresh data folder, open the
// page in Debian's chromium, and play the first minute as a new player would.
import { spawn, execFileSync } from "node:child_process";
import { createDecipheriv } from "node:crypto";
import { mkdtempSync, mkdirSync, readFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { dirname, join, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import { chromium } from "playwright-core";

const here = dirname(fileURLToPath(import.meta.url));
const repo = resolve(here, "../..");
const binary = resolve(process.argv[2] || join(repo, "build/debug/xianlu"));
const shots = join(repo, "build");
const chromiumPath = process.env.CHROMIUM || execFileSync("sh", ["-c", "command -v chromium"]).toString().trim();

function fail(message) {
  console.error(`e2e: FAIL ${message}`);
  process.exitCode = 1;
  throw new Error(message);
}

function startGame(dataDir) {
  const game = spawn(binary, ["--data-dir", dataDir, "--port", "0", "--seed", "5"], {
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
  const exited = new Promise((ok) => game.on("exit", (code, signal) => ok({ code, signal })));
  return { game, address, exited, log: () => log };
}

function readSave(dataDir) {
  const key = Buffer.from("k7m2p9qx3vbn8wz5rt6yhc4jd1fa0gls");
  const iv = Buffer.from("m8n3b5v7c1x9z4q6");
  const d = createDecipheriv("aes-256-cbc", key, iv);
  const text = readFileSync(join(dataDir, "cundang.json"), "utf8");
  return JSON.parse(Buffer.concat([d.update(Buffer.from(text, "base64")), d.final()]).toString("utf8"));
}

// The scene as a tree, from the flat forms of a full answer.
function treeOf(answer) {
  const byId = new Map(answer.nodes.map((n) => [n.id, { ...n }]));
  for (const n of byId.values()) n.children = n.children.map((id) => byId.get(id)).filter(Boolean);
  return answer.nodes.length ? byId.get(answer.nodes[0].id) : null;
}

function findNode(node, name) {
  if (node.name === name) return node;
  for (const c of node.children || []) {
    const found = findNode(c, name);
    if (found) return found;
  }
  return null;
}

const dataDir = mkdtempSync(join(tmpdir(), "xianlu-e2e-"));
const run = startGame(dataDir);
let browser;
try {
  const address = await run.address;
  const url = new URL(address);
  const token = url.searchParams.get("token");
  const sceneNow = async () => treeOf(await (await fetch(`${url.origin}/api/scene?token=${token}`)).json());

  const refused = await fetch(`${url.origin}/api/scene`);
  if (refused.status !== 403) fail(`a request without the token got ${refused.status}, not 403`);

  browser = await chromium.launch({
    executablePath: chromiumPath,
    args: ["--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
           "--disable-component-update", "--disable-sync"],
  });
  const page = await browser.newPage({ viewport: { width: 1280, height: 800 } });
  await page.goto(address);

  // The played time and the first-start panel of a new player.
  await page.getByText("时间:0天0时0分10").waitFor({ timeout: 10000 });
  const welcome = page.getByRole("button", { name: /欢迎来到仙路/ });
  await welcome.waitFor();
  mkdirSync(shots, { recursive: true });
  await page.screenshot({ path: join(shots, "e2e-first-start.png") });

  // Markup in a text stays text; only colour tags become coloured spans.
  const drawn = await page.evaluate(() => {
    const holder = document.createElement("div");
    holder.appendChild(richText('<color=#FF0000>红</color><img src=x onerror="window.hacked=1">\n二'));
    return { html: holder.innerHTML, images: holder.querySelectorAll("img").length };
  });
  if (drawn.images !== 0 || !drawn.html.includes('<span style="color: rgb(255, 0, 0);">红</span>') ||
      !drawn.html.includes("&lt;img") || !drawn.html.includes("<br>"))
    fail(`rich text drew ${drawn.html}`);

  // A tap hides the panel.
  await welcome.click();
  await welcome.waitFor({ state: "detached", timeout: 5000 });
  if (findNode(await sceneNow(), "first_start")) fail("the first-start panel is still in the visible scene");

  // Typing reaches the scene's field.
  const nameInput = page.getByLabel("新名字");
  await nameInput.fill("李逍遥");
  await nameInput.press("Enter");
  for (let i = 0; ; i++) {
    if (findNode(await sceneNow(), "name_input").input === "李逍遥") break;
    if (i > 50) fail("the typed name never reached the scene");
    await new Promise((r) => setTimeout(r, 100));
  }

  // The rename button answers with a toast.
  await page.getByRole("button", { name: "改名" }).click();
  await page.getByText("改名成功.").waitFor({ timeout: 5000 });
  await page.screenshot({ path: join(shots, "e2e-page.png") });

  // One step up the map, a menu page, and a battle of the crystal mine.
  await page.locator('div[data-name="go_up"] > button').click();
  await page.getByText("当前坐标:[0,1]").waitFor({ timeout: 5000 });
  await page.locator('div[data-name="tab_items"] > button').click();
  await page.locator('div[data-name="page_items"]').waitFor({ timeout: 5000 });
  // The page's note covers the screen until it is tapped away.
  const note = page.locator('div.backdrop[data-name="help_items"] button').first();
  await note.waitFor({ timeout: 5000 });
  await note.click();
  await note.waitFor({ state: "detached", timeout: 5000 });
  await page.locator('div[data-name="mine_open"] > button').click();
  await page.locator('div[data-name="mine_fight"] > button').click();
  await page.getByText(/晶矿第1层/).first().waitFor({ timeout: 10000 });
  const healthLine = async () => findNode(findNode(await sceneNow(), "enemy_health"), "health_line").text;
  const before = await healthLine();
  for (let i = 0; ; i++) {
    if ((await healthLine()) !== before) break;
    if (i > 100) fail(`the enemy's health stayed at ${before}`);
    await new Promise((r) => setTimeout(r, 100));
  }
  await page.screenshot({ path: join(shots, "e2e-battle.png") });
  await page.setViewportSize({ width: 390, height: 844 });
  await page.screenshot({ path: join(shots, "e2e-phone.png") });

  // The daily sign-in pays once.
  await page.setViewportSize({ width: 1280, height: 800 });
  await page.locator('div[data-name="b44"] > button').click();
  await page.getByText(/签到成功/).first().waitFor({ timeout: 5000 });

  // A page opened without the token says what to open instead.
  const stranger = await browser.newPage({ viewport: { width: 390, height: 844 } });
  await stranger.goto(url.origin + "/");
  await stranger.locator('#notice[data-kind="token"]').getByText(/终端里显示的地址/).waitFor({ timeout: 5000 });
  await stranger.close();

  // Ctrl-C saves and quits, and the open page says at once that the game has ended;
  // the save holds the new name and the sign-in.
  run.game.kill("SIGINT");
  await page.locator('#notice[data-kind="ended"]').getByText(/游戏已经结束/).waitFor({ timeout: 3000 });
  await page.screenshot({ path: join(shots, "e2e-ended.png") });
  const { code } = await run.exited;
  if (code !== 0) fail(`xianlu exited with ${code} after SIGINT`);
  const saved = readSave(dataDir);
  if (saved.juse.name !== "李逍遥") fail("the save does not hold the new name");
  if (saved.qiandao_Cs !== "1") fail(`the save holds ${saved.qiandao_Cs} sign-ins, not 1`);
  console.log("e2e: PASS (page served, tap, typing, toast, travel, menu page, mine battle, sign-in, no-token notice, " +
    "ended notice, save on exit; screenshots in build/)");
} catch (e) {
  if (!process.exitCode) console.error(`e2e: FAIL ${e.message}\n${run.log()}`);
  process.exitCode = 1;
} finally {
  if (browser) await browser.close();
  if (run.game.exitCode === null) run.game.kill("SIGKILL");
  rmSync(dataDir, { recursive: true, force: true });
}
