#!/usr/bin/env bash
# F5 on the fixture season (participant 1 preselected, every matchday): F9 writes the
# tip lists, tables, high scores and statistics, F8 the database files; each file is
# found under its name.
source "$(dirname "$0")/lib.sh" "$1"

start_fixture_season
press F5
wait_for "F9 ==> Alle Daten schreiben (F1-F7)"
write_reports F9 F8
press F10
wait_for "F10 ==> Programm beenden"
press F10
expect_exit 0

expect_files() {
  local folder=$1
  shift
  for name in "$@"; do
    [ -s "$season/$folder/$name" ] ||
      fail "$folder/$name missing; there: $(ls "$season/$folder" | tr '\n' ' ')"
  done
}
expect_files TIPS 001_9899.txt
expect_files SPIELTAG 01_9899.tag 02_9899.tag 03_9899.tag
expect_files TABELLEN 0019899.TAB 0019899G.TAB 0019899H.TAB 0019899A.TAB 0019899.STK
for md in 01 02 03; do
  expect_files HISCORE "TIP${md}I.ERG" "TIP${md}N.ERG" "TIP${md}P.ERG" "TIP${md}D.ERG" "TIP${md}L.ERG"
done
# The overall statistics (STAT9899.ASC) are written for all participants or ID 0 only.
expect_files DATABASE ABGABE.ASC DB_STAT.ASC DB_SPIEL.ASC DB_TIPS.ASC
[ ! -e "$season/DATABASE/STAT9899.ASC" ] || fail "overall statistics for one participant"

# For all participants (LEFT twice: 001, 000, alle) F9 adds every participant's files
# and the overall statistics.
DIRECTORY=$season start_korvant 80 25
wait_for "F10 ==> Programm beenden"
press F5
wait_for "Spieler :  001"
press Left
wait_for "Spieler :  000"
press Left
wait_for "Spieler : alle"
press F9
wait_for "Daten wurden geschrieben" 30
press x
wait_for "F9 ==> Alle Daten schreiben (F1-F7)"
press F10
wait_for "F10 ==> Programm beenden"
press F10
expect_exit 0
expect_files TIPS 000_9899.txt 001_9899.txt 002_9899.txt 003_9899.txt 007_9899.txt 012_9899.txt
expect_files TABELLEN 0009899.TAB 0129899A.TAB 0029899.STK 0129899.STK
expect_files DATABASE STAT9899.ASC
echo "all reports: ok"
