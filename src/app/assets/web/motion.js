// Motion between two updates, the page's own: a hit's burst and the shake of the
// figure it hits, and the flight of a projectile along its curve.

import { nodes } from "./scene.js";

// Flying projectiles: the curve from their form, flown by the page each frame.
const flights = new Map();
// A node the game no longer has flies no more.
export function forget(id) {
  flights.delete(id);
}

export function motion(entry, before, d) {
  // A hit: a burst where the hit effect is, and the figure nearest to it flashes and shakes.
  if (d.animator && before && before.animator && d.animator.starts !== before.animator.starts) {
    const burst = document.createElement("div");
    burst.className = "burst";
    entry.el.appendChild(burst);
    burst
      .animate(
        [
          { transform: "scale(.3)", opacity: 1 },
          { transform: "scale(1.4)", opacity: 0 },
        ],
        { duration: 300, easing: "ease-out" },
      )
      .finished.then(
        () => burst.remove(),
        () => burst.remove(),
      );
    const parent = nodes.get(d.parent);
    const at = d.pos || [0, 0];
    let nearest = null,
      best = Infinity;
    for (const id of parent ? parent.data.children : []) {
      const other = nodes.get(id);
      if (!other || !other.data || !other.data.figure) continue;
      const p = other.data.pos || [0, 0];
      const dist = Math.hypot(p[0] - at[0], p[1] - at[1]);
      if (dist < best) {
        best = dist;
        nearest = other;
      }
    }
    if (nearest && nearest.content.fig) {
      const f = nearest.content.fig;
      f.animate(
        [
          { transform: "translateX(0)" },
          { transform: "translateX(-10px)" },
          { transform: "translateX(9px)" },
          { transform: "translateX(-6px)" },
          { transform: "translateX(4px)" },
          { transform: "translateX(0)" },
        ],
        { duration: 320 },
      );
      f.firstChild.animate(
        [
          { filter: "brightness(3) saturate(0)" },
          { filter: "brightness(1.6) sepia(1) hue-rotate(-40deg)" },
          { filter: "none" },
        ],
        { duration: 320 },
      );
    }
  }
  if (d.flight) {
    const f = d.flight;
    const was = flights.get(d.id);
    const relaunched =
      !was ||
      was.from[0] !== f.from[0] ||
      was.from[1] !== f.from[1] ||
      was.to[0] !== f.to[0] ||
      was.to[1] !== f.to[1] ||
      f.elapsed + 0.05 < was.elapsedSeen;
    if (relaunched) {
      flights.set(d.id, { ...f, start: performance.now() - f.elapsed * 1000, elapsedSeen: f.elapsed, entry });
    } else {
      was.elapsedSeen = f.elapsed;
    }
    entry.flying = true;
    ensureFrames();
  } else {
    entry.flying = false;
    flights.delete(d.id);
  }
}

let framing = false;
function ensureFrames() {
  if (framing) return;
  framing = true;
  requestAnimationFrame(frame);
}
function frame(now) {
  framing = false;
  for (const [id, f] of flights) {
    if (!nodes.has(id)) {
      flights.delete(id);
      continue;
    }
    const t = Math.max(0, Math.min(1, (now - f.start) / (Math.max(0.01, f.duration) * 1000)));
    const u = 1 - t;
    const at = (i) => u * u * f.from[i] + 2 * u * t * f.via[i] + t * t * f.to[i];
    // The direction of flight, from the curve's derivative.
    const dx = 2 * u * (f.via[0] - f.from[0]) + 2 * t * (f.to[0] - f.via[0]);
    const dy = 2 * u * (f.via[1] - f.from[1]) + 2 * t * (f.to[1] - f.via[1]);
    const angle = (Math.atan2(dy, dx) * 180) / Math.PI;
    f.entry.el.style.transform = `translate(${at(0)}px, ${-at(1)}px) rotate(${-angle}deg)`;
    if (t >= 1) flights.delete(id); // it waits on the end point until the game hides it
  }
  if (flights.size) ensureFrames();
}
