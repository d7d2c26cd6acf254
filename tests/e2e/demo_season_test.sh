#!/usr/bin/env bash
# `make run`'s script on an empty folder: the demo season is built (korvant new), ENTER
# starts the program, F11 shows the help, F10 saves; the five season files are there.
source "$(dirname "$0")/lib.sh" "$1"

folder="$E2E_DIR/demo"

start_run_script "$folder"
wait_for "Neue Saison erfolgreich erzeugt"
wait_for "ENTER ==> Programmstart"
press Enter
wait_for "F10 ==> Programm beenden"
press F11
wait_for "KORVANT 1.16 - Kurzanleitung"
press Escape
wait_for "F10 ==> Programm beenden"
press F10
expect_exit 0
for name in KORVANT.DAT TEAMS.DAT TIPPLAN.DAT DATUM.DAT DATUM2.DAT TIPPLAN.ASC; do
  [ -s "$folder/SYSTEM/$name" ] || fail "SYSTEM/$name was not written"
done
# The results record and the twelve listed participants.
[ "$(stat -c %s "$folder/SYSTEM/KORVANT.DAT")" = $((13 * 355)) ] || fail "KORVANT.DAT size"

# A second run goes straight to the main menu of the season just built.
start_run_script "$folder"
wait_for "F10 ==> Programm beenden"
press F10
expect_exit 0
echo "demo season: ok"
