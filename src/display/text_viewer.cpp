/*
 * Reads a text file into line records of fixed width and shows a scrollable 15 by 71 window onto
 * them. LoadViewerLines pads each line to 140 characters while watching free memory and a byte
 * budget, and keeps the widest line's length. ScrollViewer turns a key into a position clamped by
 * the line count and that width, and DrawWindow copies the visible slice. ViewTextFile opens the
 * file and reports one that cannot be opened or read; otherwise it redraws and reads keys until
 * F10 or ESC.
 */
#include "display/text_viewer.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

#include "console/frame.h"
#include "console/screen.h"
#include "platform/cp437.h"
#include "platform/text_file_lines.h"
#include "text/text.h"

namespace {

constexpr std::size_t kRecordLength = 140;
// One record: its 140 characters, a length byte and the link.
constexpr std::int32_t kRecordBytes = 145;
constexpr int kFirstTextRow = 6;
constexpr int kLastTextRow = 20;
constexpr int kTextRows = kLastTextRow - kFirstTextRow + 1;
constexpr int kFirstTextColumn = 6;
constexpr int kTextColumns = 71;

// Exactly 140 characters, so DrawWindow's slices never run past the end.
std::string PaddedRecord(std::string_view text) {
  std::string record = Cut(text, kRecordLength);
  record.resize(kRecordLength, ' ');
  return record;
}

void DrawWindow(Console& con, const ViewerLines& lines, const ViewerPosition& position) {
  const auto& records = lines.records;
  std::size_t index = 0;
  if (!records.empty()) {
    index = std::min(static_cast<std::size_t>(position.top - 1), records.size() - 1);
  }
  // The last column on view: width 140 and left 70 give 140, so the slice is characters 70 to 140.
  const int last = std::min(position.left + kTextColumns - 1, lines.width);
  int row = kFirstTextRow;
  for (; row <= kLastTextRow && index < records.size(); ++row, ++index) {
    if (last >= position.left) {
      WriteAt(con, kFirstTextColumn, row,
              std::string_view(records[index])
                  .substr(static_cast<std::size_t>(position.left - 1),
                          static_cast<std::size_t>(last - position.left + 1)));
    }
  }
  // Rows that no record reaches are cleared; with no records, the whole area is blank.
  for (; row <= kLastTextRow; ++row) ClearRow(con, row);
}

}  // namespace

// room is the free memory, capped by the budget less 145 bytes per kept record. With a budget of
// 1500, the tenth record leaves 50, so it becomes the message and the loop stops.
std::optional<ViewerLines> LoadViewerLines(Console& con, InputFile& file, std::size_t budget) {
  ViewerLines lines;
  int width = 0;
  bool memoryShort = false;
  const auto budgetLeft = [&] {
    return static_cast<std::int64_t>(budget) -
           static_cast<std::int64_t>(lines.records.size()) * kRecordBytes;
  };
  // Free memory as the records see it: the machine's, but no more than the budget left.
  const auto room = [&] { return std::min<std::int64_t>(con.FreeMemory(), budgetLeft()); };
  TextFileLines text(file, kRecordLength);
  for (std::string_view line; text.Next(line);) {
    // Taken before the skip, so lines dropped for memory still widen the window.
    width = std::max(width, static_cast<int>(line.size()));
    if (memoryShort) continue;
    // A room of exactly 145 is too little, and the line is dropped with no message.
    if (room() <= kRecordBytes) {
      memoryShort = true;
    } else {
      lines.records.push_back(PaddedRecord(line));
      // The first record is only checked before it is made and is never replaced.
      if (lines.records.size() > 1 && room() <= kRecordBytes) {
        // The last record that fits tells the operator why the file ends here.
        lines.records.back() =
            PaddedRecord(Cp437("! ! Nicht genug freier Speicher, um die komplette Datei "
                               "anzuzeigen ! !") +
                         Spaces(70));
        // The message is 70 characters wide.
        width = std::max(width, 70);
        memoryShort = true;
      }
    }
    // When the machine's memory ran short, the rest of the file still counts for the
    // width; past the budget it is not read at all.
    if (memoryShort && budgetLeft() <= kRecordBytes) break;
  }
  // A failed read drops all records; after a budget break, a later failure is never met.
  if (text.Failed()) return std::nullopt;
  lines.width = std::max(width, 1);
  return lines;
}

ViewerLines LoadViewerLines(Console& con, std::string_view bytes) {
  BytesInputFile file(bytes);
  return *LoadViewerLines(con, file);
}

bool ScrollViewer(const KeyName& key, ViewerPosition& position, int lineCount, int width) {
  // ALEFT and ARIGT move 70 columns, one less than the window, so one old column stays in view.
  static const std::array<std::pair<std::string_view, std::pair<int, int>>, 10> kMoves = {{
      {"UP", {-1, 0}},
      {"DOWN", {1, 0}},
      {"PGUP", {-kTextRows, 0}},
      {"PGDN", {kTextRows, 0}},
      {"LEFT", {0, -1}},
      {"RIGHT", {0, 1}},
      {"CLEFT", {0, -10}},
      {"CRIGT", {0, 10}},
      {"ALEFT", {0, -(kTextColumns - 1)}},
      {"ARIGT", {0, kTextColumns - 1}},
  }};
  bool moved = true;
  if (key == "HOME") {
    position.top = 1;
  } else if (key == "END") {
    position.top = lineCount - (kTextRows - 1);
  } else {
    const auto move = std::find_if(kMoves.begin(), kMoves.end(),
                                   [&](const auto& entry) { return entry.first == key; });
    moved = move != kMoves.end();
    if (moved) {
      position.top += move->second.first;
      position.left += move->second.second;
    }
  }
  // The last line never rises above the last text row, and the window never runs past
  // the widest line.
  if (lineCount - position.top < kTextRows - 1) position.top = lineCount - (kTextRows - 1);
  // PGDN from 80 of 100 lines gives 95; 100 - 95 is below 14, so top becomes 86.
  if (position.top < 1) position.top = 1;
  // ARIGT from 1 at width 140 gives 71, and 71 + 70 > 140, so left becomes 70.
  if (position.left + kTextColumns - 1 > width) position.left = width - (kTextColumns - 1);
  if (position.left < 1) position.left = 1;
  return moved;
}

void ViewTextFile(Console& con, FileSystem& files, std::string_view path) {
  if (path.empty()) return;
  ClearWorkArea(con);
  std::optional<ViewerLines> loaded;
  // A failure to open and a failure to read both leave loaded empty.
  if (const auto file = files.OpenFile(files.HostPath(path))) loaded = LoadViewerLines(con, *file);
  if (!loaded) {
    WriteCentred(con, 14, Cp437("Kann Datei ") + std::string(path) + Cp437(" nicht öffnen!"));
    ShowKeyHints(con, "<Taste>", HintAlignment::Right);
    // F4 presses are passed over: only another key dismisses the message.
    while (ReadKeyName(con) == "F4") {
    }
    DrawFrame(con);
    return;
  }
  WriteCentred(con, kWorkAreaTop, "--> " + std::string(path) + " <--");
  ViewerLines lines = std::move(*loaded);
  loaded.reset();
  const int lineCount = static_cast<int>(lines.records.size());

  DrawHeader(con);
  ShowKeyHints(con,
               "<HOME> <END> <PGUP> <PGDN> <CTRL> <ALT> <UP> <DOWN> <LEFT> <RIGHT> <ESC> <F10>",
               HintAlignment::Right);
  WriteCentred(con, kWorkAreaBottom,
               Cp437("Scrollen mit den unten angeführten Tasten, zurück mit F10"));

  ViewerPosition position;
  bool redraw = true;
  for (;;) {
    // Keys that ScrollViewer did not recognise leave the screen as it is.
    if (redraw) DrawWindow(con, lines, position);
    const KeyName key = ReadKeyName(con);
    if (key == "F10" || key == "ESC") break;
    redraw = ScrollViewer(key, position, lineCount, lines.width);
  }
  lines = ViewerLines{};
  DrawFrame(con);
}
