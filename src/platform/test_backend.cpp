/*
 * Hands out scripted keys, keeps each screen shown at a key read, and counts progress calls
 * instead of drawing them.
 */
#include "platform/test_backend.h"

#include <stdexcept>

#include "platform/cp437.h"

TestBackend::TestBackend(std::vector<KeyPress> script) : script_(script.begin(), script.end()) {}

KeyPress TestBackend::ReadKey(const ScreenCells& cells) {
  screensAtKeys_.push_back(cells);
  if (script_.empty()) throw std::runtime_error("key script used up");
  const KeyPress key = script_.front();
  script_.pop_front();
  return key;
}

void TestBackend::ShowProgress(const ScreenCells&) { ++progressCalls_; }

// Collects the 80 CP437 codes of the row and converts them to UTF-8 in one go.
std::string RowText(const ScreenCells& cells, int row) {
  std::string text;
  for (int column = 1; column <= kScreenColumns; ++column) {
    text.push_back(static_cast<char>(CellAt(cells, column, row).character));
  }
  return Cp437ToUtf8(text);
}
