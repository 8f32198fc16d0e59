// The page in windows of every shape, for the browser walk: a short window (a
// phone turned sideways, a desktop zoomed to 200 %) keeps every word whole and
// scrolls to the bottom menu; on phones every control has a hit area a thumb
// can find, and no two hit areas overlap.
import { join } from "node:path";
import { closePanels, findNode, noPageShown, treeOf } from "./support.mjs";

const pages = [
  ["tab_battle", null],
  ["tab_equipment", "page_equipment"],
  ["tab_pets", "page_pets"],
  ["tab_mine", "page_mine"],
  ["tab_shop", "page_shop"],
  ["tab_items", "page_items"],
  ["tab_activities", "page_activities"],
];

// Texts whose words are more than their box holds: wider than it, or a line more than it holds (a
// line's leading may pass the edge; the message log lets its oldest lines go); and the smallest font.
const cutTexts = (p) =>
  p.evaluate(() => {
    const canvas = document.getElementById("canvas");
    const scale = canvas.getBoundingClientRect().width / canvas.offsetWidth;
    const cut = [];
    let smallest = Infinity;
    for (const el of canvas.querySelectorAll(".n > .text")) {
      const name = el.parentNode.dataset.name;
      if (!el.textContent.trim() || !el.getClientRects().length || !el.checkVisibility()) continue;
      const line = parseFloat(getComputedStyle(el).fontSize);
      smallest = Math.min(smallest, line * scale);
      if (name === "message_log") continue;
      if (el.scrollWidth > el.clientWidth + 1 || el.scrollHeight > el.clientHeight + line / 2)
        cut.push(
          `${name} "${el.textContent.trim().slice(0, 12)}" ${el.scrollWidth}x${el.scrollHeight} in ${el.clientWidth}x${el.clientHeight}`,
        );
    }
    return { cut, smallest, scale };
  });

// What a text node shows of its words: its words, and whether they stand on one line inside its box.
const shownText = (p, name) =>
  p.evaluate((name) => {
    const el = document.querySelector(`.n[data-name="${name}"] > .text`);
    if (!el) return null;
    const words = el.lastChild;
    const box = el.getBoundingClientRect();
    const lines = Array.from(words.getClientRects());
    return {
      text: words.textContent,
      lines: new Set(lines.map((r) => Math.round(r.top))).size,
      inside: lines.every(
        (r) => r.left >= box.left - 1 && r.right <= box.right + 1 && r.top >= box.top - 1 && r.bottom <= box.bottom + 1,
      ),
    };
  }, name);

// Every control in sight outside the panels, with its hit area: the box of its button, grown by its
// node's hit margin where it has one; and whether the browser finds that control at the area's
// middle and at the middle of each edge (a rounded corner may pass a tap on), so that nothing else
// lies over it.
const hitAreas = (p) =>
  p.evaluate(() => {
    const out = [];
    const canvas = document.getElementById("canvas").getBoundingClientRect();
    const inView = (r) =>
      r.left >= Math.max(0, canvas.left) - 0.5 &&
      r.right <= Math.min(innerWidth, canvas.right) + 0.5 &&
      r.top >= Math.max(0, canvas.top) - 0.5 &&
      r.bottom <= Math.min(innerHeight, canvas.bottom) + 0.5;
    for (const b of document.querySelectorAll("#canvas .n > button")) {
      if (b.disabled || b.closest("#overlays") || !b.checkVisibility()) continue;
      const node = b.parentNode;
      const r = b.getBoundingClientRect();
      if (r.width < 1 || r.height < 1 || !inView(r)) continue;
      // A control of a list in sight only where the list shows all of it.
      const list = node.parentNode.closest(".n.scroll");
      if (list) {
        const l = list.getBoundingClientRect();
        if (r.top < l.top - 0.5 || r.bottom > l.bottom + 0.5) continue;
      }
      let area = { left: r.left, top: r.top, right: r.right, bottom: r.bottom };
      const hit = getComputedStyle(node, "::before");
      if (hit.content !== "none" && hit.pointerEvents !== "none") {
        const n = node.getBoundingClientRect();
        const k = n.width / node.offsetWidth;
        const px = (v) => parseFloat(v) * k;
        const grown = {
          left: n.left + px(hit.left),
          top: n.top + px(hit.top),
          right: n.right - px(hit.right),
          bottom: n.bottom - px(hit.bottom),
        };
        area = {
          left: Math.min(area.left, grown.left),
          top: Math.min(area.top, grown.top),
          right: Math.max(area.right, grown.right),
          bottom: Math.max(area.bottom, grown.bottom),
        };
      }
      const x = (area.left + area.right) / 2,
        y = (area.top + area.bottom) / 2;
      const probes = [
        [x, y],
        [area.left + 1, y],
        [area.right - 1, y],
        [x, area.top + 1],
        [x, area.bottom - 1],
      ];
      const finds = ([x, y]) => {
        const at = document.elementFromPoint(x, y);
        return !!at && (at === node || b.contains(at) || at.closest(".n") === node);
      };
      // A control drawn under a page (its face, its controls) is not in sight; one under another's hit area is a fault.
      const over = document.elementFromPoint(x, y);
      const overHit = !!over && over.classList.contains("n") && getComputedStyle(over, "::before").content !== "none";
      if (!finds([x, y]) && !overHit) continue;
      const missed = probes
        .filter(([x, y]) => x >= 0 && y >= 0 && x < innerWidth && y < innerHeight && !finds([x, y]))
        .map(([x, y]) => {
          const at = document.elementFromPoint(x, y);
          return `${Math.round(x)},${Math.round(y)} finds ${at && at.closest(".n") ? at.closest(".n").dataset.name : at && at.tagName}`;
        });
      out.push({ name: node.dataset.name, w: area.right - area.left, h: area.bottom - area.top, area, missed });
    }
    return out;
  });

const overlaps = (areas) => {
  const out = [];
  for (let i = 0; i < areas.length; i++)
    for (let j = i + 1; j < areas.length; j++) {
      const a = areas[i].area,
        b = areas[j].area;
      const w = Math.min(a.right, b.right) - Math.max(a.left, b.left),
        h = Math.min(a.bottom, b.bottom) - Math.max(a.top, b.top);
      if (w > 0.5 && h > 0.5) out.push(`${areas[i].name} and ${areas[j].name} (${w.toFixed(1)}x${h.toFixed(1)} px)`);
    }
  return out;
};

// Opens a game's page in a window of the given shape and closes what it opens at start.
async function openIn(browser, address, viewport, deviceScaleFactor, hasTouch) {
  const context = await browser.newContext({ viewport, deviceScaleFactor, hasTouch, isMobile: hasTouch });
  const page = await context.newPage();
  await page.goto(address);
  await page.locator('.n[data-name="health_line"]').first().waitFor({ timeout: 10000 });
  return page;
}
async function showPage(page, tab, pageName, fail) {
  await closePanels(page, fail);
  if (tab) {
    await page.locator(`.n[data-name="${tab}"] > button`).click();
    if (pageName) await page.locator(`.n[data-name="${pageName}"]`).waitFor({ timeout: 5000 });
    else await noPageShown(page);
  }
  await closePanels(page, fail);
  // Nodes that moved glide to their new place for a tenth of a second; measure where they end.
  await page
    .waitForFunction(() => !document.getAnimations().some((a) => a instanceof CSSTransition), null, { timeout: 3000 })
    .catch(() => {});
}

// A short window: the canvas keeps the scale at which its texts fit, every text shows its whole words
// at 11 CSS px or more (the head's gold and potions as the game writes them), and the bottom menu, below
// the window's bottom, comes into sight by scrolling. Screenshots at the top and scrolled down.
export async function checkShortWindows(browser, address, shots, fail) {
  const url = new URL(address);
  const sceneNow = async () =>
    treeOf(await (await fetch(`${url.origin}/api/scene?token=${url.searchParams.get("token")}`)).json());
  const figures = [];
  for (const [name, viewport, dsf] of [
    ["844x390", { width: 844, height: 390 }, 1],
    ["640x400@2x", { width: 640, height: 400 }, 2],
    // A phone narrower than the narrowest the canvas is drawn for: the column keeps its width and scrolls sideways too.
    ["320x568", { width: 320, height: 568 }, 2],
  ]) {
    const page = await openIn(browser, address, viewport, dsf, false);
    try {
      for (const [tab, pageName] of pages) {
        await showPage(page, tab, pageName, fail);
        const where = `${pageName || "the battle page"} at ${name}`;
        const texts = await cutTexts(page);
        if (texts.cut.length) fail(`${where}: ${texts.cut.length} texts cut: ${texts.cut.slice(0, 6).join("; ")}`);
        if (texts.smallest < 11 - 0.05) fail(`${where}: a text of ${texts.smallest.toFixed(1)} px`);
        if (!pageName)
          figures.push(`${name}: scale ${texts.scale.toFixed(3)}, smallest text ${texts.smallest.toFixed(1)} px`);
      }
      await showPage(page, "tab_battle", null, fail);
      // Back to the top of the screen, as the page opened.
      await page.evaluate(() =>
        document.querySelector('.n[data-name="stats_panel"]').scrollIntoView({ block: "start" }),
      );
      const scene = await sceneNow();
      for (const text of ["gold_count", "potion_count"]) {
        const want = findNode(scene, text).text;
        const shown = await shownText(page, text);
        if (!shown || shown.text !== want || shown.lines !== 1 || !shown.inside)
          fail(`${text} at ${name} shows ${JSON.stringify(shown)}, the game writes "${want}"`);
      }
      await page.screenshot({ path: join(shots, `short-${name}-top.png`) });
      // The bottom menu lies below the window; a wheel over the head brings it into sight.
      const menuBox = () =>
        page.evaluate(() => {
          const r = document.querySelector('.n[data-name="bottom_menu"]').getBoundingClientRect();
          return { top: r.top, bottom: r.bottom, window: innerHeight };
        });
      const before = await menuBox();
      if (before.top < before.window)
        fail(`the bottom menu at ${name} starts in sight (${before.top} of ${before.window})`);
      await page.mouse.move(viewport.width / 2, 12);
      for (let i = 0; i < 6; i++) await page.mouse.wheel(0, 200);
      await page
        .waitForFunction(
          () => {
            const r = document.querySelector('.n[data-name="bottom_menu"]').getBoundingClientRect();
            return r.bottom <= innerHeight + 1 && r.top >= 0;
          },
          null,
          { timeout: 3000 },
        )
        .catch(async () =>
          fail(`the bottom menu at ${name} does not come into sight: ${JSON.stringify(await menuBox())}`),
        );
      await page.screenshot({ path: join(shots, `short-${name}-scrolled.png`) });
      // The bottom menu works down there, and a panel opened from the head stands in the part in sight.
      await page.locator('.n[data-name="tab_mine"] > button').click();
      await page.locator('.n[data-name="page_mine"]').waitFor({ timeout: 5000 });
      await page.locator('.n[data-name="player_stats"] > button').click();
      const card = page.locator('#overlays > .backdrop[data-name="attributes_panel"] > .n');
      await card.waitFor({ timeout: 5000 });
      const box = await card.boundingBox();
      if (box.y < -1 || box.y + box.height > viewport.height + 1)
        fail(
          `the attribute sheet at ${name} lies at ${box.y}-${box.y + box.height}, out of the window's ${viewport.height} px`,
        );
      await page.screenshot({ path: join(shots, `short-${name}-panel.png`) });
      await closePanels(page, fail);
    } finally {
      await page.context().close();
    }
  }
  return figures;
}

// Phones held upright: on 9:19.5 and taller every hit area is 24 x 24 CSS px or more; on every one
// no hit area overlaps another, and the browser finds each control all over its own.
export async function checkHitAreas(browser, address, shots, fail) {
  const figures = [];
  for (const [viewport, big] of [
    [{ width: 390, height: 844 }, true],
    [{ width: 430, height: 932 }, true],
    [{ width: 360, height: 640 }, false],
  ]) {
    const name = `${viewport.width}x${viewport.height}`;
    const page = await openIn(browser, address, viewport, 1, true);
    let least = Infinity;
    try {
      for (const [tab, pageName] of pages) {
        await showPage(page, tab, pageName, fail);
        const where = `${pageName || "the battle page"} at ${name}`;
        const areas = await hitAreas(page);
        if (areas.length < 10) fail(`${where}: ${areas.length} controls in sight`);
        const small = areas.filter((a) => a.w < 24 - 0.5 || a.h < 24 - 0.5);
        if (big && small.length)
          fail(
            `${where}: hit areas under 24 x 24 px: ${small.map((a) => `${a.name} ${a.w.toFixed(1)}x${a.h.toFixed(1)}`).join("; ")}`,
          );
        const both = overlaps(areas);
        if (both.length) fail(`${where}: hit areas overlap: ${both.slice(0, 6).join("; ")}`);
        const hidden = areas.filter((a) => a.missed.length);
        if (hidden.length)
          fail(
            `${where}: hit areas covered: ${hidden
              .slice(0, 4)
              .map((a) => `${a.name}: ${a.missed.join(", ")}`)
              .join("; ")}`,
          );
        for (const a of areas) least = Math.min(least, a.w, a.h);
        if (!pageName) await page.screenshot({ path: join(shots, `hits-${name}.png`) });
      }
    } finally {
      await page.context().close();
    }
    figures.push(`${name}: smallest hit side ${least.toFixed(1)} px`);
  }
  return figures;
}
