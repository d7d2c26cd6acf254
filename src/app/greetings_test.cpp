/*
 * Checks that each greeting appears centred on its row at the first key wait, and that other days
 * draw only the frame without waiting.
 */
#include "app/greetings.h"

#include <gtest/gtest.h>

#include "support/test_console.h"

namespace {

TEST(Greetings, ShownOnTheirDaysOnly) {
  const struct {
    Date date;
    int row;
    std::string text;
  } cases[] = {
      {{2026, 3, 17, 2}, 12, "Vor 55 Jahren erblickte der Programmautor das Licht der Welt."},
      {{2026, 3, 17, 2}, 16, "H A P P Y   B I R T H D A Y"},
      {{2026, 12, 24, 4}, 12, "F R O H E   W E I H N A C H T E N !!!"},
      {{2026, 12, 26, 6}, 12, "F R O H E   W E I H N A C H T E N !!!"},
      {{2026, 12, 31, 4}, 12, "Einen guten Rutsch ins Jahr 2027"},
      {{2027, 1, 1, 5}, 12, "P R O S I T   N E U J A H R !!!"},
  };
  for (const auto& c : cases) {
    TestScreen s({"x"});
    ShowGreetings(s.con, c.date);
    ASSERT_EQ(s.backend.ScreensAtKeys().size(), 1u) << c.text;
    const auto& shown = s.backend.ScreensAtKeys()[0];
    // Centring puts a text of n CP437 bytes at column 41 - n/2; for the 61-byte birthday line that
    // is column 11.
    const int first = 41 - static_cast<int>(Cp437(c.text).size()) / 2;
    EXPECT_EQ(TextAt(shown, c.row, first, first + static_cast<int>(Cp437(c.text).size()) - 1),
              c.text);
    EXPECT_EQ(TextAt(shown, 24, 73, 79), "<Taste>");
    EXPECT_EQ(s.Row(12), "║" + std::string(78, ' ') + "║");  // frame drawn anew after the key
  }
}

TEST(Greetings, OrdinaryDaysOnlyDrawTheFrame) {
  // These are the days just outside each greeting's range.
  for (Date date : {Date{2026, 12, 23, 3}, Date{2026, 12, 27, 0}, Date{2026, 1, 2, 5},
                    Date{2026, 3, 18, 3}}) {
    TestScreen s;  // no keys: a wait would throw
    ShowGreetings(s.con, date);
    // The frame's title shows that it was drawn.
    EXPECT_EQ(s.Text(2, 2, 13), "KORVANT 1.16");
  }
}

}  // namespace
