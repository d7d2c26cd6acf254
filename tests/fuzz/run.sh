#!/usr/bin/env bash
# Builds the fuzz targets of the text readers, of the tip file reader and of the mail
# decoding in front of it with clang and libFuzzer (AddressSanitizer and
# UndefinedBehaviorSanitizer on) into build-fuzz/, and runs each for a bounded time,
# seeded with the demo season's files and a mailbox of replies.
# Usage: tests/fuzz/run.sh [SECONDS_PER_READER]   (default 10)
set -euo pipefail
cd "$(dirname "$0")/../.."
seconds=${1:-10}
out=build-fuzz
mkdir -p "$out/obj"

sanitizers=(-fsanitize=address,undefined -fno-sanitize-recover=all)
common=(-std=c++20 -g -O1 -Isrc -Wall -Wextra -Wpedantic -Werror "${sanitizers[@]}")
sources=(src/core/date_text.cpp src/core/fixture_text.cpp src/core/participant_list_text.cpp
         src/core/season.cpp
         src/text/text.cpp src/platform/files.cpp src/text/report_text.cpp
         src/mail/tip_reader.cpp src/platform/cp437.cpp src/platform/text_file_lines.cpp
         src/text/charsets.cpp src/text/transfer_decoding.cpp src/mail/mime_fields.cpp
         src/mail/mail_line_decoder.cpp)
objects=()
for source in "${sources[@]}"; do
  object="$out/obj/$(basename "${source%.cpp}").o"
  clang++ "${common[@]}" -fsanitize=fuzzer-no-link -c "$source" -o "$object"
  objects+=("$object")
done

# reader name, its number in the target, the demo file that seeds it
readers=(
  "matchday_dates kMatchdayDates DATUM.ASC"
  "game_dates kGameDates DATUM2.ASC"
  "team_names kTeamNames TEAMS.ASC"
  "blank_plan kBlankPlan BLANKOPL.ASC"
  "participant_list kParticipantList TIPPER.ASC"
)
# Runs a fuzz binary on its corpus, seeded with a file; stops the script on a fault.
fuzz() {
  local name=$1 binary=$2 seed=$3
  local corpus="$out/corpus_$name"
  mkdir -p "$corpus"
  if [ -f "$seed" ]; then cp "$seed" "$corpus/"; fi
  echo "== fuzzing the $name reader for ${seconds}s"
  local log="$out/fuzz_$name.log"
  if ! "$binary" -max_total_time="$seconds" -max_len=8192 -artifact_prefix="$out/$name-" \
      "$corpus" >"$log" 2>&1; then
    tail -n 40 "$log"
    echo "fuzzing the $name reader found a fault; the input is in $out/$name-*" >&2
    exit 1
  fi
  grep -E "^Done [0-9]+ runs" "$log" || true
}

for entry in "${readers[@]}"; do
  read -r name reader seed <<<"$entry"
  binary="$out/fuzz_$name"
  clang++ "${common[@]}" -fsanitize=fuzzer -DKORVANT_FUZZ_READER="$reader" \
    tests/fuzz/text_readers_fuzz.cpp "${objects[@]}" -o "$binary"
  fuzz "$name" "$binary" "examples/demo/SYSTEM/$seed"
done

clang++ "${common[@]}" -fsanitize=fuzzer tests/fuzz/tip_reader_fuzz.cpp "${objects[@]}" \
  -o "$out/fuzz_tip_file"
fuzz tip_file "$out/fuzz_tip_file" examples/demo/SYSTEM/TIPS.ASC

clang++ "${common[@]}" -fsanitize=fuzzer tests/fuzz/mail_decoding_fuzz.cpp "${objects[@]}" \
  -o "$out/fuzz_mail_decoding"
fuzz mail_decoding "$out/fuzz_mail_decoding" tests/fixtures/mail/REPLIES.MBX
