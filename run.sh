#!/usr/bin/env bash
# Builds the game alone (Release, no tests, no benchmarks) and starts it.
# Extra arguments go to xianlu.
set -euo pipefail
cd "$(dirname "$0")"
tools/install_deps.sh cmake ninja-build g++ pkgconf libssl-dev nlohmann-json3-dev libcli11-dev libmicrohttpd-dev
cmake --preset release >/dev/null
cmake --build --preset release
exec build/release/xianlu "$@"
