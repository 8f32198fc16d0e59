// Texts as the scene gives them: colour tags become styled spans, every other
// character stays DOM text; and the measures a text's font is fitted by.

// "<color=#FFB700>★</color>" and line breaks; any other markup stays text.
export function richText(text) {
  const out = document.createDocumentFragment();
  const colours = [];
  const tag = /<color=(#[0-9a-fA-F]{6}(?:[0-9a-fA-F]{2})?)>|<\/color>/g;
  let at = 0;
  const addPlain = (s) => {
    if (!s) return;
    const lines = s.split("\n");
    lines.forEach((line, i) => {
      if (i > 0) out.appendChild(document.createElement("br"));
      if (!line) return;
      if (colours.length) {
        const span = document.createElement("span");
        span.style.color = colours[colours.length - 1];
        span.textContent = line;
        out.appendChild(span);
      } else {
        out.appendChild(document.createTextNode(line));
      }
    });
  };
  for (let m; (m = tag.exec(text));) {
    addPlain(text.slice(at, m.index));
    if (m[1]) colours.push(m[1]);
    else colours.pop();
    at = tag.lastIndex;
  }
  addPlain(text.slice(at));
  return out;
}

// How wide the longest line of a short text is, in full-width characters (a letter or digit is about
// half one), so that its font can shrink to fit its box.
export function lineWidth(text) {
  const widest = widestLine(text);
  // A long text wraps at full size instead of shrinking to one line.
  return widest > 14 ? "1" : Math.max(1, widest).toFixed(2);
}
function widestLine(text) {
  let widest = 0;
  for (const line of plainText(text).split("\n")) {
    let w = 0;
    for (const ch of line) w += ch.charCodeAt(0) > 0x2e80 ? 1 : 0.56;
    widest = Math.max(widest, w);
  }
  return widest;
}

// The smallest font a phone draws, in design units (11 CSS pixels on a 390-pixel-wide phone):
// a value's label goes in front of it only where both fit on one line at that size.
const phoneFont = 20.5;
export function roomForLabel(label, text, boxWidth) {
  return boxWidth === null || (widestLine(label) * 0.85 + 0.4 + widestLine(text)) * phoneFont + 12 <= boxWidth;
}

// The text without its colour tags, for accessible names.
export function plainText(text) {
  return (text || "").replace(/<color=#[0-9a-fA-F]{6,8}>|<\/color>/g, "");
}
