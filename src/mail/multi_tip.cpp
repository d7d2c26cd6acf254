/*
 * Picks the participant IDs from the multi-tip file. ReadMultiTipIds reads the file whole and
 * chooses the TIPPER: line, or else the last line, and IdsInLine collects the numbers of that
 * line.
 */
#include "mail/multi_tip.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/small_files.h"
#include "text/text.h"

namespace {

constexpr int kLargestId = 255;

std::set<int> IdsInLine(std::string_view line) {
  std::set<int> ids;
  // -1 marks that no digit has been read since the last non-digit.
  int number = -1;
  const auto endNumber = [&] {
    if (number >= 1 && number <= kLargestId) ids.insert(number);
    number = -1;
  };
  // Numbers are clamped at 256: "0300" grows to 300, is held at 256 and is dropped, while "007"
  // gives 7.
  for (const char ch : line) {
    if (ch >= '0' && ch <= '9') {
      // Beyond the largest ID a number only needs to stay too large.
      number = std::min(std::max(number, 0) * 10 + (ch - '0'), kLargestId + 1);
    } else {
      endNumber();
    }
  }
  endNumber();
  return ids;
}

}  // namespace

std::set<int> ReadMultiTipIds(FileSystem& files, const Config& config) {
  const auto bytes = ReadSmallFile(files, files.HostPath(config.VDATA + config.SMULT));
  if (!bytes) {
    if (config.STPID == 0) return {};
    return {config.STPID};
  }
  const std::vector<std::string> lines = SplitTextLines(*bytes);
  if (lines.empty()) return {};
  for (const std::string& line : lines) {
    if (UpperCase(line).starts_with("TIPPER:")) return IdsInLine(line);
  }
  return IdsInLine(lines.back());
}
