/*
 * Small text routines over byte strings: cutting to a capacity, blanks, decimal numbers with or
 * without zero padding, reading digits back, splitting on a separator, case handling for a to z
 * only, counting, finding and replacing once. Each returning form (Spaces, IntToText, ZeroPadded)
 * builds into an empty string through its Append counterpart, so each rule is written once.
 */
#include "text/text.h"

#include <algorithm>
#include <charconv>
#include <limits>

std::string Cut(std::string_view text, std::size_t capacity) {
  return std::string(text.substr(0, std::min(text.size(), capacity)));
}

std::string Spaces(int n) {
  std::string blanks;
  AppendSpaces(blanks, n);
  return blanks;
}

void AppendSpaces(std::string& line, int n) {
  // The check comes before the cast, so a negative n never turns into a huge size_t. The count is
  // capped at 255.
  if (n > 0) line.append(static_cast<std::size_t>(std::min(n, 255)), ' ');
}

std::string IntToText(std::int32_t value) {
  std::string text;
  AppendNumber(text, value);
  return text;
}

void AppendNumber(std::string& line, std::int32_t value) {
  // 12 bytes hold the longest int32 text, "-2147483648", which has 11 characters, so to_chars
  // cannot run out of room here.
  char digits[12];
  const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  line.append(digits, end);
}

std::string ZeroPadded(std::int32_t value, int digits) {
  std::string text;
  AppendZeroPadded(text, value, digits);
  return text;
}

void AppendZeroPadded(std::string& line, std::int32_t value, int digits) {
  // The start skips a minus sign so the zeros go after it. For -5 with 3 digits, "-5" is appended,
  // the length is 1 and two zeros are inserted behind "-", giving "-005".
  const std::size_t start = line.size() + (value < 0 ? 1 : 0);
  AppendNumber(line, value);
  const int length = static_cast<int>(line.size() - start);
  if (length < digits) line.insert(start, static_cast<std::size_t>(digits - length), '0');
}

std::int32_t DigitsToNumber(std::string_view text) {
  // The sum is kept in 64 bits and capped at kMax after each digit, so value * 10 + 9 can never
  // overflow however many digits come.
  constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();
  std::int64_t value = 0;
  bool anyDigit = false;
  bool tooLarge = false;
  for (char ch : text) {
    // Signs and letters are skipped too, so "-5" reads as 5 and "F1" as 1.
    if (ch < '0' || ch > '9') continue;
    anyDigit = true;
    value = value * 10 + (ch - '0');
    if (value > kMax) {
      tooLarge = true;
      value = kMax;  // keeps the arithmetic bounded for texts of many digits
    }
  }
  if (!anyDigit || tooLarge) return -1;
  return static_cast<std::int32_t>(value);
}

std::string_view TakeField(std::string_view& rest, char separator) {
  const std::size_t at = rest.find(separator);
  const std::string_view field = rest.substr(0, at);
  // When no separator is found, substr(0, npos) has already taken the whole text and rest becomes
  // empty. For "a;b" the field is "a" and rest is "b".
  rest = at == std::string_view::npos ? std::string_view{} : rest.substr(at + 1);
  return field;
}

std::string UpperCase(std::string_view text) {
  std::string result(text);
  for (char& ch : result) {
    if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
  }
  return result;
}

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  const auto upper = [](char ch) { return ch >= 'a' && ch <= 'z' ? static_cast<char>(ch - 'a' + 'A') : ch; };
  // The four-iterator form of equal also requires equal lengths, so "base64" and "base6" differ.
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [&](char x, char y) { return upper(x) == upper(y); });
}

int CountChar(std::string_view text, std::uint8_t c) {
  // The byte is cast to char so that, for example, 255 matches a 0xFF byte stored in a signed
  // char.
  return static_cast<int>(std::count(text.begin(), text.end(), static_cast<char>(c)));
}

int FindText(std::string_view text, std::string_view pattern) {
  pattern = pattern.substr(0, std::min<std::size_t>(pattern.size(), 78));
  if (pattern.empty()) return 0;
  const auto pos = text.find(pattern);
  // The position is 1-based: "abc" found at index 2 of "xxabc" gives 3.
  return pos == std::string_view::npos ? 0 : static_cast<int>(pos) + 1;
}

std::string ReplaceFirst(std::string_view text, std::string_view pattern,
                         std::string_view replacement) {
  const auto pos = text.find(pattern);
  // An empty pattern or no match gives the text back, cut to 255.
  if (pattern.empty() || pos == std::string_view::npos) return Cut(text);
  std::string result(text.substr(0, pos));
  result += replacement;
  result += text.substr(pos + pattern.size());
  // The cut comes after the replacement, so a text that grows is shortened: 250 characters plus
  // "{X}" replaced by 10 characters is 260, and the result is 255.
  return Cut(result);
}
