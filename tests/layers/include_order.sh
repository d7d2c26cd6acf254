#!/usr/bin/env bash
# Holds the layers of src/ apart: every `#include "..."` of a file in src/ names a header
# of its own folder or of a folder in a lower layer, never one above or beside it.
# Usage: include_order.sh SRC_DIR LAYER...   (bottom first; sibling folders joined by
# commas). ctest runs it with the order of KORVANT_LAYERS in CMakeLists.txt.
# A unit test (*_test.cpp) may include tests/support ("support/..."), too; main.cpp, the
# program itself, sits above every layer. Prints each include that breaks the order, with
# its file, and fails if there is one.
set -euo pipefail
src=${1:?usage: include_order.sh SRC_DIR LAYER...}
shift

declare -A level
top=0
for layer in "$@"; do
  IFS=, read -ra folders <<<"$layer"
  for folder in "${folders[@]}"; do level[$folder]=$top; done
  top=$((top + 1))
done

failures=0
complain() {
  echo "src/$1: #include \"$2\": $3"
  failures=$((failures + 1))
}

while IFS= read -r -d '' path; do
  file=${path#"$src"/}
  folder=${file%%/*}
  if [ "$folder" = "$file" ]; then
    own=$top
  elif [ -n "${level[$folder]+set}" ]; then
    own=${level[$folder]}
  else
    echo "src/$file: the folder $folder has no place in the layer order"
    failures=$((failures + 1))
    continue
  fi
  while IFS= read -r header; do
    target=${header%%/*}
    if [ "$target" = support ] && [[ $file == *_test.cpp ]]; then continue; fi
    if [ "$target" = "$header" ] || [ -z "${level[$target]+set}" ]; then
      complain "$file" "$header" "not a header of a layer folder"
    elif [ "$target" = "$folder" ]; then
      continue
    elif ((level[$target] > own)); then
      complain "$file" "$header" "$target is above $folder"
    elif ((level[$target] == own)); then
      complain "$file" "$header" "$target is beside $folder"
    fi
  done < <(sed -nE 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"([^"]*)".*/\1/p' "$path")
done < <(find "$src" -type f \( -name '*.h' -o -name '*.cpp' \) -print0 | sort -z)

if ((failures > 0)); then
  echo "$failures include(s) against the layer order" >&2
  exit 1
fi
