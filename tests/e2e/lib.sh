# Shared helpers of the end-to-end tests. korvant runs in a tmux server of the test's
# own (a private socket, so tests run side by side), in a window of a fixed size, with
# the environment pinned: TERM, locale, time zone, escape delay and today's date.
#
#   source "$(dirname "$0")/lib.sh" "$1"     # $1: the korvant binary
#   start_korvant 80 25 --keys
#   press F1
#   wait_for '"F1"'
#
# Waiting polls the screen until the text is there, so a test takes as long as korvant
# needs and no longer.

set -euo pipefail

KORVANT=$(realpath "$1")
ROOT=$(realpath "$(dirname "${BASH_SOURCE[0]}")/../..")
# The fixture season of the tests and the demo season of `make run`.
FIXTURE_SEASON="$ROOT/tests/fixtures/season"
E2E_DATE=${E2E_DATE:-2024-03-15 12:00:00}
# libfaketime preloaded directly: its faketime wrapper keeps named semaphores that a
# killed test leaves behind, and a later process with the same id then fails to start.
FAKETIME_LIB=$(dpkg -L libfaketime 2>/dev/null | grep -m1 '/libfaketime\.so\.1$' ||
  echo /usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1)
ESCAPE_DELAY=${ESCAPE_DELAY:-50}
E2E_DIR=$(mktemp -d "${TMPDIR:-/tmp}/korvant-e2e.XXXXXX")
# The window the helpers work on; a test may run a second program in another one.
SESSION=korvant

cat >"$E2E_DIR/tmux.conf" <<'EOF'
set -g exit-empty off
set -g status off
set -g escape-time 0
set -g xterm-keys on
set -g extended-keys off
set -g default-terminal tmux-256color
EOF

tmux_() { tmux -S "$E2E_DIR/tmux.sock" -f "$E2E_DIR/tmux.conf" "$@"; }

cleanup() {
  tmux_ kill-server 2>/dev/null || true
  rm -rf "$E2E_DIR"
}
trap cleanup EXIT
trap 'exit 1' INT TERM HUP

# The screen as text, one line per row.
screen() { tmux_ capture-pane -p -t "$SESSION"; }

# Ends the test as failed, with the screen as it stands.
fail() {
  echo "FAIL: $*" >&2
  echo "--- screen:" >&2
  screen >&2 || true
  exit 1
}

# start_korvant COLUMNS ROWS [ARGUMENT...]: korvant in a fresh window of that size, in
# DIRECTORY when set (default: the test's temporary directory). The window stays after
# korvant has ended, so the terminal's state and the exit code can be checked.
start_korvant() {
  local columns=$1 rows=$2
  shift 2
  start_command "$columns" "$rows" "$KORVANT" "$@"
}

# start_command COLUMNS ROWS COMMAND [ARGUMENT...]: as start_korvant, for a command that
# runs korvant (such as the run script).
start_command() {
  local columns=$1 rows=$2
  shift 2
  tmux_ kill-session -t "$SESSION" 2>/dev/null || true
  rm -f "$E2E_DIR/status.$SESSION"
  local command
  command=$(printf '%q ' cd "${DIRECTORY:-$E2E_DIR}")
  command+="&& "
  command+=$(printf '%q ' env -i PATH="$PATH" HOME="$E2E_DIR" TERM=tmux-256color \
    LANG=C.UTF-8 LC_ALL=C.UTF-8 TZ=UTC ESCDELAY="$ESCAPE_DELAY" \
    LD_PRELOAD="$FAKETIME_LIB" FAKETIME="$E2E_DATE" DONT_FAKE_MONOTONIC=1 "$@")
  command+="; echo \$? >$(printf '%q' "$E2E_DIR/status.$SESSION"); exec sleep 3600"
  tmux_ new-session -d -s "$SESSION" -x "$columns" -y "$rows" "$command"
}

# press KEY...: keys by their tmux names (F1, M-d, C-Left, KPEnter, BTab, ...).
press() { tmux_ send-keys -t "$SESSION" "$@"; }

# type_text TEXT: the characters themselves, UTF-8 ones included.
type_text() { tmux_ send-keys -t "$SESSION" -l "$1"; }

resize() { tmux_ resize-window -t "$SESSION" -x "$1" -y "$2"; }

# wait_for TEXT [SECONDS]: until the screen shows the text.
wait_for() {
  local tries=$((${2:-5} * 20))
  until screen | grep -qF -- "$1"; do
    ((--tries > 0)) || fail "no '$1' on the screen"
    sleep 0.05
  done
}

# row N: row N (1..) of the screen.
row() { screen | sed -n "${1}p"; }

# wait_for_row N TEXT [SECONDS]: until row N is exactly the text.
wait_for_row() {
  local tries=$((${3:-5} * 20))
  until [ "$(row "$1")" = "$2" ]; do
    ((--tries > 0)) || fail "row $1 is not '$2'"
    sleep 0.05
  done
}

# expect_row N TEXT: row N is exactly the text.
expect_row() {
  [ "$(row "$1")" = "$2" ] || fail "row $1 is not '$2'"
}

# exit_status: waits until korvant has ended and prints its exit code.
exit_status() {
  local tries=100
  until [ -s "$E2E_DIR/status.$SESSION" ]; do
    ((--tries > 0)) || fail "korvant did not end"
    sleep 0.05
  done
  cat "$E2E_DIR/status.$SESSION"
}

# expect_exit CODE: korvant ends with that exit code.
expect_exit() {
  local status
  status=$(exit_status)
  [ "$status" = "$1" ] || fail "exit code $status, expected $1"
}

# The process id of korvant, a child of the window's shell (through faketime).
korvant_pid() {
  local pid
  pid=$(tmux_ display -p -t "$SESSION" '#{pane_pid}')
  while [ "$(ps -o comm= -p "$pid")" != korvant ]; do
    pid=$(ps -o pid= --ppid "$pid" | head -n 1 | tr -d ' ')
    [ -n "$pid" ] || fail "korvant is not running"
  done
  echo "$pid"
}

# expect_terminal_restored: after korvant, the terminal is back in its normal state:
# main screen, cursor shown, cursor keys in normal mode.
expect_terminal_restored() {
  local state
  state=$(tmux_ display -p -t "$SESSION" '#{alternate_on} #{cursor_flag} #{keypad_cursor_flag}')
  [ "$state" = "0 1 0" ] || fail "terminal not restored (alternate, cursor, keypad: $state)"
}

# copy_demo FOLDER: the demo season's files in the folder, and the XP folder its
# configuration names.
copy_demo() {
  mkdir -p "$1/XP"
  cp -R "$ROOT/examples/demo/." "$1"
}

# import_demo_tips: F4 of the main menu takes the demo's tip file (20 blocks) and its
# closing key leads back to the main menu.
import_demo_tips() {
  press F4
  wait_for "Okay   00020"
  press x
  wait_for "F10 ==> Programm beenden"
}

# headless DIRECTORY ARGUMENT...: korvant without a terminal (no TERM, stdin from
# /dev/null), started in DIRECTORY with locale, time zone and date pinned; its exit code
# in $status, its output in $E2E_DIR/out and $E2E_DIR/err.
headless() {
  local directory=$1
  shift
  status=0
  (cd "$directory" && env -i PATH="$PATH" LANG=C.UTF-8 LC_ALL=C.UTF-8 TZ=UTC \
    LD_PRELOAD="$FAKETIME_LIB" FAKETIME="$E2E_DATE" DONT_FAKE_MONOTONIC=1 \
    "$KORVANT" "$@" </dev/null >"$E2E_DIR/out" 2>"$E2E_DIR/err") || status=$?
}

# no_temporaries FOLDER: true when a safe save left no temporary file (they are hidden)
# in the folder.
no_temporaries() { [ -z "$(find "$1" -mindepth 1 -maxdepth 1 -name '.*')" ]; }

# start_run_script FOLDER: `make run`'s script on the folder (a new demo season in an
# empty folder, korvant on the season otherwise).
start_run_script() { start_command 80 25 "$ROOT/scripts/run.sh" "$1" "$KORVANT"; }

# start_demo FOLDER: builds the demo season in the empty folder and starts the program
# on it (ENTER after the new season); returns at the main menu.
start_demo() {
  start_run_script "$1"
  wait_for "ENTER ==> Programmstart"
  press Enter
  wait_for "F10 ==> Programm beenden"
}

# start_fixture_season: a fresh copy of the fixture season in $season (the test's
# season folder), korvant started on it; returns at the main menu.
season="$E2E_DIR/season"
start_fixture_season() {
  rm -rf "$season"
  cp -r "$FIXTURE_SEASON" "$season"
  DIRECTORY=$season start_korvant 80 25
  wait_for "F10 ==> Programm beenden"
}

# write_reports KEY...: in the output menu, each key writes its reports and the success
# message is acknowledged.
write_reports() {
  local key
  for key in "$@"; do
    press "$key"
    wait_for "Daten wurden geschrieben" 30
    press x
    wait_for "F9 ==> Alle Daten schreiben (F1-F7)"
  done
}

# show_high_scores_by_points: from the main menu, F6 opens the first high-score list by
# points (TIP01P.ERG) in the viewer.
show_high_scores_by_points() {
  press F6
  wait_for "F1 ==> Highscore"
  press F1
  wait_for "Sortierung nach"
  press F1
  wait_for "TIP01P.ERG"
  press Enter
  wait_for "--> HISCORE\\TIP01P.ERG <--"
}
