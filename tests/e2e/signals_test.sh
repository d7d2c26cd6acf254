#!/usr/bin/env bash
# A termination or crash signal gives the terminal back and ends with 128 + n, writing
# nothing; Ctrl+C is a key (see keys_test.sh), not a signal.
source "$(dirname "$0")/lib.sh" "$1"

for signal in TERM:143 HUP:129 INT:130 SEGV:139 ABRT:134; do
  start_korvant 80 25 --keys
  wait_for "Tastentest"
  kill -s "${signal%:*}" "$(korvant_pid)"
  expect_exit "${signal#*:}"
  expect_terminal_restored
  [ -z "$(screen | tr -d ' \n')" ] || fail "SIG${signal%:*}: something was written"
done
