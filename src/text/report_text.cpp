/*
 * Builds report line pieces: right-aligned text and numbers, padding out to a column, and
 * plain-letter spellings of CP437 accented letters. The Append forms extend a line in place.
 * RightAligned and ReplaceUmlauts wrap them to return a new string. The replacement table is built
 * on the first call to AppendReplacingUmlauts and shared from then on.
 */
#include "text/report_text.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "text/text.h"

namespace {

// Replacement of each CP437 code; empty for a code that is copied unchanged.
std::array<std::string_view, 256> BuildUmlautTable() {
  std::array<std::string_view, 256> table{};
  const struct {
    unsigned char code;
    std::string_view replacement;
  } entries[] = {
      {129, "ue"}, {130, "e"},  {131, "a"},  {132, "ae"}, {133, "a"},  {134, "a"},
      {135, "c"},  {136, "e"},  {137, "e"},  {138, "e"},  {139, "i"},  {140, "i"},
      {141, "i"},  {142, "Ae"}, {143, "A"},  {145, "ae"}, {147, "o"},  {148, "oe"},
      {149, "o"},  {150, "u"},  {151, "u"},  {152, "y"},  {153, "Oe"}, {154, "Ue"},
      {160, "a"},  {161, "i"},  {162, "o"},  {163, "u"},  {164, "n"},  {165, "N"},
      {225, "ss"},
  };
  // For example, code 129 becomes two letters, so a replaced text can be longer than the input.
  for (const auto& entry : entries) table[entry.code] = entry.replacement;
  return table;
}

}  // namespace

std::string RightAligned(std::string_view text, int width) {
  std::string field;
  AppendRightAligned(field, text, width);
  return field;
}

std::string RightAligned(int value, int width) { return RightAligned(IntToText(value), width); }

void AppendRightAligned(std::string& line, std::string_view text, int width) {
  // For example, "42" at width 5 gets three spaces first. A text longer than the width is appended
  // whole, and the space count passed is then negative.
  AppendSpaces(line, width - static_cast<int>(text.size()));
  line += text;
}

void AppendRightAligned(std::string& line, int value, int width) {
  // The digits in place, not in a text of their own: reports align thousands of numbers.
  char digits[12];
  const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  AppendRightAligned(line, std::string_view(digits, static_cast<std::size_t>(end - digits)), width);
}

void PadToColumn(std::string& line, int column) {
  // The column counts from the start of the line. For example, a 10-character line padded to
  // column 25 gets 15 spaces.
  AppendSpaces(line, column - static_cast<int>(line.size()));
}

std::string ReplaceUmlauts(std::string_view text) {
  std::string result;
  AppendReplacingUmlauts(result, text);
  return result;
}

void AppendReplacingUmlauts(std::string& line, std::string_view text) {
  static const std::array<std::string_view, 256> kTable = BuildUmlautTable();
  // The start offset lets the length cap apply only to the text appended here, not to what the
  // line already held.
  const std::size_t start = line.size();
  line.reserve(start + text.size());
  for (const char ch : text) {
    const std::string_view replacement = kTable[static_cast<unsigned char>(ch)];
    if (replacement.empty()) {
      line += ch;
    } else {
      line += replacement;
    }
  }
  // The cap counts output characters, so it can cut a two-letter replacement in half at the limit.
  if (line.size() - start > kShortStringCapacity) line.resize(start + kShortStringCapacity);
}
