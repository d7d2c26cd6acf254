/*
 * Reads one game's score in two one-key steps, home then away, in the working copy. Each side is
 * shown highlighted only while it is read, and keys other than digits, "#" and ESC are skipped.
 * ShowScore is called at the end in every case, so the row always ends up showing the complete
 * score or "# : #".
 */
#include "entry/score_input.h"

#include "console/fields.h"
#include "console/keys.h"
#include "console/screen.h"
#include "text/report_text.h"
#include "text/text.h"

namespace {

constexpr int kHomeColumn = 61;  // the home goals end here
constexpr int kAwayColumn = 65;  // the away goals start here

std::string GoalsText(std::uint8_t goals) { return goals == kNoScore ? "#" : IntToText(goals); }

// Shows the goals highlighted and reads keys until ESC, "#" or a digit key.
KeyName ReadGoals(Console& con, int column, bool rightAligned, std::uint8_t goals, int row) {
  for (;;) {
    ShowKeyHints(con, "<0..9> <#>", HintAlignment::Right);
    const std::string text = GoalsText(goals);
    // Home goals end in column 61, so a two-digit 10 starts in 60. Away goals start in column 65.
    const int start = rightAligned ? column + 1 - static_cast<int>(text.size()) : column;
    UseHighlightColours(con);
    WriteAt(con, start, row, text);
    con.GotoXY(start, row);
    const KeyName key = ReadKeyName(con);
    UseNormalColours(con);
    if (key == "ESC" || key == "#" || IsDigitKey(key)) return key;
  }
}

// Valid only for the single-digit keys that IsDigitKey let through.
std::uint8_t Digit(const KeyName& key) { return static_cast<std::uint8_t>(key[0] - '0'); }

}  // namespace

void ShowScore(Console& con, ScorePair score, int row) {
  if (!score.HasScore()) {
    WriteAt(con, kHomeColumn - 1, row, " # : # ");
    return;
  }
  std::string away = IntToText(score.away);
  // The away goals are padded to two columns so an earlier two-digit away score is overwritten.
  away += Spaces(2 - static_cast<int>(away.size()));
  WriteAt(con, kHomeColumn - 1, row, RightAligned(score.home, 2) + " : " + away);
}

void EditScore(Console& con, PlayerNode& workingCopy, int game, int row) {
  ScorePair& score = workingCopy.tips[game];
  KeyName key = ReadGoals(con, kHomeColumn, true, score.home, row);
  if (key == "#") score = {};
  if (key != "ESC" && key != "#") {
    score.home = Digit(key);
    // The new home goals are drawn in normal colours before the away side is read.
    WriteAt(con, kHomeColumn - 1, row, RightAligned(score.home, 2));
    key = ReadGoals(con, kAwayColumn, false, score.away, row);
    // ESC with no earlier away goals would leave a half score, so the whole score is cleared.
    if (key == "#" || (key == "ESC" && score.away == kNoScore)) score = {};
    if (IsDigitKey(key)) score.away = Digit(key);
  }
  ShowScore(con, score, row);
}
