#!/usr/bin/env bash
# Starts korvant on a season folder for `make run`.
# Usage: scripts/run.sh FOLDER [BINARY]   (BINARY defaults to build/korvant)
# A folder that holds no season yet (no SYSTEM/KORVANT.DAT) gets a copy of the demo
# season (examples/demo) and korvant builds the new season there: ENTER then starts the
# program on it, ESC ends. A folder with a season runs korvant on it. korvant runs inside
# the folder, so its messages name the season's files as the configuration does.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
folder=${1:?usage: scripts/run.sh FOLDER [BINARY]}
binary=$(realpath "${2:-$root/build/korvant}")
mkdir -p "$folder"
cd "$folder"
if [ ! -e SYSTEM/KORVANT.DAT ]; then
  cp -R "$root/examples/demo/." .
  # The folder into which tip mails for the XP mail program go (vxp in KORVANT.CFG).
  mkdir -p XP
  exec "$binary" new
fi
exec "$binary"
