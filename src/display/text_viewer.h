#pragma once
// The text file viewer: reads a text file into line records and shows a window of
// 15 lines by 71 columns onto it, scrolled with the cursor keys until F10 or ESC.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/console.h"
#include "console/keys.h"
#include "platform/files.h"

// What the viewer holds of a file: one record of exactly 140 characters per line, and
// the width of the longest line (1..140).
struct ViewerLines {
  std::vector<std::string> records;
  int width = 1;
};

// What the viewer holds of one file at most: line records of 145 bytes each (as free
// memory is counted) up to 32 MB, far above any report.
constexpr std::size_t kViewerBudget = 32 * 1024 * 1024;

// The lines of a file as line records, read piece by piece. Memory is checked before
// each record, and the records stay within the budget; when either runs short, a record
// that says so ends the list. Past the budget the rest of the file is not read. Nothing
// when the file could not be read.
std::optional<ViewerLines> LoadViewerLines(Console& con, InputFile& file,
                                           std::size_t budget = kViewerBudget);
// The same for text held in memory.
ViewerLines LoadViewerLines(Console& con, std::string_view bytes);

// The window position: the file line in the first text row and the character in the
// first text column, both from 1.
struct ViewerPosition {
  int top = 1;
  int left = 1;
};

// Moves the window for one key and keeps it inside the file. False for a key that does
// not move it (the window is then not redrawn).
bool ScrollViewer(const KeyName& key, ViewerPosition& position, int lineCount, int width);

// Shows the file named by its DOS path until the operator leaves with F10 or ESC; an
// empty path does nothing. Leaves the empty frame behind.
void ViewTextFile(Console& con, FileSystem& files, std::string_view path);
