#!/usr/bin/env bash
# F5 on the fixture season: F5, F3 and F4 write the high-score lists and the league
# tables; F6 then shows a high-score list in the viewer, which scrolls.
source "$(dirname "$0")/lib.sh" "$1"

start_fixture_season
press F5
wait_for "F9 ==> Alle Daten schreiben (F1-F7)"
write_reports F5 F3 F4
press F10
wait_for "F10 ==> Programm beenden"

# Three played matchdays: five high-score lists each.
for md in 01 02 03; do
  for order in I N P D L; do
    [ -s "$season/HISCORE/TIP$md$order.ERG" ] || fail "HISCORE/TIP$md$order.ERG missing"
  done
done
[ "$(ls "$season/HISCORE" | wc -l)" = 15 ] || fail "not fifteen high-score lists"
# The simple table of the preselected participant and the detailed ones.
for name in 0019899.TAB 0019899G.TAB 0019899H.TAB 0019899A.TAB; do
  [ -s "$season/TABELLEN/$name" ] || fail "TABELLEN/$name missing: $(ls "$season/TABELLEN")"
done

# F6, high scores by points: the chooser starts on the first list; RET shows it.
show_high_scores_by_points
wait_for "Auswertung nach dem 1. Spieltag am 15.8.1998"
wait_for "Jürgen Bäcker"
press PgDn
wait_for "Tipper des Tages:"
screen | grep -q "Auswertung nach dem" && fail "PGDN did not scroll"
press F10
wait_for "F1 ==> Highscore"
press F10
wait_for "F10 ==> Programm beenden"
press F10
expect_exit 0
echo "reports: ok"
