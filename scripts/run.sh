#!/usr/bin/env bash
# Starts korvant for `make run` on a scratch copy of the fixture season in BUILD_DIR/season
# (made on the first run; the season's directories are relative, so korvant runs there).
# Usage: scripts/run.sh BUILD_DIR
set -eu
build=$(realpath "${1:-build}")
season="$build/season"
if [ ! -e "$season/SYSTEM/KORVANT.DAT" ]; then
  mkdir -p "$season"
  cp -r "$(dirname "$0")/../tests/fixtures/season/." "$season/"
fi
cd "$season"
exec "$build/korvant"
