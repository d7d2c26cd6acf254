#!/usr/bin/env bash
# F7 on the fixture season with a multi-tip file: the tip files of the named
# participants are written for the chosen matchday.
source "$(dirname "$0")/lib.sh" "$1"

cp -r "$FIXTURE_SEASON" "$season"
printf 'TIPPER: 1, 2, 3, 7, 12\r\n' >"$season/SYSTEM/MULTITIP.CFG"

DIRECTORY=$season start_korvant 80 25
wait_for "F10 ==> Programm beenden"
press F7
wait_for "Schreibe Tips für Spieltag: 03"
press Enter
wait_for "Tips wurden geschrieben."
press x
wait_for "F10 ==> Programm beenden"
press F10
expect_exit 0
for id in 001 002 003; do
  [ -s "$season/DATABASE/$id-ST03.TXT" ] || fail "DATABASE/$id-ST03.TXT was not written"
done
grep -q "^DKR-TIP:START" "$season/DATABASE/001-ST03.TXT" || fail "no tip block in 001-ST03.TXT"
echo "tip mail: ok"
