/*
 * Decides whether to draw a progress screen now: always when nothing has been drawn or 50 ms have
 * passed, otherwise only when row 24 changed.
 */
#include "platform/progress_drawing.h"

#include <algorithm>

namespace {

// The key-hint line, where the status texts stand.
constexpr int kStatusRow = 24;

}  // namespace

bool ProgressDrawDue(const ScreenCells* shown, const ScreenCells& cells,
                     std::chrono::steady_clock::duration sinceLastDraw) {
  if (shown == nullptr || sinceLastDraw >= kProgressInterval) return true;
  // Row 24 starts at cell index 23 * 80 = 1840.
  const auto row = cells.begin() + (kStatusRow - 1) * kScreenColumns;
  return !std::equal(row, row + kScreenColumns,
                     shown->begin() + (kStatusRow - 1) * kScreenColumns);
}
