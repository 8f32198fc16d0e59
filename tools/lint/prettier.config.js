// One layout for the page's JavaScript, the browser walk, the picture tools and
// this folder: Prettier's own, with the lines as long as the C++ code's.
//   tools/lint/node_modules/.bin/prettier --config tools/lint/prettier.config.js --write src/app/assets/web tests/e2e tools/pictures tools/lint
export default {
  printWidth: 120,
};
