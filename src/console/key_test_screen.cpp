/*
 * Key test screen. It draws the frame and instructions, then reads key presses until F10. Each key
 * is added to a list of at most 12 lines at rows 10 to 21. The whole list is redrawn after each
 * key, so the newest key is always at the bottom and older ones scroll up.
 */
#include "console/key_test_screen.h"

#include <deque>
#include <string>

#include "console/frame.h"
#include "console/keys.h"
#include "console/screen.h"
#include "platform/cp437.h"
#include "text/text.h"

namespace {

constexpr int kListColumn = 21;
constexpr int kHeadingRow = 9;
constexpr int kFirstListRow = 10;
constexpr int kLastListRow = 21;

std::string AlignRight(const std::string& text, int width) {
  return Spaces(width - static_cast<int>(text.size())) + text;
}

std::string AlignLeft(const std::string& text, int width) {
  return text + Spaces(width - static_cast<int>(text.size()));
}

// Number, name in quotes (so that the empty name and the blank are seen), character
// code, extended code.
std::string ListLine(const std::string& number, const std::string& name,
                     const std::string& character, const std::string& extended) {
  // The widths 5, 3, 9, 9 and 12 give lines of 38 characters, from column 21 to column 58.
  return AlignRight(number, 5) + "   " + AlignLeft(name, 9) + AlignRight(character, 9) +
         AlignRight(extended, 12);
}

}  // namespace

void RunKeyTest(Console& con) {
  DrawFrame(con);
  WriteCentred(con, 5, Cp437("Tastentest"));
  WriteCentred(con, 6, Cp437("Jede Taste zeigt ihren Namen, ihren Zeichencode und ihren "
                             "erweiterten Code."));
  WriteCentred(con, 7, Cp437("F10 beendet den Test."));
  WriteAt(con, kListColumn, kHeadingRow, ListLine("Nr.", "Name", "Zeichen", "Erweitert"));
  ShowKeyHints(con, "<F10>", HintAlignment::Right);
  std::deque<std::string> lines;
  // `count` keeps rising after old lines are dropped, so the numbers go on from the oldest shown
  // key.
  for (int count = 1;; ++count) {
    const KeyPress key = con.ReadKeyPress();
    const KeyName name = KeyPressName(key);
    // F10 is checked first, so it ends the test without being listed.
    if (name == "F10") return;
    lines.push_back(ListLine(IntToText(count), "\"" + name + "\"", IntToText(key.character),
                             IntToText(key.extended)));
    // Twelve rows (10 to 21) hold the list. A 13th line drops the oldest, and redrawing every row
    // shifts the rest up by one.
    if (static_cast<int>(lines.size()) > kLastListRow - kFirstListRow + 1) lines.pop_front();
    for (std::size_t i = 0; i < lines.size(); ++i) {
      WriteAt(con, kListColumn, kFirstListRow + static_cast<int>(i), lines[i]);
    }
  }
}
