#!/usr/bin/env bash
# `korvant import DIR` and `korvant reports DIR` run from any folder without a terminal
# (no TERM, stdin from /dev/null, stdout into a file): the import reads the demo's tip
# file, logs it and saves the season; the reports write the files of F9 and F8 into the
# season's folders and say how many and where. Nothing lands in the folder they were
# started from; wrong arguments end with 1 and a usage line.
source "$(dirname "$0")/lib.sh" "$1"

folder="$E2E_DIR/far away/Tippspiel"
elsewhere="$E2E_DIR/elsewhere"
mkdir -p "$elsewhere"
copy_demo "$folder"
DIRECTORY=$elsewhere start_korvant 80 25 new "$folder"
wait_for "ENTER ==> Programmstart" 10
press Escape
expect_exit 0

expect_output() {
  diff -u <(printf '%s\n' "$@") "$E2E_DIR/out" >&2 || fail "unexpected output"
}

cp "$folder/SYSTEM/KORVANT.DAT" "$E2E_DIR/before.dat"
headless "$elsewhere" import "$folder"
[ "$status" = 0 ] || fail "import: exit code $status: $(cat "$E2E_DIR/err")"
expect_output "Zeile 392: FEHLER;0111;02; kein Teilnehmer mit dieser ID" \
  "Zeile  565" "Tips   21" "Okay   20" "Fehler 1"
[ ! -s "$E2E_DIR/err" ] || fail "import wrote to stderr: $(cat "$E2E_DIR/err")"
log=$(iconv -f CP437 -t UTF-8 "$folder/SYSTEM/LOGFILE.TXT" | tr -d '\r')
[ "$(grep -c '^OK;' <<<"$log")" = 20 ] || fail "not 20 OK lines in the log"
grep -qx "FEHLER;0111;02;" <<<"$log" || fail "no FEHLER line in the log"
grep -qx "OK;0007;03;Ulrich Weiß 2:2449/413.7" <<<"$log" || fail "no OK line for ID 7"
head -n 1 <<<"$log" | grep -qx "Fr 15.03.2024" || fail "the log does not start with today"
cmp -s "$folder/SYSTEM/KORVANT.DAT" "$E2E_DIR/before.dat" && fail "the import was not saved"
no_temporaries "$folder/SYSTEM" || fail "a temporary file was left behind"

headless "$elsewhere" reports "$folder" --database
[ "$status" = 0 ] || fail "reports: exit code $status: $(cat "$E2E_DIR/err")"
reports=$(find "$folder" -mindepth 2 -type f -not -path "$folder/SYSTEM/*" | wc -l)
expected=("$reports Dateien geschrieben:")
for report in DATABASE HISCORE SPIELTAG TABELLEN TIPS; do
  expected+=("  $(find "$folder/$report" -type f | wc -l) in $folder/$report")
done
expect_output "${expected[@]}"
for file in HISCORE/TIP03P.ERG TABELLEN/0072526.TAB TIPS/007_2526.txt SPIELTAG/03_2526.tag \
  DATABASE/DB_SPIEL.ASC DATABASE/DB_TIPS.ASC; do
  [ -s "$folder/$file" ] || fail "reports did not write $file"
done
grep -q "Weiß" <(iconv -f CP437 -t UTF-8 "$folder/TIPS/007_2526.txt") ||
  fail "the tip list of ID 7 does not name him"
[ -z "$(ls -A "$elsewhere")" ] || fail "files in the starting folder: $(ls -A "$elsewhere")"

# A relative season folder is found from the folder the command starts in.
rm -r "$folder/TABELLEN"
headless "$E2E_DIR/far away" reports Tippspiel --participant 7 --matchday 2
[ "$status" = 0 ] || fail "reports for ID 7: exit code $status: $(cat "$E2E_DIR/err")"
[ -s "$folder/TABELLEN/0072526.TAB" ] || fail "no table of ID 7"
[ ! -e "$folder/TABELLEN/0012526.TAB" ] || fail "a table of ID 1 for the choice of ID 7"

# Help, and arguments that are refused.
headless "$elsewhere" reports --help
[ "$status" = 0 ] || fail "reports --help: exit code $status"
grep -qF -- "--participant ID|alle" "$E2E_DIR/out" || fail "reports --help: $(cat "$E2E_DIR/out")"
headless "$elsewhere" import "$folder" --participant 3
[ "$status" = 1 ] || fail "import --participant: exit code $status"
[ "$(cat "$E2E_DIR/err")" = "korvant import: unbekannte Option --participant
Aufruf: korvant import [VERZEICHNIS]" ] || fail "import --participant: $(cat "$E2E_DIR/err")"
headless "$elsewhere" reports "$folder" --matchday 9
[ "$status" = 1 ] || fail "reports --matchday 9: exit code $status"
grep -qF "Spieltag 9 zählt für die Ergebnisse nicht" "$E2E_DIR/err" ||
  fail "reports --matchday 9: $(cat "$E2E_DIR/err")"
headless "$elsewhere" import "$E2E_DIR/nowhere"
[ "$status" = 1 ] || fail "import without a season: exit code $status"
grep -qF "KORVANT.CFG kann nicht geöffnet werden!" "$E2E_DIR/err" ||
  fail "import without a season: $(cat "$E2E_DIR/err")"
echo "headless commands: ok"
