/*
 * Tests score entry on one game of an empty record: the stored score, the columns 60..66 left on
 * screen, their colours, and that the next game stays without score. Two tests check the screen at
 * each key read.
 */
#include "entry/score_input.h"

#include <gtest/gtest.h>

#include "support/season_builder.h"
#include "support/test_console.h"

namespace {

constexpr int kGame = 40;
constexpr int kRow = 10;

struct ScoreCase {
  const char* before;
  std::initializer_list<std::string_view> keys;
  const char* after;
  const char* shown;  // columns 60..66 when the input has ended
};

// Each case sets the game's score ("-" is none), scripts keys, and expects the score and the seven
// columns shown. The "10:12" case checks two-digit goals on both sides.
TEST(EditScore, TwoKeysHashAndEsc) {
  const ScoreCase cases[] = {
      {"-", {"2", "0"}, "2:0", " 2 : 0 "},
      {"1:2", {"3", "4"}, "3:4", " 3 : 4 "},
      {"-", {"3", "ESC"}, "-", " # : # "},    // no away goals to keep
      {"1:2", {"3", "ESC"}, "3:2", " 3 : 2 "},  // the old away goals stay
      {"1:2", {"ESC"}, "1:2", " 1 : 2 "},
      {"-", {"ESC"}, "-", " # : # "},
      {"1:2", {"#"}, "-", " # : # "},
      {"1:2", {"2", "#"}, "-", " # : # "},
      {"10:2", {"ESC"}, "10:2", "10 : 2 "},
      {"10:12", {"1", "ESC"}, "1:12", " 1 : 12"},
      // Keys other than digits, "#" and ESC are ignored on either side.
      {"1:2", {"x", "F1", "RET", "4", "RIGHT", "BACK", "5"}, "4:5", " 4 : 5 "},
  };
  for (const ScoreCase& c : cases) {
    TestScreen s(c.keys);
    PlayerNode copy;
    SetScores(copy, kGame, c.before);
    EditScore(s.con, copy, kGame, kRow);
    const std::string label = std::string(c.before) + " " + std::string(*c.keys.begin());
    EXPECT_TRUE(s.backend.ScriptDone()) << label;
    EXPECT_EQ(copy.tips[kGame], Score(c.after)) << label;
    EXPECT_EQ(s.Text(kRow, 60, 66), c.shown) << label;
    EXPECT_EQ(s.Attribute(61, kRow), 0x07) << label;
    // No other game is touched.
    EXPECT_EQ(copy.tips[kGame + 1], Score("-")) << label;
  }
}

TEST(EditScore, EachSideIsHighlightedWhileItIsRead) {
  TestScreen s({"3", "ESC"});
  PlayerNode copy;
  SetScores(copy, kGame, "1:2");
  ShowScore(s.con, copy.tips[kGame], kRow);
  EditScore(s.con, copy, kGame, kRow);
  const auto& screens = s.backend.ScreensAtKeys();
  // One snapshot per key read: the home side before "3", the away side before ESC.
  ASSERT_EQ(screens.size(), 2u);
  EXPECT_EQ(TextAt(screens[0], kRow, 60, 66), " 1 : 2 ");
  EXPECT_EQ(CellAt(screens[0], 61, kRow).attribute, 0x70);
  EXPECT_EQ(CellAt(screens[0], 65, kRow).attribute, 0x07);
  // The hint text is right-aligned, so the columns before it stay blank.
  EXPECT_EQ(TextAt(screens[0], 24, 69, 79), " <0..9> <#>");
  // The new home goals stand in normal colours while the away goals are read.
  EXPECT_EQ(TextAt(screens[1], kRow, 60, 66), " 3 : 2 ");
  EXPECT_EQ(CellAt(screens[1], 61, kRow).attribute, 0x07);
  EXPECT_EQ(CellAt(screens[1], 65, kRow).attribute, 0x70);
}

TEST(EditScore, GameWithoutScoreShowsHashes) {
  TestScreen s({"7", "ESC"});
  PlayerNode copy;
  EditScore(s.con, copy, kGame, kRow);
  const auto& screens = s.backend.ScreensAtKeys();
  // Before any key only "#" in column 61 has been drawn. After "7", " 7" is written from column 60
  // and "#" at 65 for the away side. Columns 62..64 stay blank because nothing drew the row
  // before.
  EXPECT_EQ(TextAt(screens[0], kRow, 61, 61), "#");
  EXPECT_EQ(TextAt(screens[1], kRow, 61, 65), "7   #");
}

}  // namespace
