// What tells a player where they are: a panel's title and the marked page tab.

import { plainText } from "./rich_text.js";
import { namedEntry, nodes, onShow } from "./scene.js";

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
// What a panel is called: the title over it, else its first line, which says it.
export function panelName(entry) {
  if (entry.title) return entry.title;
  const first = plainText((entry.data.text || childText(entry.data) || "").trimStart())
    .split("\n")[0]
    .trim();
  return first || (entry.data.label || "").replace(/面板$/, "");
}
// A panel in sight is a dialog named as it is titled; its card, a button without words of its own, too.
export function nameCard(entry) {
  const name = panelName(entry);
  entry.cardName = name;
  entry.wrap.setAttribute("role", "dialog");
  entry.wrap.setAttribute("aria-modal", "true");
  entry.wrap.setAttribute("aria-label", name);
  const b = entry.content.button;
  if (b && !entry.caption && !entry.data.spoken) b.setAttribute("aria-label", name);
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
// stands for the page "page_k". The bottom menu keeps the marks the game gives
// it (a tab whose picture is a chosen face). One tab is the current one: the
// page tab while its page shows, else the bottom menu's marked tab.
export function markPageTabs() {
  const strip = pageTabs();
  let current = null;
  if (strip)
    for (const id of strip.data.children) {
      const tab = nodes.get(id);
      if (!tab || !tab.data || !tab.data.name.startsWith("tab_")) continue;
      const page = namedEntry(`page_${tab.data.name.slice(4)}`);
      const shows = !!page && onShow(page);
      tab.el.classList.toggle("on-show", shows);
      if (shows) current = tab;
    }
  const menu = namedEntry("bottom_menu");
  const bottomTabs = menu
    ? menu.data.children.map((id) => nodes.get(id)).filter((t) => t && t.data && t.content.button)
    : [];
  if (!current) current = bottomTabs.find(chosen) || null;
  for (const tab of [...(strip ? strip.data.children.map((id) => nodes.get(id)) : []), ...bottomTabs]) {
    const b = tab && tab.content.button;
    if (!b) continue;
    if (tab === current) {
      if (b.getAttribute("aria-current") !== "page") b.setAttribute("aria-current", "page");
    } else if (b.hasAttribute("aria-current")) b.removeAttribute("aria-current");
  }
}
function pageTabs() {
  return namedEntry("page_tabs");
}
// A tab the game marks as chosen: its own picture or one of its children's is a chosen face.
function chosen(tab) {
  const p = globalThis.xianlu_pictures;
  if (!p) return false;
  const isChosen = (d) => !!(d && d.image && d.image.sprite && (p.sprite(d.image.sprite) || {}).chosen);
  return (
    isChosen(tab.data) ||
    tab.data.children.some((id) => {
      const c = nodes.get(id);
      return c && isChosen(c.data);
    })
  );
}
