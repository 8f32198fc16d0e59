#!/usr/bin/env bash
# Checks the page's JavaScript with ESLint, builds with AddressSanitizer and
# UndefinedBehaviorSanitizer (Debug, warnings as errors), runs every test with
# ctest (among them the checks that no library includes one above it, that no
# function under src/ passes 100 lines and that the C++ files are laid out by
# clang-format),
# then the browser walk through the page, builds the benchmarks (without running
# them) and runs the parser and save-loader fuzzers.
set -euo pipefail
cd "$(dirname "$0")"
tools/install_deps.sh cmake ninja-build g++ pkgconf libssl-dev nlohmann-json3-dev libcli11-dev \
  libmicrohttpd-dev libcpp-httplib-dev libgtest-dev googletest libbenchmark-dev chromium fonts-noto-cjk clang clang-format python3
command -v npm >/dev/null || tools/install_deps.sh nodejs npm
# libFuzzer's runtime comes with Debian's clang only as a recommendation, in a
# package named for the clang version.
clang_major=$(clang++ -dumpversion | cut -d. -f1)
tools/install_deps.sh "libclang-rt-${clang_major}-dev"

# The page's JavaScript, the browser walk and the picture tools, by ESLint's
# recommended rules (tools/lint/eslint.config.js), in Prettier's one layout
# (tools/lint/prettier.config.js; both pinned by tools/lint's lock file), and
# the page's modules importing one way (no import circle).
(cd tools/lint && npm ci --no-audit --no-fund --loglevel=error)
tools/lint/node_modules/.bin/eslint --config tools/lint/eslint.config.js \
  src/app/assets/web tests/e2e tools/pictures tools/lint
tools/lint/node_modules/.bin/prettier --check --log-level warn --config tools/lint/prettier.config.js \
  "src/app/assets/web/*.js" "!src/app/assets/web/pictures.js" "tests/e2e/*.mjs" "tools/pictures/*.mjs" "tools/lint/*.js"
node tools/lint/import_cycles.js src/app/assets/web

cmake --preset debug >/dev/null
cmake --build --preset debug
ctest --preset debug -j"$(nproc)"

# The committed pictures must be what the resource table and the locked icon set give.
(cd tools/pictures && npm ci --no-audit --no-fund --loglevel=error)
node tools/pictures/compose.mjs --check

(cd tests/e2e && npm ci --no-audit --no-fund --loglevel=error)
node tests/e2e/walk.mjs build/debug/xianlu

# The benchmarks are built so they cannot stop compiling unnoticed; running
# them is for whoever measures (see README).
cmake --preset bench >/dev/null
cmake --build --preset bench

# Half a minute of libFuzzer each on the server-message parser and on the save
# loader. New inputs go to a copy of the seeds; a crash input lands in build/fuzz/.
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz
corpora=$(mktemp -d)
trap 'rm -rf "$corpora"' EXIT
# name, seeds
for fuzzer in "protocol tests/fuzz/corpus" "save tests/fuzz/save_corpus"; do
  read -r name seeds <<<"$fuzzer"
  mkdir "$corpora/$name"
  cp "$seeds"/* "$corpora/$name"
  # Its progress lines go to a log; a crash prints the end of it and fails the run.
  if ! "build/fuzz/${name}_fuzz" -max_total_time=30 -print_final_stats=1 -rss_limit_mb=2048 \
      -artifact_prefix="build/fuzz/${name}-" "$corpora/$name" >"build/fuzz/${name}_fuzz.log" 2>&1; then
    tail -n 60 "build/fuzz/${name}_fuzz.log"
    echo "the $name fuzzer found a crash; its input is in build/fuzz/"
    exit 1
  fi
  echo "$name fuzzer: no crash ($(grep -o 'number_of_executed_units: [0-9]*' "build/fuzz/${name}_fuzz.log" || true))"
done
