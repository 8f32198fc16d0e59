// Browser walk: start xianlu on a free port with a fresh data folder, open the
// page in Debian's chromium at phone and desktop size, and play the first
// minutes as a new player would: the screen fits, pictures show, held mouse
// clicks reach the game, every bottom-menu page and the panels it opens fit
// and close, and quitting says so. Screenshots go to build/screens/.
import { createCipheriv, createDecipheriv } from "node:crypto";
import { existsSync, mkdtempSync, mkdirSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import { closePanels, findNode, launchBrowser, noPageShown, repo, sleep, startGame, treeOf } from "./support.mjs";
import { checkHitAreas, checkShortWindows } from "./windows.mjs";

const binary = resolve(process.argv[2] || join(repo, "build/debug/xianlu"));
const shots = join(repo, "build/screens");
const sizes = [
  { name: "phone", width: 390, height: 844 },
  { name: "desktop", width: 1280, height: 800 },
];
// Words of the game's own texts and the licence attribution, not the page's.
const allowedLatin = /^(Lv|ID|VIP|Game|Icons|game|icons|net|CC|BY|x|X)$/;

// The end of the game's log file, or its terminal when it wrote no log.
function logTail(dataDir, terminal) {
  const file = join(dataDir, "xianlu.log");
  if (!existsSync(file)) return terminal;
  return `end of xianlu.log:\n${readFileSync(file, "utf8").split("\n").slice(-80).join("\n")}`;
}

function fail(message) {
  console.error(`e2e: FAIL ${message}`);
  process.exitCode = 1;
  throw new Error(message);
}

// What a check reads, once it holds or when the time is up: between two battles a figure is gone
// for a moment, and a page draws its pictures a frame after it shows.
async function until(read, holds, ms = 10000) {
  const end = performance.now() + ms;
  for (;;) {
    const value = await read();
    if (holds(value) || performance.now() > end) return value;
    await sleep(100);
  }
}

const saveKey = Buffer.from("k7m2p9qx3vbn8wz5rt6yhc4jd1fa0gls");
const saveIv = Buffer.from("m8n3b5v7c1x9z4q6");
function readSave(dataDir, name = "cundang.json") {
  const d = createDecipheriv("aes-256-cbc", saveKey, saveIv);
  const text = readFileSync(join(dataDir, name), "utf8");
  return JSON.parse(Buffer.concat([d.update(Buffer.from(text, "base64")), d.final()]).toString("utf8"));
}
function writeSave(dataDir, save) {
  const c = createCipheriv("aes-256-cbc", saveKey, saveIv);
  const text = Buffer.concat([c.update(JSON.stringify(save), "utf8"), c.final()]).toString("base64");
  writeFileSync(join(dataDir, "cundang.json"), text);
}

// A tap on the dim backdrop around the topmost panel, beside its card.
async function tapBackdrop(page) {
  const at = await page.evaluate(() => {
    const wrap = document.querySelector("#overlays > .backdrop:last-child");
    const r = wrap.getBoundingClientRect();
    for (const [x, y] of [
      [r.left + 4, r.top + 4],
      [r.right - 4, r.top + 4],
      [r.left + 4, r.bottom - 4],
      [r.right - 4, r.bottom - 4],
      [r.left + 4, r.top + r.height / 2],
    ])
      if (document.elementFromPoint(x, y) === wrap) return [x, y];
    return null;
  });
  if (!at) fail("the topmost panel leaves none of its backdrop free to tap");
  await page.mouse.click(at[0], at[1]);
}

// A late game from a new save: a bag full of enhanced and locked equipment, the
// four slots worn, and every item kind held by the million.
function lateGame(save) {
  save.zhuangbei.zb_sz = Array.from({ length: 120 }, (_, i) => ({
    lh_level: "0",
    level: "200",
    pz: String(i % 5),
    hp: "13000000",
    atk: "3000000",
    def: "1000000",
    sudu: "1000",
    shiyong: i < 4 ? "1" : "0",
    sty: String(i % 4),
    qianghua: String(10 + (i % 20)),
    suo: i % 3 === 0 ? "1" : "0",
    texiao: [{ sz: "0" }, { sz: "1" }, { sz: "2" }, { sz: "3" }],
  }));
  for (const item of save.wupin.wp_sz) item.count = "123456789";
  return save;
}

// What a player sees at a glance, measured in the page. Each takes the page.
// The texts drawn under the given size in CSS pixels, and the smallest drawn.
const textSizes = (p, under) =>
  p.evaluate((under) => {
    const canvas = document.getElementById("canvas");
    const scale = new DOMMatrix(getComputedStyle(canvas).transform).a;
    let smallest = Infinity;
    const small = [];
    const walker = document.createTreeWalker(canvas, NodeFilter.SHOW_TEXT);
    for (let t; (t = walker.nextNode());) {
      const el = t.parentElement;
      const r = el.getBoundingClientRect();
      if (!t.textContent.trim() || !r.width || !r.height) continue;
      const px = parseFloat(getComputedStyle(el).fontSize) * scale;
      smallest = Math.min(smallest, px);
      if (px < under)
        small.push(`${el.closest(".n").dataset.name} "${t.textContent.trim().slice(0, 12)}" ${px.toFixed(1)} px`);
    }
    // Texts cut at their box's edge: wider than the box, or a line more than it holds (a line's leading may
    // pass the edge; the message log lets its oldest lines go).
    const cut = [];
    for (const el of canvas.querySelectorAll(".n > .text")) {
      const name = el.parentNode.dataset.name;
      if (name === "message_log" || !el.textContent.trim() || !el.getClientRects().length) continue;
      const line = parseFloat(getComputedStyle(el).fontSize);
      if (el.scrollWidth > el.clientWidth + 1 || el.scrollHeight > el.clientHeight + line / 2)
        cut.push(
          `${name} "${el.textContent.trim().slice(0, 12)}" ${el.scrollWidth}x${el.scrollHeight} in ${el.clientWidth}x${el.clientHeight}`,
        );
    }
    return { smallest, small, cut };
  }, under);
// Whether each health line is the topmost thing at its own centre, over its bar and shield.
const healthOnTop = (p) =>
  p.evaluate(() => {
    const hits = document.createElement("style");
    // What is drawn: pictures, bars and buttons, and a text's words (not its whole box).
    hits.textContent =
      "#canvas .n > .c:not(.text), #canvas .n > .c:not(.text) *, #canvas .n > .text > span, " +
      "#canvas .n > .text > span * { pointer-events: auto !important; } " +
      // Toasts pass over everything for a moment, by design.
      ".toasts { visibility: hidden !important; }";
    document.head.appendChild(hits);
    try {
      return Array.from(document.querySelectorAll('.n[data-name="health_line"]')).map((line) => {
        const span = line.querySelector(".text > span:last-child");
        const r = (span && span.textContent ? span : line).getBoundingClientRect();
        const hit = document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2);
        const over = hit && hit.closest(".n");
        return {
          panel: line.parentNode.dataset.name,
          text: span ? span.textContent : "",
          top: !!hit && line.contains(hit),
          over: over ? over.dataset.name : String(hit && hit.tagName),
        };
      });
    } finally {
      hits.remove();
    }
  });
// The WCAG contrast of the page's own text colours on the grounds they stand on.
const palette = (p) =>
  p.evaluate(() => {
    const css = getComputedStyle(document.documentElement);
    const rgb = (name) => {
      const h = css.getPropertyValue(name).trim();
      return [1, 3, 5].map((i) => parseInt(h.slice(i, i + 2), 16) / 255);
    };
    const lum = (c) => {
      const [r, g, b] = c.map((v) => (v <= 0.03928 ? v / 12.92 : ((v + 0.055) / 1.055) ** 2.4));
      return 0.2126 * r + 0.7152 * g + 0.0722 * b;
    };
    const ratio = (a, b) => {
      const [x, y] = [lum(rgb(a)), lum(rgb(b))].sort((m, n) => n - m);
      return (x + 0.05) / (y + 0.05);
    };
    const pairs = [];
    for (const text of ["--text", "--muted", "--gold", "--jade", "--red"])
      for (const ground of ["--ground", "--screen", "--panel", "--panel-2", "--button"]) pairs.push([text, ground]);
    pairs.push(["--text", "--button-hover"], ["--text", "--bar"]);
    return pairs.map(([text, ground]) => ({ text, ground, ratio: ratio(text, ground) }));
  });
// Where a page is open, its face takes its whole rectangle, corners too: nothing of the battle
// page under it (the task claim, the message log) shows or takes a tap.
const pageCovers = (p, pageName) =>
  p.evaluate((pageName) => {
    const page = document.querySelector(`.n[data-name="${pageName}"]`);
    const r = page.getBoundingClientRect();
    const claim = document.querySelector('.n[data-name="task_claim"] > button');
    const points = [
      [r.left + 2, r.top + 2],
      [r.right - 2, r.top + 2],
      [r.left + 2, r.bottom - 2],
      [r.right - 2, r.bottom - 2],
    ];
    if (claim) {
      const c = claim.getBoundingClientRect();
      points.push([c.left + c.width / 2, c.top + c.height / 2]);
    }
    return points
      .filter(([x, y]) => !page.contains(document.elementFromPoint(x, y)))
      .map(([x, y]) => {
        const hit = document.elementFromPoint(x, y);
        return `${Math.round(x)},${Math.round(y)}: ${hit && hit.closest(".n") ? hit.closest(".n").dataset.name : hit && hit.tagName}`;
      });
  }, pageName);
// How the canvas lies in the window.
const canvasBox = (p) =>
  p.evaluate(() => {
    const r = document.getElementById("canvas").getBoundingClientRect();
    return {
      left: r.left,
      top: r.top,
      width: r.width,
      height: r.height,
      window: [innerWidth, innerHeight],
      transform: document.getElementById("canvas").style.transform,
    };
  });

// Where the keys are: the panel and the node of the focused element, and its focus ring: the ring's
// width and its WCAG contrast against what lies around the control and against the control itself
// (directly, or through the dark band the ring lies on).
const focusNow = (p) =>
  p.evaluate(() => {
    const el = document.activeElement;
    const holder = el && el.closest(".n");
    const wrap = el && el.closest("#overlays > .backdrop");
    const rgb = (c) => (c.match(/[\d.]+/g) || []).map(Number);
    const lum = (c) => {
      const [r, g, b] = c
        .slice(0, 3)
        .map((v) => v / 255)
        .map((v) => (v <= 0.03928 ? v / 12.92 : ((v + 0.055) / 1.055) ** 2.4));
      return 0.2126 * r + 0.7152 * g + 0.0722 * b;
    };
    const ratio = (a, b) => {
      const [x, y] = [lum(a), lum(b)].sort((m, n) => n - m);
      return (x + 0.05) / (y + 0.05);
    };
    // An element's ground: its own background where it has one, else its holders'.
    const ground = (e) => {
      for (; e && e !== document.documentElement; e = e.parentElement) {
        const c = rgb(getComputedStyle(e).backgroundColor);
        if (c.length === 3 || c[3] > 0.5) return c;
      }
      return rgb(getComputedStyle(document.body).backgroundColor);
    };
    const s = el ? getComputedStyle(el) : null;
    const ring = s ? rgb(s.outlineColor) : [];
    const band = s && s.boxShadow !== "none" ? rgb(s.boxShadow) : null;
    const fill = el ? ground(el) : [];
    const around = el && el.parentElement ? ground(el.parentElement) : [];
    return {
      panel: wrap ? wrap.dataset.name : null,
      node: holder ? holder.dataset.name : null,
      tag: el ? el.tagName : null,
      visible: !!el && el.matches(":focus-visible"),
      ring: s && s.outlineStyle !== "none" ? parseFloat(s.outlineWidth) : 0,
      around: s ? ratio(ring, around) : 0,
      control: s ? Math.max(ratio(ring, fill), band ? Math.min(ratio(ring, band), ratio(band, fill)) : 0) : 0,
    };
  });
// The controls a key reaches whose node has no width or no height, and the tabs marked as the current page.
const keyStops = (p) =>
  p.evaluate(() => {
    const stops = Array.from(document.querySelectorAll("button, input, [tabindex]")).filter(
      (el) => !el.disabled && el.tabIndex >= 0 && !el.closest("[inert]") && el.checkVisibility(),
    );
    const stray = stops
      .filter((el) => {
        const r = (el.closest(".n") || el).getBoundingClientRect();
        return r.width < 1 || r.height < 1;
      })
      .map((el) => el.closest(".n").dataset.name);
    const current = Array.from(
      document.querySelectorAll('[aria-current="page"]'),
      (el) => el.closest(".n").dataset.name,
    );
    return { stops: stops.length, stray, current };
  });

// Where the keys go against the screen, in the order they reach the controls: the screen's parts in the order
// head (with the map lines), battle, log, battle entries, page tabs, page, bottom menu; the battle entries
// down their left column, then down their right; a page row by row, each from the left. An open panel
// comes before them all, and no key reaches what the page on show covers.
const againstScreen = (p) =>
  p.evaluate(() => {
    const parts = [
      ["hud", "map_area"],
      ["battle"],
      ["battle_log"],
      ["battle_entries"],
      ["page_tabs"],
      ["menu_pages"],
      ["bottom_menu"],
    ];
    const stops = Array.from(document.querySelectorAll("button, input")).filter(
      (el) => !el.disabled && el.tabIndex >= 0 && !el.closest("[inert]") && el.checkVisibility(),
    );
    const seen = stops.map((el) => {
      const r = el.getBoundingClientRect();
      const part = parts.findIndex((names) => names.some((n) => el.closest(`#canvas .n[data-name="${n}"]`)));
      return { name: el.closest(".n").dataset.name, part, top: r.top, bottom: r.bottom, left: r.left, el };
    });
    const out = [];
    if (document.getElementById("canvas").firstElementChild !== document.getElementById("overlays"))
      out.push("the panels are not first");
    const middle = document.getElementById("canvas").getBoundingClientRect();
    const mid = middle.left + middle.width / 2;
    const onPage = Array.from(document.querySelectorAll('.n[data-name="menu_pages"] > .n')).find((page) =>
      page.checkVisibility({ visibilityProperty: true }),
    );
    for (let i = 1; i < seen.length; i++) {
      const [a, b] = [seen[i - 1], seen[i]];
      if (a.part < 0 || b.part < 0) continue;
      let wrong = b.part < a.part;
      if (a.part === b.part && a.part === 3) {
        const [ca, cb] = [a.left + 1 >= mid, b.left + 1 >= mid];
        wrong = ca !== cb ? ca : b.top < a.top;
      }
      if (a.part === b.part && a.part === 5 && onPage) {
        const sameRow = b.top < a.bottom - 2 && a.top < b.bottom - 2;
        wrong = sameRow ? b.left < a.left : b.top < a.top;
      }
      if (wrong) out.push(`${a.name} then ${b.name}`);
    }
    // No key reaches a control out of sight under the page on show (the task claim under the page).
    const toasts = document.createElement("style");
    toasts.textContent = ".toasts { visibility: hidden !important; }";
    document.head.appendChild(toasts);
    for (const s of seen) {
      if (onPage && onPage.contains(s.el)) continue;
      const r = s.el.getBoundingClientRect();
      const [x, y] = [r.left + r.width / 2, r.top + r.height / 2];
      if (x < 0 || y < 0 || x > innerWidth || y > innerHeight) continue;
      const hit = document.elementFromPoint(x, y);
      if (!hit || !s.el.closest(".n").contains(hit))
        out.push(
          `${s.name} is reached but lies under ${hit && hit.closest(".n") ? hit.closest(".n").dataset.name : hit}`,
        );
    }
    toasts.remove();
    return out;
  });

const dataDir = mkdtempSync(join(tmpdir(), "xianlu-e2e-"));
const run = startGame(binary, dataDir);
let browser;
try {
  const address = await run.address;
  const url = new URL(address);
  const token = url.searchParams.get("token");
  const sceneNow = async () => treeOf(await (await fetch(`${url.origin}/api/scene?token=${token}`)).json());
  const clickSounds = async () => findNode(await sceneNow(), "click_sound").audio.plays;

  const refused = await fetch(`${url.origin}/api/scene`);
  if (refused.status !== 403) fail(`a request without the token got ${refused.status}, not 403`);

  browser = await launchBrowser();
  const page = await browser.newPage({ viewport: sizes[1] });
  const errors = [];
  page.on("pageerror", (e) => errors.push(e.message));
  await page.goto(address);
  mkdirSync(shots, { recursive: true });
  const shoot = async (name) => page.screenshot({ path: join(shots, `${name}.png`) });
  const button = (name) => page.locator(`.n[data-name="${name}"] > button`);
  const shown = (name) => page.locator(`.n[data-name="${name}"]`);
  const overlays = () => page.locator("#overlays > .backdrop");
  // A new window size, once the page has fitted its canvas to it.
  const resize = async (size) => {
    await page.setViewportSize(size);
    await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
  };

  // Closes the topmost panel: its close button, else a tap on its own blank part.
  const closeTopPanel = async () => {
    const top = overlays().last();
    const name = await top.getAttribute("data-name");
    const close = top.locator("button").filter({ hasText: /关闭|返回|取消/ });
    if (await close.count()) await close.first().click();
    else await top.locator(`.n[data-name="${name}"] > button`).click({ position: { x: 6, y: 6 } });
    await page
      .locator(`#overlays > .backdrop[data-name="${name}"]`)
      .waitFor({ state: "detached", timeout: 6000 })
      .catch(() => fail(`the panel ${name} does not close`));
  };
  const closeAllPanels = async () => {
    for (let i = 0; (await overlays().count()) > 0; i++) {
      if (i > 6) fail("panels keep opening");
      await closeTopPanel();
    }
  };

  // The screen fits the window: nothing scrolls sideways or down, and every
  // open panel lies inside the canvas (scrolling within itself when longer).
  const checkFits = async (what) => {
    // Nodes that moved glide to their new place for a tenth of a second; measure where they end.
    await page
      .waitForFunction(() => !document.getAnimations().some((a) => a instanceof CSSTransition), null, { timeout: 3000 })
      .catch(() => {});
    const m = await page.evaluate(() => {
      const canvas = document.getElementById("canvas").getBoundingClientRect();
      const cards = Array.from(document.querySelectorAll("#overlays > .backdrop > .n")).map((card) => {
        const r = card.getBoundingClientRect();
        return {
          name: card.dataset.name,
          inside:
            r.left >= canvas.left - 1 &&
            r.right <= canvas.right + 1 &&
            r.top >= canvas.top - 1 &&
            r.bottom <= canvas.bottom + 1,
          clipped: card.scrollHeight > card.clientHeight + 1 && getComputedStyle(card).overflowY === "hidden",
        };
      });
      const root = document.scrollingElement;
      return { sideways: root.scrollWidth > innerWidth, down: root.scrollHeight > innerHeight, cards };
    });
    if (m.sideways) fail(`${what}: the page scrolls sideways`);
    if (m.down) fail(`${what}: the screen is taller than the window`);
    for (const c of m.cards) {
      if (!c.inside) fail(`${what}: the panel ${c.name} reaches out of the screen`);
      if (c.clipped) fail(`${what}: the panel ${c.name} is longer than the screen and does not scroll`);
    }
  };
  // Latin words the page shows or names its controls with.
  const checkWords = async (what) => {
    const words = await page.evaluate(() => {
      const texts = [document.getElementById("canvas").innerText];
      for (const el of document.querySelectorAll("[aria-label], [title]"))
        texts.push(el.getAttribute("aria-label") || "", el.getAttribute("title") || "");
      return texts.join(" ").match(/[A-Za-z]+/g) || [];
    });
    const foreign = [...new Set(words.filter((w) => !allowedLatin.test(w)))];
    if (foreign.length) fail(`${what}: English words on the page: ${foreign.join(", ")}`);
  };

  // A new player's first-start notice closes on a tap beside it or on Esc, as on a tap on
  // itself: the player code is made. Each in a game of its own, as the notice comes once.
  for (const how of ["backdrop", "Esc"]) {
    const dir = mkdtempSync(join(tmpdir(), "xianlu-e2e-first-"));
    const other = startGame(binary, dir);
    try {
      const p = await browser.newPage({ viewport: sizes[0] });
      await p.goto(await other.address);
      const notice = p.getByRole("button", { name: /欢迎来到仙路/ });
      await notice.waitFor({ timeout: 10000 });
      if (how === "backdrop") await tapBackdrop(p);
      else await p.keyboard.press("Escape");
      await notice
        .waitFor({ state: "detached", timeout: 5000 })
        .catch(() => fail(`${how} leaves the first-start notice open`));
      await p.close();
      other.game.kill("SIGINT");
      await other.exited;
      const code = readSave(dir).juse.teshenma;
      if (code.length !== 8) fail(`the first-start notice closed by ${how} made the player code "${code}"`);
    } finally {
      if (other.game.exitCode === null) other.game.kill("SIGKILL");
      rmSync(dir, { recursive: true, force: true });
    }
  }

  // The page's own quit ends with the notice Ctrl-C brings, whichever answer reaches the page first:
  // the tap's or the last poll's (three games).
  for (let i = 0; i < 3; i++) {
    const dir = mkdtempSync(join(tmpdir(), "xianlu-e2e-quit-"));
    const other = startGame(binary, dir);
    try {
      const p = await browser.newPage({ viewport: sizes[1] });
      await p.goto(await other.address);
      await p.getByRole("button", { name: /欢迎来到仙路/ }).waitFor({ timeout: 10000 });
      await p.keyboard.press("Escape");
      await p.locator('.n[data-name="tab_activities"] > button').click();
      await p.locator('.n[data-name="page_activities"]').waitFor({ timeout: 5000 });
      for (let k = 0; (await p.locator("#overlays > .backdrop").count()) > 0 && k < 6; k++) {
        await p.keyboard.press("Escape");
        await sleep(300);
      }
      await p.locator('.n[data-name="quit"] > button').click();
      await other.exited;
      await sleep(1500); // a later poll's failure would have come by now
      const kind = await p.locator("#notice").getAttribute("data-kind");
      if (kind !== "ended" || !(await p.locator("#notice").isVisible()))
        fail(`the page's own quit ends with the ${kind} notice, not the one Ctrl-C brings`);
      if (i === 0) await p.screenshot({ path: join(shots, "quit-desktop.png") });
      await p.close();
    } finally {
      if (other.game.exitCode === null) other.game.kill("SIGKILL");
      rmSync(dir, { recursive: true, force: true });
    }
  }

  // A game that stops answering (stopped with SIGSTOP) is told: a tap made meanwhile brings a notice
  // within 6 s, the taps made while it shows are not sent, and it goes once the game answers again.
  {
    const dir = mkdtempSync(join(tmpdir(), "xianlu-e2e-stopped-"));
    const other = startGame(binary, dir);
    try {
      const address = await other.address;
      const at = new URL(address);
      const plays = async () =>
        findNode(
          treeOf(await (await fetch(`${at.origin}/api/scene?token=${at.searchParams.get("token")}`)).json()),
          "click_sound",
        ).audio.plays;
      const p = await browser.newPage({ viewport: sizes[1] });
      await p.goto(address);
      await p.getByRole("button", { name: /欢迎来到仙路/ }).waitFor({ timeout: 10000 });
      await p.keyboard.press("Escape");
      await p.getByRole("button", { name: /欢迎来到仙路/ }).waitFor({ state: "detached", timeout: 5000 });
      const before = await plays();
      other.game.kill("SIGSTOP");
      const tapped = performance.now();
      await p.locator('.n[data-name="tab_shop"] > button').click();
      await p
        .locator('#notice[data-kind="slow"]')
        .waitFor({ timeout: 6000 })
        .catch(() => fail("a tap on a stopped game brings no notice within 6 s"));
      const told = performance.now() - tapped;
      await p.screenshot({ path: join(shots, "not-answering-desktop.png") });
      await p.evaluate(() => document.querySelector('.n[data-name="tab_pets"] > button').click());
      other.game.kill("SIGCONT");
      await p
        .locator("#notice")
        .waitFor({ state: "hidden", timeout: 5000 })
        .catch(() => fail("the not-answering notice stays after the game answers again"));
      await sleep(500);
      const sent = (await plays()) - before;
      if (sent !== 1) fail(`of a tap before the notice and one while it showed, ${sent} reached the game`);
      console.log(`e2e: a stopped game is told ${(told / 1000).toFixed(1)} s after a tap`);
      await p.close();
    } finally {
      if (other.game.exitCode === null) other.game.kill("SIGKILL");
      rmSync(dir, { recursive: true, force: true });
    }
  }

  // At a glance: the health lines over their bars, and at phone size no text under 10 CSS px.
  let smallestText = Infinity;
  const checkGlance = async (what, size, p = page) => {
    const lines = await until(
      () => healthOnTop(p),
      (l) => l.length === 2 && l.every((x) => x.top),
      5000,
    );
    if (lines.length !== 2) fail(`${what}: ${lines.length} health lines in sight, not 2`);
    for (const l of lines) if (!l.top) fail(`${what}: the health line of ${l.panel} (${l.text}) lies under ${l.over}`);
    if (size.width > 500) return;
    const texts = await textSizes(p, 10);
    smallestText = Math.min(smallestText, texts.smallest);
    if (texts.small.length)
      fail(`${what}: ${texts.small.length} texts under 10 px: ${texts.small.slice(0, 6).join("; ")}`);
    if (texts.cut.length) fail(`${what}: ${texts.cut.length} texts cut: ${texts.cut.slice(0, 6).join("; ")}`);
  };
  // The canvas fills a phone's height (the page area takes the extra) and keeps a centred 9:16 column on a desktop.
  let heightUsed = 0;
  const checkShape = async (what, size, p = page) => {
    const box = await canvasBox(p);
    if (size.width > size.height) {
      const width = (size.height * 720) / 1280;
      if (
        Math.abs(box.height - size.height) > 1 ||
        Math.abs(box.width - width) > 1 ||
        Math.abs(box.left - (size.width - width) / 2) > 1
      )
        fail(`${what}: the canvas is ${box.width} x ${box.height} at ${box.left}, not a centred column`);
      return;
    }
    heightUsed = box.height / size.height;
    if (Math.abs(box.width - size.width) > 1 || heightUsed < 0.95)
      fail(`${what}: the canvas is ${box.width} x ${box.height} on a ${size.width} x ${size.height} window`);
  };

  // The page's own colours keep WCAG contrast for text: 4.5:1.
  const contrast = await palette(page);
  for (const c of contrast)
    if (!(c.ratio >= 4.5)) fail(`${c.text} on ${c.ground} has a contrast of ${c.ratio.toFixed(2)}`);

  // The played time and the first-start panel of a new player.
  await page.getByText(/时间:0天0时0分\d+/).waitFor({ timeout: 10000 });
  const welcome = page.getByRole("button", { name: /欢迎来到仙路/ });
  await welcome.waitFor();
  for (const size of sizes) {
    await resize(size);
    await checkFits(`first start at ${size.name} size`);
    await shoot(`first-start-${size.name}`);
  }

  // Markup in a text stays text; only colour tags become coloured spans.
  const drawn = await page.evaluate(async () => {
    const { richText } = await import("/rich_text.js");
    const holder = document.createElement("div");
    holder.appendChild(richText('<color=#FF0000>红</color><img src=x onerror="window.hacked=1">\n二'));
    return { html: holder.innerHTML, images: holder.querySelectorAll("img").length };
  });
  if (
    drawn.images !== 0 ||
    !drawn.html.includes('<span style="color: rgb(255, 0, 0);">红</span>') ||
    !drawn.html.includes("&lt;img") ||
    !drawn.html.includes("<br>")
  )
    fail(`rich text drew ${drawn.html}`);

  // A tap hides the panel.
  await welcome.click();
  await welcome.waitFor({ state: "detached", timeout: 5000 });
  // The focus it hands on shows no ring after a tap.
  const handedOn = await focusNow(page);
  if (handedOn.ring > 0) fail(`a tap that closed the first-start panel left a focus ring on ${handedOn.node}`);
  if (findNode(await sceneNow(), "first_start")) fail("the first-start panel is still in the visible scene");

  // The main screen at both sizes: it fits, shows pictures and moving figures, and speaks Chinese.
  for (const size of sizes) {
    await resize(size);
    await checkFits(`main screen at ${size.name} size`);
    await checkWords(`main screen at ${size.name} size`);
    await checkShape(`main screen at ${size.name} size`, size);
    await checkGlance(`main screen at ${size.name} size`, size);
    await shoot(`main-${size.name}`);
  }
  const pictures = () =>
    page.evaluate(() => ({
      drawn: document.querySelectorAll(".pic:not(.tile)").length,
      figures: Array.from(document.querySelectorAll(".fig > .body")).filter((b) => b.style.backgroundImage).length,
    }));
  const onMain = await until(pictures, (p) => p.figures >= 2);
  if (onMain.figures < 2) fail(`the main screen draws ${onMain.figures} of its two figures`);

  // A screen reader's view: one live region, which hears the toasts and the log's line that ends a battle,
  // never the clock, health, the floating numbers or the log's other lines (a heal, a skill).
  // Watched for 10 s, and on until a battle has ended.
  const listened = await page.evaluate(async () => {
    const live = Array.from(
      document.querySelectorAll("[aria-live], [role=status], [role=log], [role=alert], [role=timer], [role=marquee]"),
    )
      .filter((el) => el.id !== "notice")
      .map((el) => el.id || el.className);
    const said = [];
    const strays = [];
    const log = () => document.querySelector('.n[data-name="message_log"]').textContent;
    const watch = new MutationObserver((ms) => {
      for (const m of ms)
        for (const n of m.addedNodes) {
          said.push(n.textContent);
          if (!log().includes(n.textContent) || !/^(恭喜你|很遗憾)/.test(n.textContent)) strays.push(n.textContent);
        }
    });
    watch.observe(document.getElementById("spoken"), { childList: true, subtree: true, characterData: true });
    const start = performance.now();
    let inTen = null;
    for (let t = 0; t < 45000; t = performance.now() - start) {
      await new Promise((r) => setTimeout(r, 250));
      if (t >= 10000 && inTen === null) inTen = said.length;
      if (t >= 10000 && said.some((w) => /恭喜你|击败/.test(w))) break;
    }
    watch.disconnect();
    return { live, said, inTen, strays };
  });
  if (listened.live.join() !== "spoken")
    fail(`the live regions are ${listened.live.join(", ")}, not the one for toasts and the log`);
  if (listened.strays.length)
    fail(`a screen reader heard what ends no battle: ${listened.strays.slice(0, 4).join("; ")}`);
  if (!listened.said.some((w) => /恭喜你|击败/.test(w)))
    fail(`no battle's end was heard in the live region (heard: ${listened.said.join("; ")})`);

  // Twenty mouse clicks, each held 150 ms, on the bottom menu: every one reaches the game.
  const tabs = ["tab_pets", "tab_equipment", "tab_battle", "tab_mine", "tab_shop"];
  const soundsBefore = await clickSounds();
  for (let i = 0; i < 20; i++) {
    await closeAllPanels();
    const box = await button(tabs[i % tabs.length]).boundingBox();
    await page.mouse.move(box.x + box.width / 2, box.y + box.height / 2);
    await page.mouse.down();
    await sleep(150);
    await page.mouse.up();
    await sleep(120);
  }
  await sleep(300);
  const heard = (await clickSounds()) - soundsBefore;
  if (heard < 20) fail(`${heard} of 20 held clicks on the bottom menu reached the game`);
  await closeAllPanels();

  // Every bottom-menu page opens; every panel its buttons open fits or scrolls, and closes again.
  const pages = {
    tab_pets: "page_pets",
    tab_equipment: "page_equipment",
    tab_mine: "page_mine",
    tab_shop: "page_shop",
  };
  for (const [tab, pageName] of Object.entries(pages)) {
    await button(tab).click();
    await shown(pageName).waitFor({ timeout: 5000 });
    await closeAllPanels();
    if ((await until(pictures, (p) => p.drawn > 0, 5000)).drawn === 0) fail(`${pageName} draws no pictures`);
    for (const size of sizes) {
      await resize(size);
      await checkFits(`${pageName} at ${size.name} size`);
      await checkWords(`${pageName} at ${size.name} size`);
      await checkGlance(`${pageName} at ${size.name} size`, size);
      const peeks = await pageCovers(page, pageName);
      if (peeks.length) fail(`${pageName} at ${size.name} size: its face leaves ${peeks.join("; ")} in sight`);
      await shoot(`${pageName}-${size.name}`);
    }
    const names = await page.evaluate(
      (p) =>
        Array.from(
          document.querySelectorAll(`.n[data-name="${p}"] .n:not(.row):not(.cell) > button:not(:disabled)`),
        ).map((b) => b.parentNode.dataset.name),
      pageName,
    );
    for (const name of [...new Set(names)].slice(0, 14)) {
      if (!(await shown(pageName).isVisible())) {
        await button(tab).click();
        await shown(pageName).waitFor({ timeout: 5000 });
        await closeAllPanels();
      }
      const target = button(name).first();
      if (!(await target.count()) || !(await target.isVisible())) continue;
      await target.click({ timeout: 3000 }).catch(() => {});
      await sleep(250);
      if (!(await overlays().count())) continue;
      const opened = await overlays().last().getAttribute("data-name");
      for (const size of sizes) {
        await resize(size);
        await checkFits(`${opened} (from ${name}) at ${size.name} size`);
        if (size.width < 500) {
          const texts = await textSizes(page, 10);
          smallestText = Math.min(smallestText, texts.smallest);
          if (texts.small.length)
            fail(
              `${opened} (from ${name}) on a phone: ${texts.small.length} texts under 10 px: ${texts.small.slice(0, 6).join("; ")}`,
            );
          if (texts.cut.length)
            fail(
              `${opened} (from ${name}) on a phone: ${texts.cut.length} texts cut: ${texts.cut.slice(0, 6).join("; ")}`,
            );
        }
        await shoot(`${pageName}-${opened}-${size.name}`);
      }
      await closeAllPanels();
    }
  }
  await button("tab_battle").click();

  // Where am I: the page tab of the page on show is marked, and only it; the bottom menu keeps its own marks.
  const marked = () =>
    page.evaluate(() =>
      Array.from(document.querySelectorAll('.n[data-name="page_tabs"] > .n.on-show'), (e) => e.dataset.name),
    );
  for (const [tab, pageName] of [
    ["tab_activities", "page_activities"],
    ["tab_swords", "page_swords"],
  ]) {
    await button(tab).click();
    await shown(pageName).waitFor({ timeout: 5000 });
    await closeAllPanels();
    const on = await marked();
    if (on.join() !== tab) fail(`with ${pageName} on show the page tabs mark ${on.join() || "nothing"}`);
  }
  await button("tab_battle").click();
  await shown("page_swords").waitFor({ state: "hidden", timeout: 5000 });
  if ((await marked()).length) fail(`the battle page leaves the page tab ${await marked()} marked`);

  // One current tab on every page of both menus, and no control a key reaches without a box.
  const allTabs = [
    ["tab_pets", "page_pets"],
    ["tab_equipment", "page_equipment"],
    ["tab_battle", null],
    ["tab_mine", "page_mine"],
    ["tab_shop", "page_shop"],
    ["tab_items", "page_items"],
    ["tab_achievements", "page_achievements"],
    ["tab_activities", "page_activities"],
    ["tab_artifacts", "page_artifacts"],
    ["tab_divine_arts", "page_divine_arts"],
    ["tab_swords", "page_swords"],
    ["tab_reincarnation", "page_reincarnation"],
  ];
  let keyStopsSeen = 0;
  for (const [tab, pageName] of allTabs) {
    // A tab the game shows later (轮回) is not there yet.
    if (!(await button(tab).count())) continue;
    await button(tab).click();
    if (pageName) await shown(pageName).waitFor({ timeout: 5000 });
    else await noPageShown(page);
    await closeAllPanels();
    const k = await keyStops(page);
    keyStopsSeen += k.stops;
    if (k.stray.length)
      fail(
        `${pageName || "the battle page"}: ${k.stray.length} controls a key reaches have no box: ${[...new Set(k.stray)].join(", ")}`,
      );
    if (k.current.join() !== tab)
      fail(`${pageName || "the battle page"}: the current tabs are ${k.current.join(", ") || "none"}, not ${tab}`);
    // Nodes that moved glide to their place for a tenth of a second: the keys are checked where they end.
    await page
      .waitForFunction(() => !document.getAnimations().some((a) => a instanceof CSSTransition), null, { timeout: 3000 })
      .catch(() => {});
    await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
    const against = await againstScreen(page);
    if (against.length)
      fail(`${pageName || "the battle page"}: the keys go against the screen: ${against.slice(0, 5).join("; ")}`);
  }
  // A mouse click leaves no ring on what it clicked.
  if ((await focusNow(page)).visible) fail("a mouse click on a tab leaves the focus ring on it");

  // The keyboard at desktop size: Enter on a control opens its panel, which takes the keys; Tab and
  // Shift+Tab go round its controls and never leave it; Esc closes it and the keys go back to the
  // control that opened it. Each focused control shows a ring of 2 px or more at 3:1 or more.
  const keyboard = [
    // the page to open first, the opener, its panel
    ["tab_battle", "player_stats", "attributes_panel"],
    ["tab_equipment", "bulk_sale", "bulk_sale_panel"],
    ["tab_shop", "potion_shop", "potion_shop_panel"],
  ];
  let tabsPressed = 0,
    tabsLeft = 0,
    thinnestRing = Infinity,
    lowestRing = Infinity;
  const checkRing = (f, what) => {
    thinnestRing = Math.min(thinnestRing, f.ring);
    lowestRing = Math.min(lowestRing, f.around, f.control);
    if (!f.visible || f.ring < 2 || f.around < 3 || f.control < 3)
      fail(
        `${what}: the focus ring on ${f.node} is ${f.visible ? "" : "not shown, "}${f.ring} px at ` +
          `${f.around.toFixed(2)}:1 to its ground and ${f.control.toFixed(2)}:1 to the control`,
      );
  };
  for (const [tab, opener, panel] of keyboard) {
    await button(tab).click();
    await closeAllPanels();
    await button(opener).waitFor({ timeout: 5000 });
    await button(opener).focus();
    await page.keyboard.press("Enter");
    await shown(panel).waitFor({ timeout: 5000 });
    await page
      .waitForFunction(
        (p) => document.activeElement && document.activeElement.closest(`.backdrop[data-name="${p}"]`),
        panel,
        { timeout: 3000 },
      )
      .catch(() => {});
    const first = await focusNow(page);
    if (first.panel !== panel) fail(`${panel} opened with Enter leaves the keys on ${first.node || first.tag}`);
    checkRing(first, `${panel} as it opens`);
    await shoot(`keyboard-${panel}-desktop`);
    const stops = await page.evaluate(
      (p) =>
        document.querySelectorAll(
          `.backdrop[data-name="${p}"] button:not(:disabled), ` + `.backdrop[data-name="${p}"] input:not(:disabled)`,
        ).length,
      panel,
    );
    for (const key of ["Tab", "Shift+Tab"])
      for (let i = 0; i < stops + 2; i++) {
        await page.keyboard.press(key);
        const f = await focusNow(page);
        tabsPressed += 1;
        if (f.panel !== panel) {
          tabsLeft += 1;
          fail(`${key} ${i + 1} in ${panel} takes the keys to ${f.node || f.tag}`);
        }
        checkRing(f, `${key} in ${panel}`);
      }
    // Esc in a field is the field's: the keys leave it for a button first.
    for (let i = 0; (await focusNow(page)).tag === "INPUT"; i++) {
      if (i > stops) fail(`no button of ${panel} takes the keys`);
      await page.keyboard.press("Tab");
    }
    await page.keyboard.press("Escape");
    await page
      .locator(`#overlays > .backdrop[data-name="${panel}"]`)
      .waitFor({ state: "detached", timeout: 5000 })
      .catch(() => fail(`Esc leaves ${panel} open`));
    const back = await focusNow(page);
    if (back.node !== opener) fail(`${panel} closed gives the keys to ${back.node || back.tag}, not ${opener}`);
    checkRing(back, `${opener} after ${panel}`);
  }
  // The gold mark of the page tab on show does not hide the ring.
  await button("tab_activities").click();
  await shown("page_activities").waitFor({ timeout: 5000 });
  await closeAllPanels();
  await button("tab_activities").focus();
  await page.keyboard.press("Shift+Tab");
  await page.keyboard.press("Tab");
  const onShow = await focusNow(page);
  if (onShow.node !== "tab_activities") fail(`Shift+Tab, Tab from the page tab on show ends on ${onShow.node}`);
  checkRing(onShow, "the page tab on show");
  await shoot("keyboard-page_activities-desktop");
  await button("tab_battle").click();

  // The attribute sheet says whose it is, from the button that opened it; after a reload the page cannot know.
  const sheetTitle = () =>
    page.locator('#overlays > .backdrop[data-name="attributes_panel"] .panel-title').textContent();
  for (const [opener, title] of [
    ["player_stats", "角色属性"],
    ["enemy_stats", "敌方属性"],
  ]) {
    await button(opener).click();
    await shown("attributes_panel").waitFor({ timeout: 5000 });
    if ((await sheetTitle()) !== title) fail(`the sheet opened by ${opener} is titled ${await sheetTitle()}`);
    if (opener === "enemy_stats") {
      await page.reload();
      await shown("attributes_panel").waitFor({ timeout: 10000 });
      if ((await sheetTitle()) !== "属性") fail(`after a reload the sheet is titled ${await sheetTitle()}`);
    }
    await closeAllPanels();
  }
  // The worn slots carry their slot names.
  await button("tab_equipment").click();
  for (const name of ["武器", "战盔", "战甲", "战靴"])
    await page
      .locator('.n[data-name="page_equipment"]')
      .getByText(name, { exact: true })
      .waitFor({ timeout: 5000 })
      .catch(() => fail(`no worn slot says ${name}`));

  // A tap beside the topmost panel, or Esc, is a tap on it: the 物品 help note closes and its page stays;
  // Esc with the focus in a field is the field's.
  const letGo = async (how) => (how === "backdrop" ? tapBackdrop(page) : page.keyboard.press("Escape"));
  for (const how of ["backdrop", "Esc"]) {
    await closeAllPanels();
    await button("tab_items").click();
    await shown("help_items").waitFor({ timeout: 5000 });
    await letGo(how);
    await shown("help_items")
      .waitFor({ state: "detached", timeout: 5000 })
      .catch(() => fail(`${how} leaves the 物品 help note open`));
    await sleep(300);
    if (!(await shown("page_items").isVisible())) fail(`${how} on the 物品 help note closes its page too`);
  }
  await button("tab_shop").click();
  await shown("page_shop").waitFor({ timeout: 5000 });
  await closeAllPanels();
  await button("potion_shop").click();
  await shown("potion_shop_panel").waitFor({ timeout: 5000 });
  await page.getByLabel("血瓶数量").focus();
  await page.keyboard.press("Escape");
  await sleep(500);
  if (!(await shown("potion_shop_panel").count())) fail("Esc in the potion count field closes the potion shop");
  await page.getByLabel("血瓶数量").blur();
  await page.keyboard.press("Escape");
  await shown("potion_shop_panel")
    .waitFor({ state: "detached", timeout: 5000 })
    .catch(() => fail("Esc leaves the potion shop open"));
  await button("tab_battle").click();

  // Typing reaches the scene's field, on the activity page.
  await button("tab_activities").click();
  await shown("page_activities").waitFor({ timeout: 5000 });
  await closeAllPanels();
  const nameInput = page.getByLabel("新名字");
  await nameInput.fill("李逍遥");
  await nameInput.press("Enter");
  for (let i = 0; ; i++) {
    if (findNode(await sceneNow(), "name_input").input === "李逍遥") break;
    if (i > 50) fail("the typed name never reached the scene");
    await sleep(100);
  }
  // The rename button answers with a toast.
  await button("rename").click();
  await page.locator(".toasts").getByText("改名成功.").first().waitFor({ timeout: 5000 });
  await page
    .locator("#spoken")
    .getByText("改名成功.")
    .first()
    .waitFor({ state: "attached", timeout: 3000 })
    .catch(() => fail("a screen reader does not hear the rename toast"));
  // A toast of a long text (a link of 200 characters) wraps and shows all of it within the screen.
  const toast = await page.evaluate(async () => {
    const { show } = await import("/app.js");
    const { nodes } = await import("/scene.js");
    const message = Array.from(document.querySelectorAll(".toasts .n")).find((el) => el.textContent === "改名成功.");
    const entry = message && nodes.get(Number(message.dataset.id));
    if (!entry) return null;
    const long = "请打开 https://xianlu.example/" + "abcdefghij".repeat(17);
    show({ full: false, nodes: [{ ...entry.data, text: long }], gone: [] });
    const shown = message.querySelector(".text > span:last-child");
    const r = shown.getBoundingClientRect(),
      c = document.getElementById("canvas").getBoundingClientRect();
    return {
      whole: shown.textContent === long,
      lines: Math.round(r.height / parseFloat(getComputedStyle(shown).lineHeight)),
      inside: r.left >= c.left - 1 && r.right <= c.right + 1 && r.top >= c.top - 1 && r.bottom <= c.bottom + 1,
    };
  });
  if (!toast) fail("the rename toast is not on show");
  if (!toast.whole || !toast.inside || toast.lines < 3)
    fail(
      `a long toast shows ${toast.whole ? "its whole text" : "part of its text"} in ${toast.lines} lines, ` +
        `${toast.inside ? "inside" : "outside"} the screen`,
    );
  await shoot("activities-desktop");
  // The daily sign-in pays once.
  await button("sign_in").click();
  await page
    .getByText(/签到成功/)
    .first()
    .waitFor({ timeout: 5000 });
  await closeAllPanels();
  // Enter in a count presses its button: three potions bought with the sign-in's gold (a battle may use
  // one meanwhile).
  const potions = async () => Number(findNode(await sceneNow(), "potion_count").text);
  await button("tab_shop").click();
  await shown("page_shop").waitFor({ timeout: 5000 });
  await closeAllPanels();
  await button("potion_shop").click();
  await shown("potion_shop_panel").waitFor({ timeout: 5000 });
  const potionsBefore = await potions();
  await page.getByLabel("血瓶数量").fill("3");
  await page.getByLabel("血瓶数量").press("Enter");
  const potionsAfter = await until(potions, (n) => n >= potionsBefore + 2, 5000);
  if (potionsAfter < potionsBefore + 2)
    fail(`Enter in the potion count left ${potionsAfter} potions, from ${potionsBefore}`);
  await closeAllPanels();
  await button("tab_battle").click();

  // One step up the map, and a battle of the crystal mine.
  await button("go_up").click();
  await page.getByText("当前坐标:[0,1]").waitFor({ timeout: 5000 });
  await button("mine_open").click();
  await button("mine_fight").click();
  await page
    .getByText(/晶矿第1层/)
    .first()
    .waitFor({ timeout: 10000 });
  const healthLine = async () => findNode(findNode(await sceneNow(), "enemy_health"), "health_line").text;
  const before = await healthLine();
  for (let i = 0; ; i++) {
    if ((await healthLine()) !== before) break;
    if (i > 100) fail(`the enemy's health stayed at ${before}`);
    await sleep(100);
  }
  for (const size of sizes) {
    await resize(size);
    await checkGlance(`the mine battle at ${size.name} size`, size);
    await shoot(`battle-${size.name}`);
  }

  // A page opened without the token says what to open instead.
  const stranger = await browser.newPage({ viewport: sizes[0] });
  await stranger.goto(url.origin + "/");
  await stranger
    .locator('#notice[data-kind="token"]')
    .getByText(/终端里显示的地址/)
    .waitFor({ timeout: 5000 });
  await stranger.close();

  // Ctrl-C saves and quits, and the open page says at once that the game has ended;
  // the save holds the new name and the sign-in.
  run.game.kill("SIGINT");
  await page
    .locator('#notice[data-kind="ended"]')
    .getByText(/游戏已经结束/)
    .waitFor({ timeout: 5000 });
  await shoot("ended-phone");
  const { code } = await run.exited;
  if (code !== 0) fail(`xianlu exited with ${code} after SIGINT`);
  const saved = readSave(dataDir);
  if (saved.juse.name !== "李逍遥") fail("the save does not hold the new name");
  if (saved.qiandao_Cs !== "1") fail(`the save holds ${saved.qiandao_Cs} sign-ins, not 1`);
  if (saved.juse.teshenma.length !== 8) fail(`the first-start notice made the player code "${saved.juse.teshenma}"`);

  // A panel that only its button closes stays through a tap beside it and Esc: the fishing pond of a
  // player past level 80, in the same save. Then the longest name lines the game makes: the player's
  // five-character name at the top level, and an elite (elite time runs) guard of the mine's last floor;
  // the player's gear (with what the level gives) just matches the guard's defence and just holds its
  // attack, so that the battle stands still while it is measured.
  Object.assign(saved, { jingkuang_cs: "2999", jy_time: "10800" });
  Object.assign(saved.juse, { level: "201", name: "欧阳逍遥子" });
  saved.zhuangbei.zb_sz = [
    {
      lh_level: "0",
      level: "0",
      pz: "0",
      hp: "100000000",
      atk: String(540000 - 18 * 201),
      def: String(1620000 - 6 * 201),
      sudu: "0",
      shiyong: "1",
      sty: "0",
      qianghua: "0",
      suo: "0",
      texiao: [],
    },
  ];
  writeSave(dataDir, saved);
  const later = startGame(binary, dataDir);
  try {
    await page.goto(await later.address);
    await button("fish_pond_open").click({ timeout: 10000 });
    await shown("fish_pond_panel").waitFor({ timeout: 5000 });
    for (const how of ["backdrop", "Esc"]) {
      if (how === "backdrop") await tapBackdrop(page);
      else await page.keyboard.press("Escape");
      await sleep(500);
      if (!(await shown("fish_pond_panel").count()))
        fail(`${how} closes the fishing pond, which only its button closes`);
    }
    await button("fish_pond_close").click();
    await shown("fish_pond_panel").waitFor({ state: "detached", timeout: 5000 });

    await button("mine_open").click();
    await button("mine_fight").click();
    for (const line of ["欧阳逍遥子 Lv:201", "晶矿第2999层*精英 Lv:89970"])
      await page.getByText(line).waitFor({ timeout: 10000 });
    for (const size of [
      { name: "360 px phone", width: 360, height: 780 },
      sizes[0],
      { name: "430 px phone", width: 430, height: 932 },
      sizes[1],
    ]) {
      await resize(size);
      await checkGlance(`the longest name lines at ${size.name} size`, size);
      const cut = (await textSizes(page, 0)).cut.filter((c) => c.startsWith("name_line"));
      if (cut.length) fail(`the longest name lines at ${size.name} size: ${cut.join("; ")}`);
      await shoot(`longest-names-${size.width}`);
    }

    // The restore puts the sign-in's backup in place, and its toast names where the save it
    // replaced (this level 201) is kept.
    await button("tab_activities").click();
    await shown("page_activities").waitFor({ timeout: 5000 });
    await closeAllPanels();
    await button("restore_backup").click();
    const restored = page
      .locator(".toasts")
      .getByText(/^已恢复备份存档;原存档保存为 cundang\.json\.before-restore-\d+$/);
    await restored
      .waitFor({ timeout: 5000 })
      .catch(() => fail("the restore's toast does not say where the replaced save is kept"));
    const keptAs = (await restored.textContent()).split(" ").pop();
    if (readSave(dataDir, keptAs).juse.level !== "201")
      fail(`${keptAs}, named by the restore's toast, does not hold the replaced save`);
    await shoot("restored-desktop");
  } finally {
    later.game.kill("SIGINT");
    await later.exited;
  }
  const [atEnd, backup] = [readSave(dataDir), readSave(dataDir, "cundang2.json")];
  if (atEnd.juse.level !== backup.juse.level || atEnd.juse.name !== backup.juse.name)
    fail(`the game ended on ${atEnd.juse.name} Lv:${atEnd.juse.level}, not on the restored backup`);
  if (errors.length) fail(`the page threw: ${errors.join("; ")}`);

  // A late game on a phone in the hand (390 x 844, touch): a full bag, and every
  // count in the millions. The canvas fills the phone; each page reads at a
  // glance; a field with the focus keeps the screen still when the on-screen
  // keyboard shrinks the window, and the screen takes the window's shape again
  // once the field is left.
  const lateDir = mkdtempSync(join(tmpdir(), "xianlu-e2e-late-"));
  writeSave(lateDir, lateGame(saved));
  const late = startGame(binary, lateDir);
  const windowFigures = [];
  try {
    const phone = await browser.newContext({ viewport: sizes[0], hasTouch: true, isMobile: true });
    const hand = await phone.newPage();
    hand.on("pageerror", (e) => errors.push(e.message));
    await hand.goto(await late.address);
    const tapOn = (name) => hand.locator(`.n[data-name="${name}"] > button`).tap();
    const closeNotes = () => closePanels(hand, (why) => fail(`late game: ${why}`), { touch: true });
    await hand.locator('.n[data-name="health_line"]').first().waitFor({ timeout: 10000 });
    await closeNotes();
    await checkShape("late game on a phone", sizes[0], hand);
    const menu = await hand.evaluate(() => [
      document.querySelector('.n[data-name="bottom_menu"]').getBoundingClientRect().bottom,
      document.getElementById("canvas").getBoundingClientRect().bottom,
    ]);
    if (Math.abs(menu[0] - menu[1]) > 1)
      fail(`late game: the bottom menu ends at ${menu[0]}, the canvas at ${menu[1]}`);
    await checkGlance("late game on a phone", sizes[0], hand);
    const latePages = {
      tab_equipment: "page_equipment",
      tab_items: "page_items",
      tab_pets: "page_pets",
      tab_mine: "page_mine",
      tab_shop: "page_shop",
      tab_activities: "page_activities",
    };
    for (const [tab, pageName] of Object.entries(latePages)) {
      await tapOn(tab);
      await hand.locator(`.n[data-name="${pageName}"]`).waitFor({ timeout: 5000 });
      await closeNotes();
      await hand
        .waitForFunction(() => !document.getAnimations().some((a) => a instanceof CSSTransition), null, {
          timeout: 3000,
        })
        .catch(() => {});
      await checkGlance(`late game, ${pageName} on a phone`, sizes[0], hand);
      // A count opens the phone's number pad; a name its whole keyboard.
      if (pageName === "page_shop" || pageName === "page_activities") {
        const modes = await hand.evaluate(() =>
          ["elite_seconds_input", "name_input"].map((n) => {
            const input = document.querySelector(`.n[data-name="${n}"] input`);
            return input ? input.inputMode : null;
          }),
        );
        const want = pageName === "page_shop" ? modes[0] === "numeric" : modes[1] === "";
        if (!want) fail(`late game, ${pageName}: the fields' input modes are ${JSON.stringify(modes)}`);
      }
      await hand.screenshot({ path: join(shots, `late-${pageName}-phone.png`) });
    }
    // On the narrowest phones: the bag tiles' marks lie clear of their icons, and the item detail's
    // captions keep their words whole (a break only after a "/" or a space) and show all of themselves.
    for (const width of [360, 390]) {
      await hand.setViewportSize({ width, height: sizes[0].height });
      await tapOn("tab_equipment");
      await hand.locator('.n[data-name="page_equipment"]').waitFor({ timeout: 5000 });
      await closeNotes();
      await hand
        .waitForFunction(() => !document.getAnimations().some((a) => a instanceof CSSTransition), null, {
          timeout: 3000,
        })
        .catch(() => {});
      const covered = await hand.evaluate(() => {
        const out = [];
        const tiles = document.querySelectorAll('.n[data-name="equipment_bag"] > .n[data-name="equipment_entry"]');
        for (const tile of Array.from(tiles).slice(0, 30)) {
          const icon = tile.querySelector(':scope > .n[data-name="equipment_entry_icon"] > .pic');
          if (!icon) continue;
          const i = icon.getBoundingClientRect();
          for (const mark of tile.querySelectorAll(":scope > .n > .text > span:last-child")) {
            if (!mark.textContent.trim()) continue;
            const m = mark.getBoundingClientRect();
            const w = Math.min(i.right, m.right) - Math.max(i.left, m.left),
              h = Math.min(i.bottom, m.bottom) - Math.max(i.top, m.top);
            if (w > 0.5 && h > 0.5) out.push(`"${mark.textContent}" ${w.toFixed(1)}x${h.toFixed(1)} px`);
          }
        }
        return { tiles: tiles.length, out };
      });
      if (covered.tiles < 30) fail(`late game at ${width} px: the bag shows ${covered.tiles} tiles`);
      if (covered.out.length)
        fail(`late game at ${width} px: bag marks over their icons: ${covered.out.slice(0, 6).join("; ")}`);
      // A screen reader names each tile by its item, with the marks the tile shows.
      const tileNames = await hand.evaluate(() =>
        Array.from(
          document.querySelectorAll('.n[data-name="equipment_bag"] > .n[data-name="equipment_entry"]'),
          (tile) => ({
            name: tile.querySelector(":scope > button").getAttribute("aria-label") || "",
            marks: Array.from(tile.querySelectorAll(":scope > .n > .text"), (t) => t.textContent.trim()).filter(
              Boolean,
            ),
          }),
        ).slice(0, 30),
      );
      for (const t of tileNames) {
        const m = /^(\S+) \+(\d+)( 已穿戴)?( 已锁定)?$/.exec(t.name);
        if (
          !m ||
          m[1] === "装备" ||
          !t.marks.includes(`+${m[2]}`) ||
          !!m[3] !== t.marks.includes("穿") ||
          !!m[4] !== t.marks.includes("锁")
        )
          fail(`late game: a bag tile showing ${t.marks.join(" ")} is named "${t.name}"`);
      }
      await hand.locator('.n[data-name="equipment_bag"] > .n[data-name="equipment_entry"] > button').first().tap();
      await hand.locator('#overlays > .backdrop[data-name="equipment_detail"]').waitFor({ timeout: 5000 });
      await hand
        .waitForFunction(() => !document.getAnimations().some((a) => a instanceof CSSTransition), null, {
          timeout: 3000,
        })
        .catch(() => {});
      const captions = await hand.evaluate(() => {
        const out = [];
        let seen = 0;
        for (const cap of document.querySelectorAll('.backdrop[data-name="equipment_detail"] button > .cap')) {
          const text = cap.textContent;
          if (!text.trim() || !cap.getClientRects().length) continue;
          seen += 1;
          const b = cap.parentElement;
          if (b.scrollWidth > b.clientWidth + 1 || b.scrollHeight > b.clientHeight + 1)
            out.push(`"${text}" cut: ${b.scrollWidth}x${b.scrollHeight} in ${b.clientWidth}x${b.clientHeight}`);
          // Where each character's line starts, from the boxes the browser drew it in.
          const chars = [];
          const walker = document.createTreeWalker(cap, NodeFilter.SHOW_TEXT);
          for (let t; (t = walker.nextNode());)
            for (let k = 0; k < t.length; k++) {
              const r = document.createRange();
              r.setStart(t, k);
              r.setEnd(t, k + 1);
              const box = r.getClientRects()[0];
              if (box) chars.push({ ch: t.data[k], top: box.top, h: box.height });
            }
          for (let k = 1; k < chars.length; k++)
            if (chars[k].top - chars[k - 1].top > chars[k].h / 2 && !/[/\s]/.test(chars[k - 1].ch))
              out.push(`"${text}" breaks after "${chars[k - 1].ch}"`);
        }
        return { seen, out };
      });
      if (captions.seen < 4) fail(`late game at ${width} px: the item detail shows ${captions.seen} captions`);
      const title = await hand.locator('.n[data-name="equipment_title"]').textContent();
      if (!title.startsWith(tileNames[0].name.split(" ")[0]))
        fail(`late game: the first bag tile is named "${tileNames[0].name}", its detail says "${title}"`);
      if (captions.out.length) fail(`late game at ${width} px, the item detail: ${captions.out.join("; ")}`);
      await hand.screenshot({ path: join(shots, `late-equipment_detail-${width}.png`) });
      await closeNotes();
    }
    await hand.setViewportSize(sizes[0]);
    await tapOn("tab_activities");
    await hand.locator('.n[data-name="page_activities"]').waitFor({ timeout: 5000 });
    await closeNotes();
    const before = await canvasBox(hand);
    const field = hand.getByLabel("新名字");
    await field.tap();
    await hand.setViewportSize({ width: sizes[0].width, height: 460 });
    await hand.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
    const typing = await canvasBox(hand);
    const focused = await hand.evaluate(() => document.activeElement && document.activeElement.tagName);
    if (typing.height !== before.height || typing.transform !== before.transform)
      fail(
        `late game: the screen changed its shape while a field (${focused}) had the focus ` +
          `(${typing.height} from ${before.height})`,
      );
    await field.blur();
    await hand
      .waitForFunction((h) => document.getElementById("canvas").getBoundingClientRect().height !== h, before.height, {
        timeout: 3000,
      })
      .catch(() => fail("late game: the screen kept the keyboard's shape after the field"));
    await hand.setViewportSize(sizes[0]);
    // The same late game in short windows, and the hit areas of its controls on phones.
    windowFigures.push(...(await checkShortWindows(browser, await late.address, shots, fail)));
    windowFigures.push(...(await checkHitAreas(browser, await late.address, shots, fail)));
  } finally {
    late.game.kill("SIGINT");
    await late.exited;
    rmSync(lateDir, { recursive: true, force: true });
  }
  if (errors.length) fail(`the page threw: ${errors.join("; ")}`);
  const lowest = contrast.reduce((a, b) => (a.ratio < b.ratio ? a : b));
  console.log(
    `e2e: figures: ${(heightUsed * 100).toFixed(1)} % of a 390 x 844 phone's height used, ` +
      `smallest text on the phone ${smallestText.toFixed(1)} px, lowest text contrast ${lowest.ratio.toFixed(2)} ` +
      `(${lowest.text} on ${lowest.ground}); ${tabsLeft} of ${tabsPressed} Tabs left an open panel, ` +
      `focus ring ${thinnestRing} px at ${lowestRing.toFixed(2)}:1 or more, ${keyStopsSeen} key stops on the menus' pages, none without a box; ` +
      `${listened.inTen} announcements in 10 s on the main screen`,
  );
  console.log(`e2e: figures: ${windowFigures.join("; ")}`);
  console.log(
    "e2e: PASS (screen fits at phone and desktop size, pictures, 20 held clicks, every bottom-menu page " +
      "and its panels, typing, toast, sign-in, travel, mine battle, no-token and ended notices, save on exit, " +
      "a restore whose toast names the kept save; " +
      "health lines over their bars, text of 10 px and more on a phone, the phone's height filled, long toasts, " +
      "a late game on a touch phone; the keyboard held by panels, focus rings, one current tab, bag marks clear " +
      "of their icons and whole captions at 360 and 390 px; screenshots in build/screens/)",
  );
} catch (e) {
  if (!process.exitCode) console.error(`e2e: FAIL ${e.message}`);
  console.error(logTail(dataDir, run.log()));
  process.exitCode = 1;
} finally {
  if (browser) await browser.close();
  if (run.game.exitCode === null) run.game.kill("SIGKILL");
  rmSync(dataDir, { recursive: true, force: true });
}
