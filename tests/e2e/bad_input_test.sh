#!/usr/bin/env bash
# Bad input and failing disks on a real terminal: every case gets a clear message or the
# specified behaviour, the program never crashes, and a season file on disk is never
# left half-written.
source "$(dirname "$0")/lib.sh" "$1"

fixture=$FIXTURE_SEASON
fresh_season() {
  rm -rf "$season"
  cp -r "$fixture" "$season"
}
same_as_fixture() { cmp -s "$season/SYSTEM/KORVANT.DAT" "$fixture/SYSTEM/KORVANT.DAT"; }

# A file-size limit makes the save fail: the message, the old file whole, the menu back;
# SIGTERM then tries once more and ends with 143.
fresh_season
DIRECTORY=$season start_command 80 25 bash -c 'ulimit -f 1 && exec "$0"' "$KORVANT"
wait_for "F10 ==> Programm beenden"
press F10
wait_for "KORVANT.DAT kann nicht erstellt werden!!!"
same_as_fixture || fail "the participant file changed after a failed save"
press x
wait_for "F10 ==> Programm beenden"
kill -s TERM "$(korvant_pid)"
expect_exit 143
expect_terminal_restored
same_as_fixture || fail "the participant file changed after SIGTERM"
no_temporaries "$season/SYSTEM" || fail "a temporary file was left behind"

# A directory where the season file goes: the save fails until it is removed, then
# F10 saves and ends.
fresh_season
DIRECTORY=$season start_korvant 80 25
wait_for "F10 ==> Programm beenden"
mv "$season/SYSTEM/KORVANT.DAT" "$E2E_DIR/KORVANT.DAT"
mkdir "$season/SYSTEM/KORVANT.DAT"
press F10
wait_for "kann nicht geschlossen werden"
rmdir "$season/SYSTEM/KORVANT.DAT"
press x
wait_for "F10 ==> Programm beenden"
press F10
expect_exit 0
same_as_fixture || fail "the participant file was not saved after the cause was fixed"

# A participant file of zero bytes is an empty season: the list screens return at once
# (F6 after F1 opens the display menu) and F10 writes it empty again.
fresh_season
: >"$season/SYSTEM/KORVANT.DAT"
DIRECTORY=$season start_korvant 80 25
wait_for "Tipper mit Default-ID 1 nicht vorhanden."
press x
wait_for "F10 ==> Programm beenden"
press F1 F6
wait_for "F1 ==> Highscore"
press F10
wait_for "F10 ==> Programm beenden"
press F10
expect_exit 0
[ ! -s "$season/SYSTEM/KORVANT.DAT" ] || fail "an empty season was saved with records"

# A season table shorter than its record is an input/output error (exit 2), and nothing
# is written.
fresh_season
head -c 100 "$fixture/SYSTEM/TEAMS.DAT" >"$season/SYSTEM/TEAMS.DAT"
DIRECTORY=$season start_korvant 80 25
expect_exit 2
expect_terminal_restored
same_as_fixture || fail "the participant file was written after a failed load"

# An output directory that is a regular file stops the load with an input/output error.
fresh_season
rm -rf "$season/HISCORE"
echo "not a folder" >"$season/HISCORE"
DIRECTORY=$season start_korvant 80 25
expect_exit 2

# A configuration with binary junk, a line of a megabyte and repeated keys still starts.
fresh_season
{
  head -c 3000 /dev/urandom | tr -d "\n'="
  printf '\r\n'
  head -c 1000000 /dev/zero | tr '\0' 'x'
  printf '\r\nstpid='"'"'99'"'"'\r\nstpid='"'"'2'"'"'\r\n'
  cat "$fixture/KORVANT.CFG" | grep -v '^stpid'
} >"$season/KORVANT.CFG"
DIRECTORY=$season start_korvant 80 25
wait_for "F10 ==> Programm beenden"
press F10
expect_exit 0
echo "bad input: ok"

# The text files of a new season with a line of a megabyte, lone CR and LF line ends,
# no final line end and a Ctrl-Z in the participant list: the season is built, the
# participants behind the Ctrl-Z are not read.
demo="$E2E_DIR/demo"
cp -r "$ROOT/examples/demo" "$demo"
{
  head -c 1000000 /dev/zero | tr '\0' 'x'
  printf '\r\n'
  cat "$demo/SYSTEM/TEAMS.ASC" | tr -d '\r'
} >"$E2E_DIR/teams" && mv "$E2E_DIR/teams" "$demo/SYSTEM/TEAMS.ASC"
printf '%s' "$(cat "$demo/SYSTEM/DATUM.ASC")" | sed 's/\r$//' | tr '\n' '\r' >"$E2E_DIR/dates"
printf '\n' >>"$E2E_DIR/dates"
cp "$E2E_DIR/dates" "$demo/SYSTEM/DATUM.ASC"
{ head -n 3 "$demo/SYSTEM/TIPPER.ASC"; printf '\032'; tail -n +4 "$demo/SYSTEM/TIPPER.ASC"; } >"$E2E_DIR/list"
cp "$E2E_DIR/list" "$demo/SYSTEM/TIPPER.ASC"
mkdir -p "$demo/XP"
DIRECTORY=$demo start_korvant 80 25 new
wait_for "Neue Saison erfolgreich erzeugt" 10
press Enter
# The default participant 7 stood behind the Ctrl-Z.
wait_for "Tipper mit Default-ID 7 nicht vorhanden."
press x
wait_for "F10 ==> Programm beenden"
press F10
expect_exit 0
[ "$(stat -c %s "$demo/SYSTEM/KORVANT.DAT")" = $((4 * 355)) ] ||
  fail "the participants behind the Ctrl-Z were read: $(stat -c %s "$demo/SYSTEM/KORVANT.DAT") bytes"
echo "bad text files: ok"
