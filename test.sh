#!/usr/bin/env bash
# Builds with AddressSanitizer and UndefinedBehaviorSanitizer (Debug), runs
# every test with ctest, then the browser walk through the page.
set -euo pipefail
cd "$(dirname "$0")"
tools/install_deps.sh cmake ninja-build g++ pkgconf libssl-dev nlohmann-json3-dev libcli11-dev \
  libcpp-httplib-dev libgtest-dev googletest libbenchmark-dev chromium fonts-noto-cjk
command -v npm >/dev/null || tools/install_deps.sh nodejs npm

cmake --preset debug >/dev/null
cmake --build --preset debug
ctest --preset debug -j"$(nproc)"

(cd tests/e2e && npm ci --no-audit --no-fund --loglevel=error)
node tests/e2e/walk.mjs build/debug/xianlu
