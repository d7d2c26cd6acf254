/*
 * Lets the operator pick one of the files matching a name pattern and shows it in the viewer.
 * ChooseFile cuts the pattern to 78 characters and lists the matches through ChooserEntries, which
 * keeps only the part of each name that varies, from position for length characters. It starts on
 * the entry whose number equals STPID when that part begins the name. MoveInRing turns the cursor
 * keys into a step through the entries as a ring; RET or F10 opens the file rebuilt from the
 * pattern with the entry in place of its question marks, ESC leaves without it. With no match a
 * message waits for a key instead.
 */
#include "display/file_chooser.h"

#include <algorithm>

#include "console/frame.h"
#include "console/screen.h"
#include "display/text_viewer.h"
#include "platform/cp437.h"
#include "text/text.h"

namespace {

constexpr int kRingJump = 10;
constexpr std::size_t kShownNameLength = 12;

// Folds only ASCII letters, 32 apart from their capitals; any other byte must match exactly.
char FoldCase(char ch) { return (ch >= 'a' && ch <= 'z') ? static_cast<char>(ch - 32) : ch; }

// The pattern split after its last backslash: directory (with the backslash) and name.
std::pair<std::string, std::string> SplitPattern(std::string_view pattern) {
  // Without a backslash the directory is empty and the whole pattern is the name.
  const std::size_t slash = pattern.find_last_of('\\');
  const std::size_t nameStart = slash == std::string_view::npos ? 0 : slash + 1;
  return {std::string(pattern.substr(0, nameStart)), std::string(pattern.substr(nameStart))};
}

// The file name that the entry stands for: its text in place of the question marks.
std::string ShownName(const std::string& namePattern, const std::string& entry, int length) {
  std::string name = namePattern;
  const std::size_t marks = name.find('?');
  if (marks != std::string::npos) name.replace(marks, static_cast<std::size_t>(length), entry);
  return Cut(name, kShownNameLength);
}

void ShowNoFiles(Console& con) {
  ClearWorkArea(con);
  WriteCentred(con, kMessageRow, Cp437("Keine entsprechenden Dateien zum Anzeigen vorhanden!"));
  WriteCentred(con, 14, Cp437("Die Dateien können unter Dateiausgabe erzeugt werden."));
  ShowKeyHints(con, "<Taste>", HintAlignment::Right);
  WaitForKey(con);
  ClearRow(con, kMessageRow);
  ClearRow(con, 14);
}

}  // namespace

bool MatchesFilePattern(std::string_view name, std::string_view pattern) {
  // Lengths must agree: each "?" stands for exactly one character.
  if (name.size() != pattern.size()) return false;
  for (std::size_t i = 0; i < name.size(); ++i) {
    if (pattern[i] != '?' && FoldCase(pattern[i]) != FoldCase(name[i])) return false;
  }
  return true;
}

std::vector<std::string> ChooserEntries(FileSystem& files, std::string_view pattern, int position,
                                        int length) {
  const auto [directory, namePattern] = SplitPattern(pattern);
  std::vector<std::string> entries;
  for (const std::string& name : files.ListDirectory(files.HostPath(directory))) {
    if (!MatchesFilePattern(name, namePattern)) continue;
    // Position is counted from 1; the entry is the length characters from there, and a name too
    // short gives an empty entry.
    entries.push_back(
        Cut(name.substr(std::min(name.size(), static_cast<std::size_t>(position - 1))),
            static_cast<std::size_t>(length)));
  }
  // Sorted, so the ring follows byte order and std::unique sees duplicates side by side.
  std::sort(entries.begin(), entries.end());
  // Two files whose names differ only in case are one file to the operator.
  entries.erase(std::unique(entries.begin(), entries.end()), entries.end());
  return entries;
}

// Expects count of at least 1, as ChooseFile calls it only with entries. With 25 entries, CRIGT
// from the last goes to 9 and CLEFT from the first to 15.
int MoveInRing(const KeyName& key, int current, int count) {
  const int first = 0;
  const int last = count - 1;
  if (key == "HOME") return first;
  if (key == "END") return last;
  if (key == "RIGHT") return current == last ? first : current + 1;
  if (key == "LEFT") return current == first ? last : current - 1;
  if (key == "CRIGT") {
    // From the last entry the jump goes round to the tenth, stopping at the last again.
    if (current == last) return std::min(first + kRingJump - 1, last);
    return std::min(current + kRingJump, last);
  }
  if (key == "CLEFT") {
    // With ten entries or fewer the jump back from the first stays at the first.
    if (current == first) return count > kRingJump ? count - kRingJump : first;
    return std::max(current - kRingJump, first);
  }
  // Any other key keeps the entry, so the loop only redraws it.
  return current;
}

void ChooseFile(Context& ctx, std::string_view pattern, int position, int length) {
  Console& con = ctx.con;
  // The cut pattern serves both the listing and the rebuilt path, so both agree.
  const std::string cutPattern = Cut(pattern, 78);
  std::vector<std::string> entries = ChooserEntries(ctx.files, cutPattern, position, length);
  if (entries.empty()) {
    ShowNoFiles(con);
    return;
  }
  const int count = static_cast<int>(entries.size());
  int current = 0;
  // Only when the varying part begins the name, e.g. "007" for STPID 7; otherwise the first entry.
  if (position == 1) {
    const auto start = std::find_if(entries.begin(), entries.end(), [&](const std::string& entry) {
      return DigitsToNumber(entry) == ctx.config.STPID;
    });
    if (start != entries.end()) current = static_cast<int>(start - entries.begin());
  }

  DrawHeader(con);
  ClearArea(con, 35, 6, 75, 18);
  WriteCentred(con, 11, "Zeige die folgende Datei an:");
  ShowKeyHints(con, "<CTRL> <HOME> <LEFT> <RIGHT> <END> <RETURN> <F10> <ESC>",
               HintAlignment::Right);

  const auto [directory, namePattern] = SplitPattern(cutPattern);
  KeyName key;
  for (;;) {
    WriteAt(con, 35, 13,
            ShownName(namePattern, entries[static_cast<std::size_t>(current)], length));
    key = ReadKeyName(con);
    if (key == "ESC" || key == "F10" || key == "RET") break;
    current = MoveInRing(key, current, count);
  }
  // F10 opens the file just as RET does.
  if (key != "ESC") {
    const std::string path = Cut(
        directory + ShownName(namePattern, entries[static_cast<std::size_t>(current)], length), 78);
    ViewTextFile(con, ctx.files, path);
  }
}
