#!/usr/bin/env bash
# Fails when a C++ file under src/, tests/ or bench/ is not laid out as the
# project's .clang-format says, and lists those files. The layout depends on
# the clang-format version, so only the one the tree was formatted with is
# trusted; fix a file with `clang-format -i <file>`.
set -euo pipefail
cd "$(dirname "$0")/.."
wanted=14
formatter=${CLANG_FORMAT:-clang-format}
version=$("$formatter" --version 2>/dev/null | grep -o 'version [0-9]*' | grep -o '[0-9]*' || true)
if [ "$version" != "$wanted" ]; then
  echo "the format check needs clang-format $wanted (Debian's package clang-format); found: ${version:-none}"
  exit 1
fi
mapfile -t files < <(git ls-files -- 'src/*.cpp' 'src/*.h' 'tests/*.cpp' 'tests/*.h' 'bench/*.cpp' 'bench/*.h')
[ ${#files[@]} -gt 0 ] || { echo "the format check found no C++ files (not a git checkout?)"; exit 1; }
unformatted=()
for file in "${files[@]}"; do
  "$formatter" --style=file --dry-run -Werror "$file" >/dev/null 2>&1 || unformatted+=("$file")
done
if [ ${#unformatted[@]} -gt 0 ]; then
  echo "not formatted with clang-format $wanted and .clang-format (run clang-format -i on them):"
  printf '  %s\n' "${unformatted[@]}"
  exit 1
fi
echo "format: ${#files[@]} files as .clang-format lays them out"
