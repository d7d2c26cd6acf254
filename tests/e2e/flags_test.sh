#!/usr/bin/env bash
# --help, --version and unknown options are answered before the terminal is set up (no
# terminal here at all); --keys needs one.
source "$(dirname "$0")/lib.sh" "$1"

out=$E2E_DIR/out
err=$E2E_DIR/err
run() {
  set +e
  "$KORVANT" "$@" >"$out" 2>"$err" </dev/null
  status=$?
  set -e
}

run --help
[ "$status" = 0 ] || fail "--help: exit code $status"
grep -q "^Aufruf: korvant \[VERZEICHNIS\]" "$out" || fail "--help: no usage"
grep -q -- "--keys" "$out" || fail "--help: --keys not named"
[ ! -s "$err" ] || fail "--help wrote to stderr"

run -h
[ "$status" = 0 ] && grep -q "^Aufruf:" "$out" || fail "-h"

run some-directory --version
[ "$status" = 0 ] || fail "--version: exit code $status"
[ "$(sed -n 1p "$out")" = "KORVANT 1.16" ] || fail "--version: first line"
grep -q "^Build: .*ncurses" "$out" || fail "--version: no build line"

run --bogus
[ "$status" = 1 ] || fail "--bogus: exit code $status"
grep -q "unbekannte Option --bogus" "$err" || fail "--bogus: no message"
[ ! -s "$out" ] || fail "--bogus wrote to stdout"

# A failed write of the help is a failure.
set +e
"$KORVANT" --help >/dev/full 2>/dev/null
status=$?
set -e
[ "$status" = 1 ] || fail "--help into a full device: exit code $status"

run --keys
[ "$status" = 1 ] || fail "--keys without a terminal: exit code $status"
[ "$(wc -l <"$err")" = 1 ] && grep -q "braucht ein Terminal" "$err" ||
  fail "--keys without a terminal: message"

# W? (either letter case) prints the licence notice, before any configuration is read.
for argument in "W?" "w?" "w?egal"; do
  run "$argument"
  [ "$status" = 0 ] || fail "$argument: exit code $status"
  [ "$(wc -l <"$out")" = 3 ] || fail "$argument: the notice is not three lines"
  grep -q "MIT-Lizenz" "$out" && grep -q "^Autor: die korvant-Entwickler" "$out" ||
    fail "$argument: no notice"
done
