#!/usr/bin/env bash
# F8 on the fixture season: a participant is added (ID 20), another deleted (ID 7); F10
# saves and the participant file holds the change.
source "$(dirname "$0")/lib.sh" "$1"

cp -r "$FIXTURE_SEASON" "$season"
file="$season/SYSTEM/KORVANT.DAT"

# The IDs of the participant file, record by record.
ids() {
  local size records
  size=$(stat -c %s "$file")
  records=$((size / 355))
  for ((r = 0; r < records; r++)); do
    od -An -tu1 -j $((r * 355 + 48)) -N1 "$file" | tr -d ' '
  done | tr '\n' ' '
}
[ "$(ids)" = "0 1 2 3 7 12 " ] || fail "fixture IDs: $(ids)"

DIRECTORY=$season start_korvant 80 25
wait_for "F10 ==> Programm beenden"
press F8
wait_for "F4 ==> Spieler eingeben"
press F4
wait_for "Vorname:"
type_text "lena"
press Enter
wait_for "Nachname:"
type_text "vogel"
press Enter
wait_for "Kommentar:"
press Enter
wait_for "ID:"
press 2 0 Enter
wait_for "Spieler wirklich abspeichern?"
press j
wait_for "F6 ==> Spieler löschen"
press F6
wait_for "ID des zu löschenden Spielers:"
press 7 Enter
wait_for "Spieler Ulrich Weiß wirklich löschen?"
press J
wait_for "Spieler Ulrich Weiß wurde gelöscht!"
press x
wait_for "F6 ==> Spieler löschen"
press F10
wait_for "F10 ==> Programm beenden"
press F10
expect_exit 0

[ "$(ids)" = "0 1 2 3 12 20 " ] || fail "IDs after the change: $(ids)"
# The new record: first name "Lena" at offset 0, surname "Vogel" at offset 16.
record=$((5 * 355))
[ "$(dd if="$file" bs=1 skip=$((record + 1)) count=4 2>/dev/null)" = "Lena" ] || fail "first name"
[ "$(dd if="$file" bs=1 skip=$((record + 17)) count=5 2>/dev/null)" = "Vogel" ] || fail "surname"
echo "administration: ok"
