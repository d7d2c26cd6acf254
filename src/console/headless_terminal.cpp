#include "console/headless_terminal.h"

#include <string>
#include <utility>

#include "console/screen.h"
#include "platform/program_end.h"

namespace {

// The rows of the work area that hold text, each without the blanks around it, joined
// by a blank into one line.
std::string WorkAreaText(const ScreenCells& cells) {
  std::string text;
  for (int row = kWorkAreaTop; row <= kWorkAreaBottom; ++row) {
    std::string line;
    for (int column = 2; column < kScreenColumns; ++column) {
      line.push_back(static_cast<char>(CellAt(cells, column, row).character));
    }
    const auto first = line.find_first_not_of(' ');
    if (first == std::string::npos) continue;
    if (!text.empty()) text += ' ';
    text += line.substr(first, line.find_last_not_of(' ') - first + 1);
  }
  return text;
}

}  // namespace

KeyPress HeadlessTerminal::ReadKey(const ScreenCells& cells) {
  const std::string shown = WorkAreaText(cells);
  End(shown.empty() ? "Ohne Bildschirm wartet korvant auf keine Taste." : shown);
}

KeyPress HeadlessTerminal::ReadAnswer(const ScreenCells&, std::string_view message) {
  End(std::string(message));
}

KeyPress HeadlessTerminal::ReadNoticeKey(const ScreenCells&, std::string_view notice) {
  onNotice_(notice);
  // The key after a notice is dropped unread.
  return {};
}

void HeadlessTerminal::End(std::string message) const {
  EndProgram(1, std::move(message), failedFile_());
}
