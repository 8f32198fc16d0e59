// What tells a player where they are: a panel's title and the marked page tab.

import { plainText } from "./rich_text.js";
import { namedEntry, nodes } from "./scene.js";

// The last tap, so that a sheet can say whose it is from the button that opened it.
let lastTap = null;
export function noteTap(id) {
  const entry = nodes.get(id);
  lastTap = entry && entry.data ? { label: entry.data.label || "", at: performance.now() } : null;
}

// A panel's title: what a player calls it, without the word 面板. A sheet that
// its opener names more closely takes the opener's name (角色属性 or 敌方属性
// for 属性); after a reload nothing says who opened it. No title when the
// panel's first line already says it.
export function panelTitle(entry) {
  const d = entry.data;
  const title = (d.label || "").replace(/面板$/, "");
  if (!title) return "";
  const first = (d.text || childText(d) || "").trimStart();
  if (plainText(first).split("\n")[0].startsWith(title)) return "";
  const opener = lastTap && performance.now() - lastTap.at < 3000 ? lastTap.label : "";
  return opener.length > title.length && opener.endsWith(title) ? opener : title;
}
function childText(d) {
  for (const id of d.children) {
    const child = nodes.get(id);
    if (child && child.data && child.data.text) return child.data.text;
  }
  return "";
}

// The title sits on the top edge of a placed card, or heads a card that flows.
export function placeTitle(entry, wrap, left, top) {
  if (!entry.title) {
    if (entry.titleEl) entry.titleEl.remove();
    return;
  }
  if (!entry.titleEl) {
    entry.titleEl = document.createElement("div");
    entry.titleEl.className = "c panel-title";
  }
  const t = entry.titleEl;
  t.textContent = entry.title;
  if (left === null) {
    t.classList.remove("on-edge");
    t.style.left = t.style.top = "";
    if (t.parentNode !== entry.el) entry.el.insertBefore(t, entry.el.firstChild);
    return;
  }
  t.classList.add("on-edge");
  t.style.left = `${left + 18}px`;
  t.style.top = `${Math.max(0, top - 20)}px`;
  if (t.parentNode !== wrap) wrap.appendChild(t);
}

// The page tab of the page on show is marked: the tab "tab_k" of the page tabs
// stands for the page "page_k". The bottom menu keeps the marks the game gives it.
export function markPageTabs() {
  const strip = pageTabs();
  if (!strip) return;
  for (const id of strip.data.children) {
    const tab = nodes.get(id);
    if (!tab || !tab.data || !tab.data.name.startsWith("tab_")) continue;
    const page = namedEntry(`page_${tab.data.name.slice(4)}`);
    const onShow = !!page && page.el.isConnected;
    tab.el.classList.toggle("on-show", onShow);
    const b = tab.content.button;
    if (b) {
      if (onShow) b.setAttribute("aria-current", "page");
      else b.removeAttribute("aria-current");
    }
  }
}
function pageTabs() { return namedEntry("page_tabs"); }
