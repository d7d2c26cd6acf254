#!/usr/bin/env bash
# scripts/run.sh: a folder without a season gets the demo season and a new-season run;
# a folder with a season gets a plain run, inside the folder, its files left alone.
# Usage: run_script_test.sh KORVANT_BINARY (not used: a stand-in records each call)
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fake="$work/fake-korvant"
printf '#!/bin/sh\necho "$PWD|$*" >>"%s/calls"\n' "$work" >"$fake"
chmod +x "$fake"
fail() { echo "FAIL: $*" >&2; exit 1; }

"$root/scripts/run.sh" "$work/demo" "$fake"
folder=$(cd "$work/demo" && pwd)
[ "$(tail -n 1 "$work/calls")" = "$folder|new" ] || fail "first run: $(cat "$work/calls")"
for name in KORVANT.CFG SYSTEM/TEAMS.ASC SYSTEM/BLANKOPL.ASC SYSTEM/DATUM.ASC \
            SYSTEM/DATUM2.ASC SYSTEM/TIPPER.ASC; do
  cmp -s "$root/examples/demo/$name" "$folder/$name" || fail "$name not copied"
done
[ -d "$folder/XP" ] || fail "no XP folder"

# With a season in the folder, korvant runs on it and the demo is not copied again.
: >"$folder/SYSTEM/KORVANT.DAT"
echo "; changed" >"$folder/KORVANT.CFG"
(cd "$work" && "$root/scripts/run.sh" demo "$fake")
[ "$(tail -n 1 "$work/calls")" = "$folder|" ] || fail "second run: $(cat "$work/calls")"
[ "$(cat "$folder/KORVANT.CFG")" = "; changed" ] || fail "KORVANT.CFG copied over the season"
echo "ok"
