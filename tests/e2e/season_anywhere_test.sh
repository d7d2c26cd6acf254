#!/usr/bin/env bash
# A season anywhere: `korvant new DIR` and `korvant DIR`, started from another folder,
# build, load and save DIR's season, whose directories are relative to DIR, and create
# nothing in the folder they were started from. A fatal message on stderr names where
# the program looked.
source "$(dirname "$0")/lib.sh" "$1"

folder="$E2E_DIR/far away/Tippspiel"
elsewhere="$E2E_DIR/elsewhere"
mkdir -p "$elsewhere"
copy_demo "$folder"

DIRECTORY=$elsewhere start_korvant 80 25 new "$folder"
wait_for "ENTER ==> Programmstart" 10
press Enter
wait_for "F10 ==> Programm beenden"
import_demo_tips
press F10
expect_exit 0
[ -s "$folder/SYSTEM/KORVANT.DAT" ] || fail "no season in the season folder"
[ -s "$folder/SYSTEM/LOGFILE.TXT" ] || fail "no log in the season folder"
for report in TIPS TABELLEN HISCORE SPIELTAG DATABASE; do
  [ -d "$folder/$report" ] || fail "no $report folder in the season folder"
done
[ -z "$(ls -A "$elsewhere")" ] || fail "files in the starting folder: $(ls -A "$elsewhere")"
cp "$folder/SYSTEM/KORVANT.DAT" "$E2E_DIR/imported.dat"

# Loaded again from elsewhere: the imported tips are there, and F10 writes them back.
DIRECTORY=$elsewhere start_korvant 80 25 "$folder"
wait_for "F10 ==> Programm beenden"
press F10
expect_exit 0
cmp -s "$folder/SYSTEM/KORVANT.DAT" "$E2E_DIR/imported.dat" || fail "the season changed"
[ -z "$(ls -A "$elsewhere")" ] || fail "files in the starting folder: $(ls -A "$elsewhere")"

# A file the season lacks: the message on stderr names the host path it tried.
rm "$folder/SYSTEM/TEAMS.DAT"
DIRECTORY=$elsewhere start_korvant 80 25 "$folder"
expect_exit 1
wait_for "konnte nicht gefunden werden!"
wait_for "($folder/SYSTEM/TEAMS.DAT)"
echo "season anywhere: ok"
