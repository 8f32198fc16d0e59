#!/usr/bin/env bash
# Builds with AddressSanitizer and UndefinedBehaviorSanitizer (Debug) and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
tools/install_deps.sh cmake ninja-build g++ libssl-dev nlohmann-json3-dev libcli11-dev \
  libgtest-dev googletest libbenchmark-dev
cmake --preset debug >/dev/null
cmake --build --preset debug
ctest --preset debug -j"$(nproc)"
