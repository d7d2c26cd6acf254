#!/usr/bin/env bash
# The commands without the screen respect the season's lock: while korvant has the
# season open on the screen, `korvant import` and `korvant reports` beside it end with
# 1 and the message on stderr, and write nothing. Once the screen program has ended,
# they run.
source "$(dirname "$0")/lib.sh" "$1"

folder="$E2E_DIR/demo"
start_demo "$folder"

# Every file below the season folder with its checksum.
snapshot() { (cd "$folder" && find . -type f -print0 | sort -z | xargs -0 sha256sum); }

before=$(snapshot)
for command in "import" "reports --database"; do
  # shellcheck disable=SC2086 # the command's words
  headless "$E2E_DIR" $command "$folder"
  [ "$status" = 1 ] || fail "$command: exit code $status beside the screen, expected 1"
  grep -qF "Die Saison in SYSTEM\\ ist schon in einem anderen korvant geöffnet." "$E2E_DIR/err" ||
    fail "$command: no message on stderr: $(cat "$E2E_DIR/err")"
  [ ! -s "$E2E_DIR/out" ] || fail "$command printed: $(cat "$E2E_DIR/out")"
  [ "$(snapshot)" = "$before" ] || fail "$command wrote into the season folder"
done

# The screen program goes on as if nothing happened.
import_demo_tips
press F10
expect_exit 0

headless "$E2E_DIR" import "$folder"
[ "$status" = 0 ] || fail "import after the screen: exit code $status: $(cat "$E2E_DIR/err")"
grep -qx "Okay   20" "$E2E_DIR/out" || fail "import after the screen: $(cat "$E2E_DIR/out")"
echo "headless lock: ok"
