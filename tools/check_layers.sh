#!/usr/bin/env bash
# Fails when a file under src/ includes a header of a library above its own.
# The libraries build in the order platform, content, state, battle, online,
# screen, app, and each may see only itself and the ones below it; the build
# alone does not stop a wrong include, since every library has src/ on its path.
# Both forms are read: "screen/zhuye.h" and <screen/zhuye.h> (which compiles
# too, through that path); an <...> include of no project folder is a system
# or package header and is left alone.
set -euo pipefail
cd "$(dirname "$0")/.."
src=src
layers=(platform content state battle online screen app)

rank_of() {
  local i
  for i in "${!layers[@]}"; do
    [ "${layers[$i]}" = "$1" ] && { echo "$i"; return; }
  done
  echo -1
}

broken=0
while IFS= read -r -d '' file; do
  rel=${file#"$src"/}
  own=${rel%%/*}
  own_rank=$(rank_of "$own")
  if [ "$own_rank" -lt 0 ]; then
    echo "$rel: the folder $own is no library of the build order (${layers[*]})"
    broken=1
    continue
  fi
  while IFS=: read -r line form header; do
    if [ "$form" = "<" ]; then
      # Only a header of a project folder, or one found under src/, is the game's.
      [ "$(rank_of "${header%%/*}")" -ge 0 ] || [ -e "$src/$header" ] || [ "$header" = build_settings.h ] ||
        continue
      shown="<$header>"
    else
      shown="\"$header\""
    fi
    case $header in
      */*) target=${header%%/*} ;;
      # The build settings are generated for platform; any other header without a
      # folder is one beside the including file.
      build_settings.h) target=platform ;;
      *) [ "$form" != "<" ] && [ -e "$(dirname "$file")/$header" ] && continue
         target="" ;;
    esac
    target_rank=$(rank_of "$target")
    if [ "$target_rank" -lt 0 ]; then
      echo "$rel:$line: includes $shown, which is in no library of the build order"
      broken=1
    elif [ "$target_rank" -gt "$own_rank" ]; then
      echo "$rel:$line: $own includes $shown of $target, a library above it"
      broken=1
    fi
  done < <(grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*["<]' "$file" |
           sed -E 's/^([0-9]+):[^"<]*(["<])([^">]*)[">].*/\1:\2:\3/' || true)
done < <(find "$src" -type f \( -name '*.h' -o -name '*.cpp' -o -name '*.h.in' \) -print0 | sort -z)

if [ "$broken" -ne 0 ]; then
  echo "layers: an include above the including library; move the declaration down or the code up"
  exit 1
fi
echo "layers: every include under $src is of its own library or one below"
