#!/usr/bin/env bash
# F4 on the demo season: the sample tip file is imported with its counters on screen
# and one line per block in the log; F1 then shows the participants with points.
source "$(dirname "$0")/lib.sh" "$1"

folder="$E2E_DIR/demo"

start_demo "$folder"
press F4
wait_for "Tip-Datei wird gelesen"
wait_for "<Taste>"
wait_for "Zeile 000565"
wait_for "Tips   00021"
wait_for "Okay   00020"
wait_for "Fehler 00001"
press x
wait_for "F10 ==> Programm beenden"

log="$folder/SYSTEM/LOGFILE.TXT"
[ -s "$log" ] || fail "no log file"
[ "$(grep -c '^OK;' "$log")" = 20 ] || fail "not twenty OK lines: $(grep -c '^OK;' "$log")"
[ "$(grep -c '^FEHLER;' "$log")" = 1 ] || fail "not one FEHLER line"
grep -q $'^FEHLER;0111;02;\r$' "$log" || fail "the mistyped ID is not logged"
grep -q '^OK;0000;01;MASTER TIPPER' "$log" || fail "the results block is not logged"

# The imported tips and results are scored: participant 1 has points in the list.
press F1
wait_for "F5 ==> Gesamtpunkten"
press F5
wait_for "Pos Platz ID"
screen | grep -q "  1)   1\. " || fail "no first place after the import"
press Escape
wait_for "F5 ==> Gesamtpunkten"
press Escape
wait_for "F10 ==> Programm beenden"
press F10
expect_exit 0
echo "tip import: ok"
