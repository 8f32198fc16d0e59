// Figures of the page: the game's CPU share for 10 s without and with one page
// open, the time from a tap to the page showing its effect over 50 taps, and
// how soon the page and the process know that the game was quit.
//   node tests/e2e/measure.mjs [path/to/xianlu]
// Goals on this machine: under 5% of a core with a page open, p95 tap to
// update under 100 ms, the process gone within 1 s of the quit.
import { mkdtempSync, mkdirSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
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
  await page.goto(address);
  const welcome = page.getByRole("button", { name: /欢迎来到仙路/ });
  await welcome.click();
  await welcome.waitFor({ state: "detached" });
  await sleep(1000);
  const open = await cpuShare(10);

  // A tap opens the equipment page, the next one goes back to the battle; each
  // is timed from the click to the frame that shows the page's change.
  const taps = [];
  for (let i = 0; i < 50; i++) {
    const [button, appears] = i % 2 === 0 ? ["tab_equipment", true] : ["tab_battle", false];
    taps.push(await page.evaluate(([button, appears]) => new Promise((done) => {
      const shows = () => !!document.querySelector('[data-name="page_equipment"]') === appears;
      const t0 = performance.now();
      const seen = () => requestAnimationFrame(() => done(performance.now() - t0));
      const watch = new MutationObserver(() => {
        if (shows()) { watch.disconnect(); seen(); }
      });
      watch.observe(document.getElementById("canvas"), { childList: true, subtree: true });
      document.querySelector(`[data-name="${button}"] > button`).click();
    }), [button, appears]));
    await sleep(150);
  }
  const order = [...taps];
  taps.sort((a, b) => a - b);

  // The quit button: the page says the game has ended, the process exits.
  // (by SIGTERM when the quit button is not on the screen that is open).
  const quitAt = performance.now();
  const byButton = await page.evaluate(() => {
    const quit = document.querySelector('[data-name="b55"] > button');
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
    tap_to_update_ms: { median: percentile(taps, 0.5), p95: percentile(taps, 0.95), max: taps[taps.length - 1] },
    quit_by: byButton ? "button" : "SIGTERM",
    quit_to_notice_ms: noticeAfter,
    quit_to_exit_ms: exitAfter,
    exit_code: code,
    taps_ms: order.map((t) => Math.round(t)),
  };
  mkdirSync(join(repo, "build"), { recursive: true });
  writeFileSync(join(repo, "build/page-figures.json"), JSON.stringify(figures, null, 2));
  const pct = (f) => `${(f * 100).toFixed(1)}%`;
  const ms = (f) => `${f.toFixed(0)} ms`;
  console.log(`page figures: CPU ${pct(idle)} of a core without a page, ${pct(open)} with one page; ` +
    `tap to update median ${ms(figures.tap_to_update_ms.median)}, p95 ${ms(figures.tap_to_update_ms.p95)}, ` +
    `max ${ms(figures.tap_to_update_ms.max)} over 50 taps; quit (${figures.quit_by}) to notice ${ms(noticeAfter)}, ` +
    `quit to exit ${ms(exitAfter)} (status ${code})`);
  const misses = [];
  if (open >= 0.05) misses.push("CPU with a page at or over 5%");
  if (figures.tap_to_update_ms.p95 >= 100) misses.push("p95 tap to update at or over 100 ms");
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
