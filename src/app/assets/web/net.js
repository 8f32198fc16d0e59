// The page's one link to the game: the token from its address, the calls it
// makes, the notices when the game has ended, cannot be reached or is slow to
// answer, and the long poll that follows the scene, handing each answer on.

import { notice } from "./stage.js";

const token = new URLSearchParams(location.search).get("token") || "";
const pageName = Array.from(crypto.getRandomValues(new Uint8Array(8)), (b) => b.toString(16).padStart(2, "0")).join("");
let version = 0;

// How long the page waits for an answer before it says the game is not answering: a tap's
// answer comes at once; the game holds a poll up to 20 s when nothing changes.
const tapPatience = 5000;
const pollPatience = 20000 + 10000;
const unanswered = new Set(); // the calls under way, each a promise that settles when it is answered or fails
let overdue = 0; // the calls under way past their patience

export async function api(path, body, patience = tapPatience) {
  const options = { headers: { "X-Xianlu-Token": token } };
  if (body !== undefined) {
    options.method = "POST";
    options.headers["Content-Type"] = "application/json";
    options.body = JSON.stringify(body);
  }
  let late = false;
  const slow = setTimeout(() => {
    late = true;
    overdue += 1;
    showNotice("slow");
  }, patience);
  const call = fetch(path, options);
  const settled = call.then(
    () => {},
    () => {},
  );
  unanswered.add(settled);
  let res;
  try {
    res = await call;
  } finally {
    clearTimeout(slow);
    unanswered.delete(settled);
    if (late) overdue -= 1;
    // Every late call has its answer (or failed): the game answers again.
    if (overdue === 0) hideNotice("slow");
  }
  const data = await res.json().catch(() => ({}));
  if (!res.ok || data.ended) {
    const e = new Error(data.message || res.statusText);
    e.status = res.status;
    e.ended = !!data.ended;
    throw e;
  }
  return data;
}

// ---------------------------------------------------------------- notices

const words = {
  token: "这个页面没有有效的口令,无法连接游戏。请打开游戏启动时在终端里显示的地址(以 ?token= 结尾的那一行)。",
  ended: "游戏已经结束。可以关闭本页面;再次启动游戏后,请打开它新显示的地址。",
  lost: "与游戏的连接已断开:游戏已经结束或没有在运行。再次启动游戏后,请打开它新显示的地址。",
  slow: "游戏没有回应:它可能正忙或被暂停了。它一回应,这条提示就会自己消失;在那之前点击不会发给游戏。",
};
// The end of the game is the last word: nothing after it replaces it.
const final = new Set(["token", "ended"]);

export function showNotice(kind) {
  if (!notice.hidden && final.has(notice.dataset.kind)) return;
  notice.dataset.kind = kind;
  notice.firstChild.textContent = words[kind];
  notice.hidden = false;
}
function hideNotice(kind) {
  if (notice.dataset.kind === kind) notice.hidden = true;
}
// While the game is not answering the page sends no new tap: they would all act at once later.
export function waitingForGame() {
  return !notice.hidden && notice.dataset.kind === "slow";
}
export function gameEnded() {
  return !notice.hidden && final.has(notice.dataset.kind);
}

// ---------------------------------------------------------------- follow the game

// Each answer that brings something goes to show (app.js), which has it taken in and drawn.
export async function follow(show) {
  if (!token) return showNotice("token");
  for (;;) {
    try {
      const answer = await api(`/api/scene?page=${pageName}&since=${version}`, undefined, pollPatience);
      hideNotice("lost");
      if (answer.v !== version || answer.nodes.length) {
        show(answer);
        version = answer.v;
      }
    } catch (e) {
      if (e.status === 403) return showNotice("token");
      if (e.ended) return showNotice("ended");
      // A tap under way may yet say that the game has ended (the page's own quit): it has the last word.
      await Promise.all([...unanswered]);
      if (gameEnded()) return;
      // The game runs on this machine: no answer at all means it is gone.
      showNotice("lost");
      await new Promise((r) => setTimeout(r, 1000));
    }
  }
}
