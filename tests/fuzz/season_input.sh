#!/usr/bin/env bash
# Packs the five record files of a season folder into one input of the season fuzz
# target, on stdout: TEAMS.DAT, TIPPLAN.DAT, DATUM.DAT and DATUM2.DAT, each behind its
# length in two bytes (little-endian; FF FF for a file that is not there), then
# KORVANT.DAT. Usage: tests/fuzz/season_input.sh SEASON_FOLDER > INPUT
set -euo pipefail
folder=${1:?usage: $0 SEASON_FOLDER}

# Two bytes, low byte first.
word() { printf "\\x$(printf %02x $(($1 % 256)))\\x$(printf %02x $(($1 / 256)))"; }

for name in TEAMS.DAT TIPPLAN.DAT DATUM.DAT DATUM2.DAT; do
  if [ -f "$folder/$name" ]; then
    size=$(stat -c %s "$folder/$name")
    if [ "$size" -ge 65535 ]; then
      echo "$folder/$name is too large for the input" >&2
      exit 1
    fi
    word "$size"
    cat "$folder/$name"
  else
    word 65535
  fi
done
cat "$folder/KORVANT.DAT"
