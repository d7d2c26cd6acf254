#!/usr/bin/env bash
# A terminal smaller than 80 x 25 is refused at start with one line and exit code 1,
# and left as it was.
source "$(dirname "$0")/lib.sh" "$1"

for size in "79 25" "80 24"; do
  read -r columns rows <<<"$size"
  start_korvant "$columns" "$rows" --keys
  expect_exit 1
  wait_for "korvant braucht mindestens 80 x 25 Zeichen, das Terminal hat $columns x $rows."
  [ "$(screen | grep -c .)" = 1 ] || fail "more than the one line of the message"
  expect_terminal_restored
done

# Without a flag too, and in a window far too small for the whole line.
start_korvant 40 10
expect_exit 1
wait_for "korvant braucht mindestens"
