#!/usr/bin/env bash
# korvant on the fixture season: the main menu comes up, F10 saves the participant file
# unchanged; once the menu is up, SIGTERM saves as F10 would and ends with 143.
source "$(dirname "$0")/lib.sh" "$1"

fixture=$FIXTURE_SEASON

fresh_season() {
  rm -rf "$season"
  cp -r "$fixture" "$season"
}

# F10 writes the participant file byte for byte as it was read.
fresh_season
echo junk >>"$season/SYSTEM/KORVANT.DAT"
DIRECTORY=$season start_korvant 80 25
wait_for "F10 ==> Programm beenden"
expect_row 5 "║                    F1 ==> Mitspieler/Highscores                              ║"
press F10
expect_exit 0
expect_terminal_restored
cmp -s "$season/SYSTEM/KORVANT.DAT" "$fixture/SYSTEM/KORVANT.DAT" ||
  fail "the participant file was not written back identical"
no_temporaries "$season/SYSTEM" || fail "the temporary file was left behind"

# SIGTERM in the main menu saves the season (here: the list as the participant list
# left it, sorted by points) and ends with 128 + 15.
fresh_season
DIRECTORY=$season start_korvant 80 25
wait_for "F10 ==> Programm beenden"
press F1
wait_for "F1 ==> Identifikationsnummer (ID)"
press F5
wait_for "Pos Platz ID"
# Each ESC waits for its screen: two ESC bytes read together would be Alt+Esc.
press Escape
wait_for "F1 ==> Identifikationsnummer (ID)"
press Escape
wait_for "F10 ==> Programm beenden"
kill -s TERM "$(korvant_pid)"
expect_exit 143
expect_terminal_restored
cmp -s "$season/SYSTEM/KORVANT.DAT" "$fixture/SYSTEM/KORVANT.DAT" &&
  fail "SIGTERM did not save the reordered list"
[ "$(stat -c %s "$season/SYSTEM/KORVANT.DAT")" = "$(stat -c %s "$fixture/SYSTEM/KORVANT.DAT")" ] ||
  fail "SIGTERM wrote a participant file of another size"
echo "season run: ok"
