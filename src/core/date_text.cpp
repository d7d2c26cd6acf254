#include "core/date_text.h"

#include <cstdint>

#include "platform/files.h"
#include "text/text.h"

namespace {

constexpr std::size_t kMatchdayLineLength = 20;
// Past this size a game number can never come back into 1..306.
constexpr std::int32_t kNumberBound = 1000000;

// Columns first..first+count-1 (1-based) of a line; what lies beyond its end is empty.
std::string_view Columns(std::string_view line, std::size_t first, std::size_t count) {
  if (first > line.size()) return {};
  return line.substr(first - 1, count);
}

// A date column by the number rule; without a digit it holds no date.
std::int32_t DateNumber(std::string_view column) {
  const std::int32_t number = DigitsToNumber(column);
  return number < 0 ? 0 : number;
}

// Each character turns the number into number * 10 + its value, a non-digit counting -1.
std::int32_t CharacterValue(char ch) { return ch >= '0' && ch <= '9' ? ch - '0' : -1; }

std::int32_t GameNumber(std::string_view field) {
  std::int32_t number = 0;
  for (const char ch : field) {
    number = number * 10 + CharacterValue(ch);
    if (number > kNumberBound) number = kNumberBound;
    if (number < -kNumberBound) number = -kNumberBound;
  }
  return number;
}

// A day or month, built the same way in a byte.
std::uint8_t DateByte(std::string_view field) {
  std::uint8_t number = 0;
  for (const char ch : field) number = static_cast<std::uint8_t>(number * 10 + CharacterValue(ch));
  return number;
}

}  // namespace

void ApplyMatchdayDateLines(std::string_view text, MatchdayDateTable& dates) {
  for (const std::string& whole : SplitTextLines(text)) {
    const std::string_view line = std::string_view(whole).substr(0, kMatchdayLineLength);
    const std::int32_t matchday = DigitsToNumber(Columns(line, 1, 2));
    if (matchday < 1 || matchday > kMatchdays) continue;
    dates[matchday] = {static_cast<std::uint8_t>(DateNumber(Columns(line, 4, 2))),
                       static_cast<std::uint8_t>(DateNumber(Columns(line, 7, 2))),
                       static_cast<std::uint16_t>(DateNumber(Columns(line, 10, 4)))};
  }
}

void ApplyGameDateLines(std::string_view text, GameDateTable& dates) {
  for (const std::string& whole : SplitTextLines(text)) {
    const std::string_view line = whole;
    const std::size_t semicolon = line.find(';');
    if (semicolon == std::string_view::npos) continue;
    const std::size_t dayEnd = line.find('.', semicolon + 1);
    if (dayEnd == std::string_view::npos) continue;
    const std::size_t monthEnd = line.find('.', dayEnd + 1);
    if (monthEnd == std::string_view::npos) continue;
    const std::int32_t game = GameNumber(line.substr(0, semicolon));
    if (game < 1 || game > kGames) continue;
    dates[game] = {DateByte(line.substr(semicolon + 1, dayEnd - semicolon - 1)),
                   DateByte(line.substr(dayEnd + 1, monthEnd - dayEnd - 1))};
  }
}

std::string MatchdayDateLines(const MatchdayDateTable& dates) {
  std::string text;
  for (int matchday = 1; matchday <= kMatchdays; ++matchday) {
    const MatchdayDate& date = dates[matchday];
    AppendLine(text, ZeroPadded(matchday, 2) + ";" + ZeroPadded(date.day, 2) + "." +
                         ZeroPadded(date.month, 2) + "." + IntToText(date.year));
  }
  return text;
}

std::string GameDateLines(const GameDateTable& dates, std::string_view seasonText) {
  std::string text;
  for (int game = 1; game <= kGames; ++game) {
    const GameDate& date = dates[game];
    AppendLine(text, ZeroPadded(game, 3) + ";" + ZeroPadded(date.day, 2) + "." +
                         ZeroPadded(date.month, 2) + "." + GameDateYear(date.month, seasonText));
  }
  return text;
}

std::string GameDateYear(int month, std::string_view seasonText) {
  // The second calendar year of the season runs from January to July.
  const std::string_view digits = month < 8 ? Columns(seasonText, 6, 2) : Columns(seasonText, 3, 2);
  return (DigitsToNumber(digits) <= 50 ? "20" : "19") + std::string(digits);
}
