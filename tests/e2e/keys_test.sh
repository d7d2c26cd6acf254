#!/usr/bin/env bash
# The key test in a real terminal: the frame with its box characters, and every key of
# the list below arriving with its key name, character code and extended code.
source "$(dirname "$0")/lib.sh" "$1"

start_korvant 80 25 --keys
wait_for "Tastentest"

expect_row 1 "╔$(printf '═%.0s' {1..78})╗"
expect_row 3 "╠$(printf '═%.0s' {1..78})╣"
expect_row 23 "╠$(printf '═%.0s' {1..78})╣"
expect_row 25 "╚$(printf '═%.0s' {1..78})╝"
[[ "$(row 2)" == "║KORVANT 1.16 "*"Tippspiel-Verwaltung"*"Bytes frei║" ]] || fail "header row"
[[ "$(row 24)" == *"<F10>║" ]] || fail "key hint"

count=0
# arrives NAME CHARACTER EXTENDED: the next line of the list shows this key.
arrives() {
  count=$((count + 1))
  local line="$count \"$1\" $2 $3"
  local tries=100
  until screen | tr -s ' ' | grep -qF -- "║ $line ║"; do
    ((--tries > 0)) || fail "key $count: no line '$line'"
    sleep 0.05
  done
}
key() { # KEY NAME CHARACTER EXTENDED
  press "$1"
  arrives "$2" "$3" "$4"
}
text() { # TEXT NAME CHARACTER EXTENDED
  type_text "$1"
  arrives "$2" "$3" "$4"
}

for n in 1 2 3 4 5 6 7 8 9; do key "F$n" "F$n" 0 $((58 + n)); done
key F11 F11 0 133
key F12 F12 0 134
key S-F1 SF1 0 84
key C-F1 CF1 0 94
for n in 1 2 3 4 5 6 7 8 9; do key "M-F$n" "AF$n" 0 $((103 + n)); done

key Up UP 0 72
key Down DOWN 0 80
key Left LEFT 0 75
key Right RIGHT 0 77
key Home HOME 0 71
key End END 0 79
key PPage PGUP 0 73
key NPage PGDN 0 81
key IC INS 0 82
key DC DEL 0 83
key C-Left CLEFT 0 115
key C-Right CRIGT 0 116
key M-Left ALEFT 0 155
key M-Right ARIGT 0 157
key C-PPage CPGUP 0 132

for n in 1 2 3 4 5 6 7 8 9; do key "M-$n" "A$n" 0 $((119 + n)); done
key M-0 A0 0 129
key M-d " " 0 32
key M-q "?????" 0 16

# A lone Esc shows only once the escape delay has passed without a further key.
key Escape ESC 27 0
key Enter RET 13 0
key KPEnter RET 13 0
key C-j CRET 10 0
key BSpace BACK 8 0
key Tab TAB 9 0
key BTab STAB 0 15
key C-c "" 3 0
key Space "" 32 0

text 7 7 55 0
text "#" "#" 35 0
text j j 106 0
text A a 65 0
text ü ü 129 0
text Ä ä 142 0
text ß "" 225 0

press F10
expect_exit 0
expect_terminal_restored
