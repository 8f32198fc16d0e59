// One layout for the page's JavaScript, the browser walk, the picture tools and
// this folder: Prettier's own, with the lines as long as the C++ code's. Name
// the files by these patterns, not by their folders: a folder also brings in
// the generated pictures.js (whose check then fails), the page's HTML and CSS
// and the JSON files, which keep the layout they have.
//   tools/lint/node_modules/.bin/prettier --config tools/lint/prettier.config.js --write \
//     "src/app/assets/web/*.js" "!src/app/assets/web/pictures.js" "tests/e2e/*.mjs" "tools/pictures/*.mjs" "tools/lint/*.js"
export default {
  printWidth: 120,
};
