#!/usr/bin/env bash
# The include-order check itself (include_order.sh): on a small tree with one include of each kind it names
# exactly the includes that point up or sideways, and passes a tree without them.
set -euo pipefail
check="$(dirname "$0")/include_order.sh"
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
layers=(platform core entry,mail app)

plant() {  # plant FILE INCLUDE...
  mkdir -p "$tree/src/$(dirname "$1")"
  local file=$1
  shift
  for header in "$@"; do echo "#include \"$header\"" >>"$tree/src/$file"; done
}
plant platform/files.h
plant core/season.cpp "core/season.h" "platform/files.h"
plant core/season_test.cpp "core/season.h" "support/temp_dir.h"
plant entry/grid.cpp "core/season.h" "platform/files.h"
plant app/menu.cpp "entry/grid.h" "mail/tips.h" "core/season.h"
plant main.cpp "app/menu.h" "platform/files.h"
bash "$check" "$tree/src" "${layers[@]}" || { echo "a tree in order was refused"; exit 1; }

plant core/season.cpp "app/menu.h"
plant entry/grid.cpp "mail/tips.h"
plant mail/tips.h "core/season.h" "support/temp_dir.h"
plant platform/files.h "files.h"
plant scoring/ranks.cpp "core/season.h"
expected="src/core/season.cpp: #include \"app/menu.h\": app is above core
src/entry/grid.cpp: #include \"mail/tips.h\": mail is beside entry
src/mail/tips.h: #include \"support/temp_dir.h\": not a header of a layer folder
src/platform/files.h: #include \"files.h\": not a header of a layer folder
src/scoring/ranks.cpp: the folder scoring has no place in the layer order"
if actual=$(bash "$check" "$tree/src" "${layers[@]}" 2>/dev/null); then
  echo "a tree with crossings passed"
  exit 1
fi
if [ "$actual" != "$expected" ]; then
  diff <(echo "$expected") <(echo "$actual") || true
  exit 1
fi
