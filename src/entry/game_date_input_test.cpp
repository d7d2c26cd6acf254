/*
 * Tests the date check against calendar and season, and the day-then-month editing of one game's
 * date. The editing tests script the keys for both fields and check the stored date, the return
 * value, the redrawn row and its colours. A second editing test checks the screen at each key
 * read.
 */
#include "entry/game_date_input.h"

#include <gtest/gtest.h>

#include "console/screen.h"
#include "support/test_context.h"

namespace {

// Each case gives the season string, the report period, a day and a month. The default period
// accepts the whole season; the other periods test the season-order comparison.
TEST(GameDateAccepted, CalendarAndSeasonOrder) {
  const struct {
    const char* season;
    ReportPeriod period;
    int day;
    int month;
    bool accepted;
  } cases[] = {
      {"1998.99", {}, 28, 2, true},
      {"1998.99", {}, 29, 2, false},  // 1999 has no 29 February
      {"1999.00", {}, 29, 2, true},
      {"1995.96", {}, 29, 2, true},
      {"1999.00", {}, 30, 2, false},
      {"1998.99", {}, 30, 4, true},
      {"1998.99", {}, 31, 4, false},
      {"1998.99", {}, 31, 6, false},
      {"1998.99", {}, 31, 9, false},
      {"1998.99", {}, 31, 11, false},
      {"1998.99", {}, 31, 1, true},
      {"1998.99", {}, 31, 8, true},
      {"1998.99", {}, 31, 12, true},
      {"1998.99", {}, 0, 8, false},
      {"1998.99", {}, 32, 8, false},
      {"1998.99", {}, 15, 0, false},
      {"1998.99", {}, 15, 13, false},
      // From 1 July on: every date of the season.
      {"1998.99", {}, 1, 7, true},
      {"1998.99", {}, 30, 6, true},
      // From 15 August: July and early August come before it.
      {"1998.99", {15, 8, 30, 6}, 14, 8, false},
      {"1998.99", {15, 8, 30, 6}, 15, 8, true},
      {"1998.99", {15, 8, 30, 6}, 31, 7, false},
      {"1998.99", {15, 8, 30, 6}, 1, 9, true},
      {"1998.99", {15, 8, 30, 6}, 10, 3, true},
      // From 1 March: the first half of the season lies before it.
      {"1998.99", {1, 3, 30, 6}, 1, 8, false},
      {"1998.99", {1, 3, 30, 6}, 31, 12, false},
      {"1998.99", {1, 3, 30, 6}, 28, 2, false},
      {"1998.99", {1, 3, 30, 6}, 1, 3, true},
      {"1998.99", {1, 3, 30, 6}, 30, 6, true},
  };
  for (const auto& c : cases) {
    Config config;
    config.SJAHR = c.season;
    EXPECT_EQ(GameDateAccepted(config, c.period, c.day, c.month), c.accepted)
        << c.season << " " << c.day << "." << c.month << ". from " << int{c.period.fromDay}
        << "." << int{c.period.fromMonth} << ".";
  }
}

// An arbitrary game and screen row; the next game is checked to be untouched.
constexpr int kGame = 100;
constexpr int kRow = 9;

struct DateCase {
  const char* season;
  std::initializer_list<std::string_view> keys;
  const char* stored;  // "dd.mm." afterwards
  bool changed;
};

// Every case starts from 15.08. Example trace for the first case: day 15, BACK, BACK gives 0, then
// 2 and 9 give 29. Month 8, BACK gives 0, then 2. The result, 29.02., fails in 1998.99, so 15.08.
// stays; in 1999.00 it is stored.
TEST(EditGameDate, TypesDayAndMonthFromTheirCurrentValues) {
  const DateCase cases[] = {
      {"1998.99", {"BACK", "BACK", "2", "9", "RET", "BACK", "2", "RET"}, "15.08.", false},
      {"1999.00", {"BACK", "BACK", "2", "9", "RET", "BACK", "2", "RET"}, "29.02.", true},
      // 82 is no month: the "2" is not taken.
      {"1998.99", {"BACK", "2", "RET", "2", "RET"}, "12.08.", true},
      // 153 is no day either.
      {"1998.99", {"3", "RET", "RET"}, "15.08.", true},
      {"1998.99", {"ESC"}, "15.08.", false},
      {"1998.99", {"RET", "ESC"}, "15.08.", false},
      {"1998.99", {"BACK", "BACK", "RET"}, "15.08.", false},  // day 0
      {"1998.99", {"RET", "BACK", "RET"}, "15.08.", false},   // month 0
      {"1998.99", {"BACK", "BACK", "3", "0", "RET", "BACK", "6", "RET"}, "30.06.", true},
      {"1998.99", {"BACK", "BACK", "3", "1", "RET", "BACK", "4", "RET"}, "15.08.", false},
      // Other keys do nothing.
      {"1998.99", {"DEL", "x", "F1", "RET", "DEL", "RET"}, "15.08.", true},
  };
  for (const DateCase& c : cases) {
    TestContext t(c.keys);
    t.config.SJAHR = c.season;
    t.season.gameDates[kGame] = {15, 8};
    const bool changed = EditGameDate(t.ctx, kGame, kRow);
    // The label names the season and the first and last key, so a failing case can be found.
    const std::string label = std::string(c.season) + " " + std::string(*c.keys.begin()) +
                              " .. " + std::string(*(c.keys.end() - 1));
    EXPECT_TRUE(t.screen.backend.ScriptDone()) << label;
    EXPECT_EQ(changed, c.changed) << label;
    EXPECT_EQ(GameDateText(t.season.gameDates[kGame]), c.stored) << label;
    // The row shows the stored date in the normal colours.
    EXPECT_EQ(t.screen.Text(kRow, 6, 11), c.stored) << label;
    // 0x07 is the normal attribute; 0x70, checked in the next test, is the highlight used while a
    // field is read.
    EXPECT_EQ(t.screen.Attribute(6, kRow), 0x07) << label;
    EXPECT_EQ(t.screen.Attribute(10, kRow), 0x07) << label;
    // Only the edited game's date may change.
    EXPECT_EQ(t.season.gameDates[kGame + 1].day, 0) << label;
  }
}

// The screens are taken just before each key is read, so each entry shows what the key before it
// left. The day goes 15, " 1", blank (0), " 9". The month then starts at 8 while the day already
// stands as "09." in normal colours.
TEST(EditGameDate, FieldsShowTheValueBeingTyped) {
  TestContext t({"BACK", "BACK", "9", "RET", "BACK", "1", "1", "RET"});
  t.season.gameDates[kGame] = {15, 8};
  // The row is drawn first so the expected "15" is there before the first key.
  WriteAt(t.screen.con, 6, kRow, "15.08.");  // as the game row shows it
  EditGameDate(t.ctx, kGame, kRow);
  const auto& screens = t.screen.backend.ScreensAtKeys();
  // Eight keys give eight snapshots; a different count means a field read more or fewer keys than
  // scripted.
  ASSERT_EQ(screens.size(), 8u);
  const char* const day[] = {"15", " 1", "  ", " 9"};
  for (std::size_t key = 0; key < 4; ++key) {
    EXPECT_EQ(TextAt(screens[key], kRow, 6, 7), day[key]) << key;
    EXPECT_EQ(CellAt(screens[key], 6, kRow).attribute, 0x70) << key;
    EXPECT_EQ(TextAt(screens[key], 24, 53, 79), "<0..9> <BACK> <ESC> <ENTER>") << key;
  }
  const char* const month[] = {" 8", "  ", " 1", "11"};
  for (std::size_t key = 4; key < 8; ++key) {
    EXPECT_EQ(TextAt(screens[key], kRow, 6, 10), "09." + std::string(month[key - 4])) << key;
    EXPECT_EQ(CellAt(screens[key], 6, kRow).attribute, 0x07) << key;
    EXPECT_EQ(CellAt(screens[key], 9, kRow).attribute, 0x70) << key;
  }
  EXPECT_EQ(t.screen.Text(kRow, 6, 11), "09.11.");
}

}  // namespace
