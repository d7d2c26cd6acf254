#!/usr/bin/env bash
# F9 on the fixture season: F2, 7 and ENTER set the tendency points and write them into
# KORVANT.CFG, leaving every other line as it was.
source "$(dirname "$0")/lib.sh" "$1"

fixture=$FIXTURE_SEASON
start_fixture_season
press F9
wait_for "<ENTER>"
press F2
wait_for "<0..9> <ESC>"
press 7
wait_for "Tototip-Punkte      :    7"
press Enter
wait_for "<Taste>"
press x
wait_for "F10 ==> Programm beenden"
press F10
expect_exit 0

grep -q "^stpkt='7'"$'\r'"\$" "$season/KORVANT.CFG" || fail "stpkt='7' was not written"
diff <(grep -v '^stpkt=' "$fixture/KORVANT.CFG") <(grep -v '^stpkt=' "$season/KORVANT.CFG") >/dev/null ||
  fail "lines other than stpkt changed"
echo "configuration: ok"
