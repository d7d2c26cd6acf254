#!/usr/bin/env bash
# After the window changes size the screen is drawn again: what a smaller window cut
# off comes back when it grows, and the keys still arrive.
source "$(dirname "$0")/lib.sh" "$1"

start_korvant 80 25 --keys
wait_for "Tastentest"
press F1
wait_for '"F1"'

resize 50 15
wait_for_row 1 "╔$(printf '═%.0s' {1..49})"
resize 100 30
wait_for_row 25 "╚$(printf '═%.0s' {1..78})╝"
expect_row 1 "╔$(printf '═%.0s' {1..78})╗"
[[ "$(row 2)" == *"Bytes frei║" ]] || fail "header row not drawn again"
screen | grep -qF '"F1"' || fail "the key list was not drawn again"

press F2
wait_for '"F2"'
press F10
expect_exit 0
