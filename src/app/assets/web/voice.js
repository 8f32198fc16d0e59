// What a screen reader hears as it happens: the toasts and the line of the
// message log that ended a battle (the game names it as the log's spoken text),
// in the page's one polite live region. Nothing that changes every second (the
// clock, health, the floating numbers, the log's other lines) is live: a reader
// finds those where they stand.

import { plainText } from "./rich_text.js";
import { namedEntry, nodes } from "./scene.js";
import { spoken } from "./stage.js";

const keep = 6; // announcements kept in the region, for a reader that reviews it
const toastSaid = new Map(); // toast id -> the words last said for it
let logLines = null; // the message log's lines as last seen; null before the first answer

function say(words) {
  const text = words.trim();
  if (!text) return;
  // Each announcement a new element: the same words twice are said twice.
  const p = document.createElement("p");
  p.textContent = text;
  spoken.appendChild(p);
  while (spoken.childElementCount > keep) spoken.firstElementChild.remove();
}

// The toasts on show: the children of the toasts' layer the page holds in sight.
function toastsInSight() {
  const layer = namedEntry("toast_layer");
  if (!layer) return [];
  return layer.data.children.map((id) => nodes.get(id)).filter((t) => t && t.el.isConnected);
}

// The lines the log gained: those after the longest end of the old lines that starts the new ones.
function newLines(before, now) {
  for (let shift = 0; shift <= before.length; shift++) {
    const rest = before.slice(shift);
    if (rest.length <= now.length && rest.every((line, i) => line === now[i])) return now.slice(rest.length);
  }
  return now;
}

// Called before an answer is applied; what it returns is called after, and says what is new.
export function listen(answer) {
  const before = new Set(toastsInSight().map((t) => t.data.id));
  return () => {
    const first = logLines === null;
    const log = answer.nodes.find((d) => d.name === "message_log" && d.text !== undefined);
    if (log) {
      const lines = plainText(log.text)
        .split("\n")
        .filter((l) => l.trim());
      const battleEnd = plainText(log.spoken || "");
      if (!first) for (const line of newLines(logLines, lines)) if (line === battleEnd) say(line);
      logLines = lines;
    } else if (first) logLines = [];
    for (const toast of toastsInSight()) {
      const words = toast.el.textContent;
      if (!first && (!before.has(toast.data.id) || toastSaid.get(toast.data.id) !== words)) say(words);
      toastSaid.set(toast.data.id, words);
    }
  };
}
