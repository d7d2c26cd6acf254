#!/usr/bin/env bash
# The road of one tip mail on the demo season: F3 enters Ulrich Weiß's tips for matchday
# 1, F7 writes his tip file, he changes the scores and sends the block back quoted in a
# reply; F4 imports it, F2 enters the results, F5/F5 writes the high scores, F6 shows
# his points, F10 saves, and after a restart F1 shows the same points.
source "$(dirname "$0")/lib.sh" "$1"

folder="$E2E_DIR/demo"

start_demo "$folder"

# F3: the default participant (7) tips 1:0 in every game of matchday 1.
press F3
wait_for "Editiere Tips von ID(0007) Ulrich Weiß"
press Home
wait_for " 1. Spieltag"
for game in 1 2 3 4 5 6 7 8 9; do
  press "F$game" 1 0
done
wait_for "1. FC Lindenhügel      1 : 0"
press F10
wait_for "F10 ==> Programm beenden"

# F7: his tip file for matchday 1 (no multi-tip file: the default participant).
press F7
wait_for "Schreibe Tips für Spieltag: 01"
press Enter
wait_for "Tips wurden geschrieben."
press x
wait_for "F10 ==> Programm beenden"
tipfile="$folder/DATABASE/007-ST01.TXT"
[ -s "$tipfile" ] || fail "no tip file 007-ST01.TXT"
[ "$(grep -c ' 1 : 0'$'\r''$' "$tipfile")" = 9 ] || fail "the tip file does not hold his nine tips"

# His reply: every score changed to 2:1, the block quoted, the only block of TIPS.ASC.
{
  printf 'Hallo Tippleitung,\r\n\r\nhier meine Tips:\r\n\r\n'
  sed -e 's/ 1 : 0\r$/ 2 : 1\r/' -e 's/^/> /' "$tipfile"
  printf '\r\nGruß Ulrich\r\n'
} >"$folder/SYSTEM/TIPS.ASC"

# F4: exactly one new OK line, naming him, and no FEHLER line.
press F4
wait_for "Okay   00001"
wait_for "Fehler 00000"
press x
wait_for "F10 ==> Programm beenden"
log="$folder/SYSTEM/LOGFILE.TXT"
[ "$(grep -c '^OK;' "$log")" = 1 ] || fail "not exactly one OK line"
grep -q '^OK;0007;01;Ulrich Weiß' <(iconv -f CP437 -t UTF-8 "$log") || fail "the OK line does not name him"
grep -q '^FEHLER' "$log" && fail "a FEHLER line"

# F2: the results of matchday 1, all 2:1, so each of his tips is exact.
press F2
wait_for "Ergebniseingabe"
press Home
wait_for " 1. Spieltag"
for game in 1 2 3 4 5 6 7 8 9; do
  press "F$game" 2 1
done
wait_for "1. FC Lindenhügel      2 : 1"
press F10
wait_for "F10 ==> Programm beenden"

# F5, F5: the high-score lists of matchday 1; 9 exact tips give 9 x (2 + 1 + 1) = 36.
press F5
wait_for "F9 ==> Alle Daten schreiben (F1-F7)"
press F5
wait_for "Daten wurden geschrieben" 20
press x
wait_for "F9 ==> Alle Daten schreiben (F1-F7)"
press F10
wait_for "F10 ==> Programm beenden"

# F6: the list by points names him first with 36 points.
show_high_scores_by_points
screen | grep -q "1\.  (1\.)   7  Ulrich Weiß  *36   36   1  36\.00" ||
  fail "the high-score list does not show his 36 points"
press F10
wait_for "F1 ==> Highscore"
press F10
wait_for "F10 ==> Programm beenden"
press F10
expect_exit 0

# A restart shows the same points in F1.
start_run_script "$folder"
wait_for "F10 ==> Programm beenden"
press F1
wait_for "F5 ==> Gesamtpunkten"
press F5
wait_for "Pos Platz ID"
screen | grep -q "1)   1\.   7  Ulrich .* 36 36\.00" || fail "F1 does not show his 36 points after the restart"
press Escape
wait_for "F5 ==> Gesamtpunkten"
press Escape
wait_for "F10 ==> Programm beenden"
press F10
expect_exit 0
echo "road of a tip mail: ok"
