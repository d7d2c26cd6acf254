#!/usr/bin/env bash
# Builds the fuzz targets with clang and libFuzzer (AddressSanitizer and
# UndefinedBehaviorSanitizer on) into build-fuzz/ and runs each for a bounded time: the
# readers of the season's text files, the tip file reader and the mail decoding in
# front of it, the configuration reader and writer, and loading and saving the season's
# record files. Each target starts from
# its kept corpus, tests/fuzz/corpus/<target>/, copied into build-fuzz/corpus/<target>/,
# where a run adds what it learns; the repository is never written. An input that found
# a fault is kept, minimised, in the target's corpus by hand.
# Usage: tests/fuzz/run.sh [SECONDS_PER_TARGET [TARGET...]]   (default 10 s, every target)
set -euo pipefail
cd "$(dirname "$0")/../.."
seconds=${1:-10}
chosen=("${@:2}")
out=build-fuzz
mkdir -p "$out/obj"

sanitizers=(-fsanitize=address,undefined -fno-sanitize-recover=all)
common=(-std=c++20 -g -O1 -Isrc -Wall -Wextra -Wpedantic -Werror "${sanitizers[@]}")
sources=(src/platform/cp437.cpp src/platform/files.cpp src/platform/folder_listings.cpp
         src/text/text.cpp src/text/report_text.cpp src/core/config_file.cpp src/core/date_text.cpp
         src/core/fixture_text.cpp src/core/participant_list_text.cpp
         src/core/player_file.cpp src/core/season.cpp src/core/season_tables.cpp
         src/core/season_years.cpp src/core/short_string.cpp src/core/tip_block.cpp
         src/core/written_text.cpp src/scoring/participant_order.cpp
         src/scoring/ranking.cpp src/scoring/scoring_engine.cpp
         src/scoring/scoring_queries.cpp src/reports/league_table.cpp
         src/mail/tip_reader.cpp src/platform/text_file_lines.cpp src/text/charsets.cpp
         src/text/transfer_decoding.cpp src/mail/mime_fields.cpp
         src/mail/mail_line_decoder.cpp)

# Objects of the program's code go into one archive, so each target links only what it
# uses. An object is compiled again when it is missing or older than its source or any
# header, or when the flags changed.
flags="${common[*]}"
if [ "$(cat "$out/obj/flags" 2>/dev/null)" != "$flags" ]; then
  rm -f "$out"/obj/*.o
  echo "$flags" >"$out/obj/flags"
fi
objects=()
for source in "${sources[@]}"; do
  object="$out/obj/$(basename "${source%.cpp}").o"
  if [ ! -f "$object" ] || [ "$source" -nt "$object" ] ||
      [ -n "$(find src -name '*.h' -newer "$object" -print -quit)" ]; then
    clang++ "${common[@]}" -fsanitize=fuzzer-no-link -c "$source" -o "$object"
  fi
  objects+=("$object")
done
rm -f "$out/libkorvant_fuzz.a"
ar rcs "$out/libkorvant_fuzz.a" "${objects[@]}"

# target name, its source in tests/fuzz, the longest input, its compiler definitions
targets=(
  "matchday_dates text_readers_fuzz.cpp 8192 -DKORVANT_FUZZ_READER=kMatchdayDates"
  "game_dates text_readers_fuzz.cpp 8192 -DKORVANT_FUZZ_READER=kGameDates"
  "team_names text_readers_fuzz.cpp 8192 -DKORVANT_FUZZ_READER=kTeamNames"
  "blank_plan text_readers_fuzz.cpp 8192 -DKORVANT_FUZZ_READER=kBlankPlan"
  "participant_list text_readers_fuzz.cpp 8192 -DKORVANT_FUZZ_READER=kParticipantList"
  "tip_file tip_reader_fuzz.cpp 8192"
  "mail_decoding mail_decoding_fuzz.cpp 16384"
  "configuration configuration_fuzz.cpp 8192"
  "season season_fuzz.cpp 96000"
)

# Runs a fuzz binary from its kept corpus; stops the script on a fault.
fuzz() {
  local name=$1 binary=$2 max_len=$3
  local corpus="$out/corpus/$name" kept="tests/fuzz/corpus/$name"
  if [ ! -d "$kept" ]; then
    echo "the fuzz target $name has no kept corpus $kept" >&2
    exit 1
  fi
  mkdir -p "$corpus"
  cp "$kept"/* "$corpus/"
  echo "== fuzzing $name for ${seconds}s"
  local log="$out/fuzz_$name.log"
  if ! "$binary" -max_total_time="$seconds" -max_len="$max_len" \
      -artifact_prefix="$out/$name-" "$corpus" >"$log" 2>&1; then
    tail -n 40 "$log"
    echo "fuzzing $name found a fault; the input is in $out/$name-*" >&2
    exit 1
  fi
  grep -E "^Done [0-9]+ runs" "$log" || true
}

for entry in "${targets[@]}"; do
  read -r name source max_len definitions <<<"$entry"
  if [ ${#chosen[@]} -gt 0 ] && [[ " ${chosen[*]} " != *" $name "* ]]; then continue; fi
  binary="$out/fuzz_$name"
  # shellcheck disable=SC2086  # the definitions are separate words, or none
  clang++ "${common[@]}" -fsanitize=fuzzer $definitions "tests/fuzz/$source" \
    "$out/libkorvant_fuzz.a" -o "$binary"
  fuzz "$name" "$binary" "$max_len"
done
