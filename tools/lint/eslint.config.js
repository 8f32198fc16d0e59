// The page's modules run in the browser; the walk, the page figures and the
// picture tools run in node, and the walk's and figures' page.evaluate
// callbacks in the browser again. ESLint's recommended rules for all of them.
import js from "@eslint/js";
import globals from "globals";
import { fileURLToPath } from "node:url";

// The files lie above this folder, where the lint's own packages are installed.
const repo = fileURLToPath(new URL("../..", import.meta.url));

export default [
  { basePath: repo, ...js.configs.recommended },
  {
    basePath: repo,
    files: ["src/app/assets/web/*.js"],
    ignores: ["src/app/assets/web/pictures.js"],
    languageOptions: { sourceType: "module", ecmaVersion: "latest", globals: globals.browser },
  },
  {
    basePath: repo,
    files: ["tools/pictures/*.mjs", "tools/lint/*.js"],
    languageOptions: { sourceType: "module", ecmaVersion: "latest", globals: globals.node },
  },
  {
    basePath: repo,
    files: ["tests/e2e/*.mjs"],
    languageOptions: { sourceType: "module", ecmaVersion: "latest", globals: { ...globals.node, ...globals.browser } },
  },
];
