// The page's one link to the game: the token from its address, the calls it
// makes, the notice when the link fails, and the long poll that follows the scene.

import { readyPictures } from "./draw.js";
import { apply, hasLayout } from "./scene.js";
import { notice } from "./stage.js";

const token = new URLSearchParams(location.search).get("token") || "";
const pageName = Array.from(crypto.getRandomValues(new Uint8Array(8)), (b) => b.toString(16).padStart(2, "0")).join("");
let version = 0;

export async function api(path, body) {
  const options = { headers: { "X-Xianlu-Token": token } };
  if (body !== undefined) {
    options.method = "POST";
    options.headers["Content-Type"] = "application/json";
    options.body = JSON.stringify(body);
  }
  const res = await fetch(path, options);
  const data = await res.json().catch(() => ({}));
  if (!res.ok) {
    const e = new Error(data.message || res.statusText);
    e.status = res.status;
    e.ended = !!data.ended;
    throw e;
  }
  return data;
}
// ---------------------------------------------------------------- notices

export function showNotice(kind) {
  const words = {
    token: "这个页面没有有效的口令,无法连接游戏。请打开游戏启动时在终端里显示的地址(以 ?token= 结尾的那一行)。",
    ended: "游戏已经结束。可以关闭本页面;再次启动游戏后,请打开它新显示的地址。",
    lost: "与游戏的连接已断开:游戏已经结束或没有在运行。再次启动游戏后,请打开它新显示的地址。",
  }[kind];
  notice.dataset.kind = kind;
  notice.firstChild.textContent = words;
  notice.hidden = false;
}

// ---------------------------------------------------------------- follow the game

export async function follow() {
  if (!token) return showNotice("token");
  for (;;) {
    try {
      const answer = await api(`/api/scene?page=${pageName}&since=${version}`);
      if (notice.dataset.kind === "lost") notice.hidden = true;
      if (answer.v !== version || answer.nodes.length) {
        const start = performance.now();
        apply(answer);
        // Each patch is a measure in the browser's performance timeline, where the devtools and
        // measure.mjs see it; only the newest is kept, so that a long session piles up none.
        performance.clearMeasures("patch");
        performance.measure("patch", { start, detail: answer.nodes.length });
        version = answer.v;
        if (hasLayout()) readyPictures();
      }
    } catch (e) {
      if (e.status === 403) return showNotice("token");
      if (e.ended) return showNotice("ended");
      // The game runs on this machine: no answer at all means it is gone.
      showNotice("lost");
      await new Promise((r) => setTimeout(r, 1000));
    }
  }
}
