/*
 * Checks ProgressDrawDue against a table of drawn screens, new screens and elapsed times, covering
 * the 50 ms boundary and changes in the status row.
 */
#include "platform/progress_drawing.h"

#include <gtest/gtest.h>

namespace {

using std::chrono::milliseconds;

// Fills every cell of one row with the character and leaves the other rows blank.
ScreenCells WithText(int row, char character) {
  ScreenCells cells{};
  for (int column = 1; column <= kScreenColumns; ++column) {
    cells[static_cast<std::size_t>((row - 1) * kScreenColumns + column - 1)].character =
        static_cast<std::uint8_t>(character);
  }
  return cells;
}

TEST(ProgressDrawing, StatusTextsAtOnceOtherChangesEvery50Ms) {
  const ScreenCells blank{};
  // A change in row 12 stands for a counter, which only the elapsed interval lets through; a
  // change in row 24 is the status line, which is drawn at once.
  const ScreenCells counter = WithText(12, '7');
  const ScreenCells status = WithText(24, 'B');
  // 49 ms stays below kProgressInterval and 50 ms reaches it, because the check uses >=.
  const struct {
    const char* what;
    const ScreenCells* shown;
    const ScreenCells& cells;
    milliseconds since;
    bool due;
  } cases[] = {
      {"nothing drawn yet", nullptr, counter, milliseconds(0), true},
      {"counter soon after a draw", &blank, counter, milliseconds(10), false},
      {"counter 49 ms after a draw", &blank, counter, milliseconds(49), false},
      {"counter 50 ms after a draw", &blank, counter, milliseconds(50), true},
      {"new status text soon after a draw", &blank, status, milliseconds(1), true},
      {"same status text soon after a draw", &status, status, milliseconds(1), false},
      {"status text gone soon after a draw", &status, blank, milliseconds(1), true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ProgressDrawDue(c.shown, c.cells, c.since), c.due) << c.what;
  }
}

}  // namespace
