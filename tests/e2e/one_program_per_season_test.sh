#!/usr/bin/env bash
# One program per season: while korvant has a season open, a second korvant on it is
# told so, writes nothing and ends with 1; the first one's import is then saved whole.
# After a killed program the season opens again at once (the lock died with it).
source "$(dirname "$0")/lib.sh" "$1"

folder="$E2E_DIR/demo"
start_demo "$folder"
import_demo_tips
cp "$folder/SYSTEM/KORVANT.DAT" "$E2E_DIR/before.dat"
cp "$folder/SYSTEM/LOGFILE.TXT" "$E2E_DIR/before.log"

SESSION=second DIRECTORY=$folder start_korvant 80 25
SESSION=second wait_for "Diese Saison ist schon in einem anderen korvant geöffnet:"
SESSION=second wait_for "<Taste>"
SESSION=second press x
SESSION=second expect_exit 1
cmp -s "$folder/SYSTEM/LOGFILE.TXT" "$E2E_DIR/before.log" || fail "the second program wrote the log"
cmp -s "$folder/SYSTEM/KORVANT.DAT" "$E2E_DIR/before.dat" || fail "the second program wrote the season"

# The first one saves what it imported.
press F10
expect_exit 0
cmp -s "$folder/SYSTEM/KORVANT.DAT" "$E2E_DIR/before.dat" && fail "the import was not saved"
cp "$folder/SYSTEM/KORVANT.DAT" "$E2E_DIR/saved.dat"

# A killed program leaves no lock behind.
DIRECTORY=$folder start_korvant 80 25
wait_for "F10 ==> Programm beenden"
kill -s KILL "$(korvant_pid)"
expect_exit 137
DIRECTORY=$folder start_korvant 80 25
wait_for "F10 ==> Programm beenden"
press F1
wait_for "F5 ==> Gesamtpunkten"
press Escape
wait_for "F10 ==> Programm beenden"
press F10
expect_exit 0
no_temporaries "$folder/SYSTEM" || fail "a temporary file was left behind"
echo "one program per season: ok"
