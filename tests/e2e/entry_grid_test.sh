#!/usr/bin/env bash
# The entry grid with the real keys: results of matchday 4 typed with F2, tips of two
# participants with F3 (paging, Alt and Ctrl with arrows switching participants), F10
# saves; after a restart the participant file holds them.
source "$(dirname "$0")/lib.sh" "$1"

cp -r "$FIXTURE_SEASON" "$season"

# The packed tip byte of game G in record R of the participant file, in hex.
tip_byte() { od -An -tx1 -j $(($1 * 355 + 48 + $2)) -N1 "$season/SYSTEM/KORVANT.DAT" | tr -d ' '; }

DIRECTORY=$season start_korvant 80 25
wait_for "F10 ==> Programm beenden"

# Results: matchday 4 opens (the first without results); games 28 and 29. The matchday
# is waited for with the blank in front, so that "34. Spieltag" does not count.
press F2
wait_for "Ergebniseingabe"
wait_for " 4. Spieltag"
press F1 2 1
press F2 0 0
wait_for "VfB Stuttgart          2 : 1"
wait_for "Borussia Mönchengladba 0 : 0"
press F10
wait_for "F10 ==> Programm beenden"

# Tips of participant 1 for matchday 4, then Alt+Right to participant 2, who gets a tip
# too; Ctrl+Left from 2 goes to the results (ID 0), and ESC leaves them unchanged.
press F3
wait_for "Editiere Tips von ID(0001) Jürgen Bäcker"
press Home
wait_for " 1. Spieltag"
press PPage
wait_for "34. Spieltag"
press Home
wait_for " 1. Spieltag"
press NPage NPage NPage
wait_for " 4. Spieltag"
press F1 1 0
wait_for "VfB Stuttgart          1 : 0  (2 : 1)"
press M-Right
wait_for "ID(0002)"
press Home
wait_for " 1. Spieltag"
press NPage NPage NPage
wait_for " 4. Spieltag"
press F2 3 3
wait_for "Borussia Mönchengladba 3 : 3  (0 : 0)"
press C-Left
wait_for "Ergebniseingabe"
press Escape
wait_for "F10 ==> Programm beenden"
press F10
expect_exit 0

# Records in file order: 0, 1, 2, 3, 7, 12. 2:1 is 0x21, 0:0 is 0x00, 1:0 0x10, 3:3 0x33.
check() { [ "$(tip_byte "$1" "$2")" = "$3" ] || fail "record $1 game $2: $(tip_byte "$1" "$2"), expected $3"; }
check 0 28 21
check 0 29 00
check 1 28 10
check 2 29 33
check 3 28 ff

# A restart loads them and F10 writes them again unchanged.
cp "$season/SYSTEM/KORVANT.DAT" "$E2E_DIR/after-entry.DAT"
DIRECTORY=$season start_korvant 80 25
wait_for "F10 ==> Programm beenden"
press F2
wait_for "Ergebniseingabe"
wait_for "4. Spieltag"
screen | grep -q "Eintracht Frankfurt .* 2 : 1" || fail "the result of game 28 is not shown after the restart"
press Escape
wait_for "F10 ==> Programm beenden"
press F10
expect_exit 0
cmp -s "$season/SYSTEM/KORVANT.DAT" "$E2E_DIR/after-entry.DAT" || fail "the restart changed the file"
echo "entry grid: ok"
