// Figures of the page: the game's CPU share for 10 s without and with one page
// open, the time from a tap to the page showing its effect (50 small taps and
// 50 bottom-menu page switches, each split into where its time goes), and how
// soon the page and the process know that the game was quit.
//   node tests/e2e/measure.mjs [path/to/xianlu]
// Goals on a quiet machine: under 5% of a core with a page open, p95 of a tap
// under 40 ms and of a page switch under 50 ms, no page switch over 80 ms and
// no tap over 100 ms, the equipment page's patch under 10 ms, the process gone
// within 1 s of the quit. A tap whose change never shows fails the run.
import { mkdtempSync, mkdirSync, rmSync, writeFileSync } from "node:fs";
import { loadavg, tmpdir } from "node:os";
import { join, resolve } from "node:path";
import { cpuSeconds, launchBrowser, repo, sleep, startGame } from "./support.mjs";

const binary = resolve(process.argv[2] || join(repo, "build/debug/xianlu"));
const dataDir = mkdtempSync(join(tmpdir(), "xianlu-measure-"));
const run = startGame(binary, dataDir);
let browser;

async function cpuShare(seconds) {
  const before = cpuSeconds(run.game.pid);
  const t0 = performance.now();
  await sleep(seconds * 1000);
  return (cpuSeconds(run.game.pid) - before) / ((performance.now() - t0) / 1000);
}

const percentile = (sorted, p) => sorted[Math.min(sorted.length - 1, Math.floor(p * sorted.length))];

try {
  const address = await run.address;
  await sleep(3000);
  const idle = await cpuShare(10);

  browser = await launchBrowser();
  const page = await browser.newPage({ viewport: { width: 390, height: 844 } });
  page.on("crash", () => console.error("measure: the page crashed"));
  page.on("pageerror", (e) => console.error(`measure: the page threw ${e.message}`));
  await page.goto(address);
  const welcome = page.getByRole("button", { name: /欢迎来到仙路/ });
  await welcome.click();
  await welcome.waitFor({ state: "detached" });
  await sleep(1000);
  const open = await cpuShare(10);

  // Where a tap's time goes, watched from inside the page: the tap's own request (it waits for the
  // game's next step, runs there and comes back), the poll answer that carries the change, the page
  // patching its nodes (a "patch" measure the page leaves in its performance timeline), and the
  // browser's style, layout and paint up to the frame after that.
  await page.evaluate(() => {
    const m = (globalThis.measured = { applies: [], taps: [], scenes: [] });
    const patches = new PerformanceObserver((list) => m.patched(list.getEntries()));
    m.patched = (entries) => {
      for (const e of entries)
        if (e.name === "patch") m.applies.push({ start: e.startTime, end: e.startTime + e.duration, nodes: e.detail });
    };
    // The observer hears of a patch a little later; a tap's figures take the ones not yet heard of.
    m.collect = () => m.patched(patches.takeRecords());
    patches.observe({ type: "measure" });
    const fetchNow = globalThis.fetch;
    globalThis.fetch = async (url, options) => {
      const start = performance.now();
      const res = await fetchNow(url, options);
      (String(url).startsWith("/api/tap") ? m.taps : m.scenes).push({ start, end: performance.now() });
      return res;
    };
  });
  // The poll in flight when the watch began is not watched: the first tap waits until one that is has
  // come back, so that its change cannot come on an answer the figures never saw asked for.
  await page.waitForFunction(() => globalThis.measured.scenes.length > 0, null, { timeout: 10000 });
  // One tap on a button, timed from the click to the frame that shows `shows()` true, painted.
  const timeTap = (button, selector, appears) =>
    page.evaluate(
      ([button, selector, appears]) =>
        new Promise((done, fail) => {
          const m = globalThis.measured;
          // A tap whose change never shows is a fault of the page, told instead of waited for.
          const lost = setTimeout(() => fail(new Error(`a tap on ${button} never showed its change`)), 10000);
          // On show: in the page and drawn (a page out of sight may stay in the document, kept unseen).
          const shows = () => {
            const el = document.querySelector(selector);
            return (!!el && el.checkVisibility({ visibilityProperty: true })) === appears;
          };
          const t0 = performance.now();
          const seen = () => {
            const changed = performance.now();
            requestAnimationFrame(() => {
              const frame = performance.now();
              // A message posted in the frame's callback is handled once the frame is painted.
              const channel = new MessageChannel();
              channel.port1.onmessage = () => {
                clearTimeout(lost);
                const painted = performance.now();
                m.collect();
                const apply = m.applies.filter((a) => a.end <= changed + 0.5).pop();
                const tap = m.taps.find((t) => t.start >= t0);
                const scene = apply && m.scenes.filter((s) => s.end <= apply.start + 0.5).pop();
                if (!apply || !scene)
                  return fail(new Error(`a tap on ${button} showed its change with no patch or answer before it`));
                done({
                  total: painted - t0,
                  frame: frame - t0,
                  tap_request: tap ? tap.end - t0 : null,
                  answer_in: scene.end - t0,
                  patch: apply.end - apply.start,
                  nodes: apply.nodes,
                  to_paint: painted - apply.end,
                });
              };
              channel.port2.postMessage(0);
            });
          };
          const watch = new MutationObserver(() => {
            if (shows()) {
              watch.disconnect();
              seen();
            }
          });
          watch.observe(document.getElementById("canvas"), {
            childList: true,
            subtree: true,
            attributes: true,
            attributeFilter: ["class"],
          });
          document.querySelector(`[data-name="${button}"] > button`).click();
        }),
      [button, selector, appears],
    );

  // Page switches: the bottom menu's five pages in turn, ten rounds, the first opening of the
  // 750-node equipment page among them.
  const tabs = [
    ["tab_equipment", "page_equipment"],
    ["tab_pets", "page_pets"],
    ["tab_mine", "page_mine"],
    ["tab_shop", "page_shop"],
    ["tab_battle", "page_equipment"],
  ];
  const switches = [];
  for (let i = 0; i < 50; i++) {
    const [tab, shown] = tabs[i % tabs.length];
    const last = tab === "tab_battle";
    switches.push({ ...(await timeTap(tab, `[data-name="${shown}"]`, !last)), page: last ? "page_battle" : shown });
    await sleep(150);
  }
  // Taps with a small change: the attribute sheet opens, and closes on a tap on itself.
  const taps = [];
  for (let i = 0; i < 50; i++) {
    const opens = i % 2 === 0;
    taps.push(
      await timeTap(
        opens ? "player_stats" : "attributes_panel",
        '#overlays > .backdrop[data-name="attributes_panel"]',
        opens,
      ),
    );
    await sleep(150);
  }
  const summary = (series) => {
    const pick = (key) =>
      series
        .map((t) => t[key])
        .filter((v) => v !== null)
        .sort((a, b) => a - b);
    const out = {};
    for (const key of ["total", "frame", "tap_request", "answer_in", "patch", "to_paint"]) {
      const sorted = pick(key);
      out[key] = { median: percentile(sorted, 0.5), p95: percentile(sorted, 0.95), max: sorted[sorted.length - 1] };
    }
    const slowest = series.reduce((a, b) => (b.total > a.total ? b : a));
    out.slowest = Object.fromEntries(
      Object.entries(slowest).map(([k, v]) => [k, typeof v === "number" ? Math.round(v * 10) / 10 : v]),
    );
    return out;
  };
  const round = (series) => series.map((t) => Math.round(t.total));
  // Each page's switches: the slowest, and its patch's slowest (the equipment page's has a goal).
  const byPage = {};
  for (const t of switches) {
    const p = (byPage[t.page] ||= { max: 0, patch_max: 0, to_paint_max: 0 });
    p.max = Math.max(p.max, t.total);
    p.patch_max = Math.max(p.patch_max, t.patch);
    p.to_paint_max = Math.max(p.to_paint_max, t.to_paint);
  }

  // The quit button: the page says the game has ended, the process exits.
  // (by SIGTERM when the quit button is not on the screen that is open).
  const quitAt = performance.now();
  const byButton = await page.evaluate(() => {
    const quit = document.querySelector('[data-name="quit"] > button');
    if (quit) quit.click();
    return !!quit;
  });
  if (!byButton) run.game.kill("SIGTERM");
  await page.locator('#notice[data-kind="ended"]').waitFor({ timeout: 10000 });
  const noticeAfter = performance.now() - quitAt;
  const { code, at } = await run.exited;
  const exitAfter = at - quitAt;

  const figures = {
    binary,
    cpu_no_page: idle,
    cpu_one_page: open,
    tap_ms: summary(taps),
    page_switch_ms: summary(switches),
    quit_by: byButton ? "button" : "SIGTERM",
    quit_to_notice_ms: noticeAfter,
    quit_to_exit_ms: exitAfter,
    page_switch_by_page_ms: byPage,
    exit_code: code,
    taps_ms: round(taps),
    page_switches_ms: round(switches),
  };
  mkdirSync(join(repo, "build"), { recursive: true });
  writeFileSync(join(repo, "build/page-figures.json"), JSON.stringify(figures, null, 2));
  const pct = (f) => `${(f * 100).toFixed(1)}%`;
  const ms = (f) => `${f.toFixed(0)} ms`;
  const split = (f) =>
    `median ${ms(f.total.median)}, p95 ${ms(f.total.p95)}, max ${ms(f.total.max)}; ` +
    `split at the median: tap request ${ms(f.tap_request.median)}, answer in ${ms(f.answer_in.median)}, ` +
    `patch ${ms(f.patch.median)}, to paint ${ms(f.to_paint.median)}; slowest: ${JSON.stringify(f.slowest)}`;
  console.log(
    `page figures: CPU ${pct(idle)} of a core without a page, ${pct(open)} with one page; ` +
      `quit (${figures.quit_by}) to notice ${ms(noticeAfter)}, quit to exit ${ms(exitAfter)} (status ${code})`,
  );
  console.log(`page figures: tap to painted change (50 taps) ${split(figures.tap_ms)}`);
  console.log(`page figures: page switch to painted page (50 switches) ${split(figures.page_switch_ms)}`);
  console.log(
    `page figures: by page, slowest switch / patch / to paint: ${Object.entries(byPage)
      .map(([p, f]) => `${p} ${ms(f.max)} / ${ms(f.patch_max)} / ${ms(f.to_paint_max)}`)
      .join(", ")}; load average ${loadavg()
      .map((l) => l.toFixed(2))
      .join(" ")}`,
  );
  const misses = [];
  if (open >= 0.05) misses.push("CPU with a page at or over 5%");
  if (figures.tap_ms.total.p95 >= 40) misses.push("p95 tap over 40 ms");
  if (figures.page_switch_ms.total.p95 >= 50) misses.push("p95 page switch over 50 ms");
  if (figures.page_switch_ms.total.max > 80) misses.push("a page switch over 80 ms");
  if (figures.tap_ms.total.max > 100) misses.push("a tap over 100 ms");
  if (byPage.page_equipment && byPage.page_equipment.patch_max >= 10)
    misses.push("the equipment page's patch over 10 ms");
  if (exitAfter >= 1000) misses.push("exit 1 s or more after the quit");
  if (misses.length) console.log(`page figures: goals missed: ${misses.join("; ")}`);
} catch (e) {
  console.error(`measure: FAIL ${e.message}\n${run.log()}`);
  process.exitCode = 1;
} finally {
  if (browser) await browser.close();
  if (run.game.exitCode === null) run.game.kill("SIGKILL");
  rmSync(dataDir, { recursive: true, force: true });
}
