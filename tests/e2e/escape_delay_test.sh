#!/usr/bin/env bash
# ESC and a key within the escape delay are the key with Alt; after the delay they are
# two keys. The delay is 50 ms, or ESCDELAY.
source "$(dirname "$0")/lib.sh" "$1"

# A long delay, so that a loaded machine still delivers the d within it.
ESCAPE_DELAY=3000
start_korvant 80 25 --keys
wait_for "Tastentest"
press Escape
sleep 0.3
type_text d
wait_for '1   " "              0          32'
press F1
wait_for '2   "F1"'

# The d is typed only once the ESC has arrived on its own, after the delay.
ESCAPE_DELAY=50
start_korvant 80 25 --keys
wait_for "Tastentest"
press Escape
wait_for '1   "ESC"           27           0'
type_text d
wait_for '2   "d"            100           0'
