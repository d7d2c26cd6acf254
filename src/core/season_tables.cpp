/*
 * Converts the four season tables between their fixed-size record bytes and the 1-based arrays of
 * Season. Each parser checks the length first and only then overwrites entries 1..N, so a short
 * record leaves the table as it was; index 0 is never read or written. Fixture plan and game dates
 * share the two-bytes-per-game helpers, team names go through ShortString fields of 23 bytes, and
 * matchday dates take four bytes each with a little-endian year.
 */
#include "core/season_tables.h"

#include <cstdint>

#include "core/short_string.h"

namespace {

// Length byte plus 22 characters gives 23 bytes per team, and 18 * 23 = 414 = kTeamsRecordSize.
constexpr std::size_t kTeamField = 1 + kTeamNameCapacity;

// The cast through uint8_t keeps bytes above 127 as 128..255 rather than negative values.
std::uint8_t Byte(std::string_view bytes, std::size_t offset) {
  return static_cast<std::uint8_t>(bytes[offset]);
}

void AppendByte(std::string& out, std::uint8_t value) { out.push_back(static_cast<char>(value)); }

// The fixture plan and the game dates: two bytes per game, game g at offset 2 * (g - 1).
template <typename Pair>
bool ParseGamePairs(std::string_view bytes, std::array<Pair, kGames + 1>& table) {
  // Both two-byte tables need 2 * 306 = 612 bytes, checked before any entry is written.
  if (bytes.size() < 2 * static_cast<std::size_t>(kGames)) return false;
  for (int game = 1; game <= kGames; ++game) {
    const std::size_t offset = 2 * static_cast<std::size_t>(game - 1);
    // Brace initialisation follows member order: the first byte becomes home or day, the second
    // away or month.
    table[game] = Pair{Byte(bytes, offset), Byte(bytes, offset + 1)};
  }
  return true;
}

template <typename Pair>
std::string SerialiseGamePairs(const std::array<Pair, kGames + 1>& table,
                               std::uint8_t Pair::*first, std::uint8_t Pair::*second) {
  std::string bytes;
  bytes.reserve(2 * static_cast<std::size_t>(kGames));
  for (int game = 1; game <= kGames; ++game) {
    AppendByte(bytes, table[game].*first);
    AppendByte(bytes, table[game].*second);
  }
  return bytes;
}

}  // namespace

bool ParseTeamNames(std::string_view bytes, std::array<std::string, kTeams + 1>& teamNames) {
  if (bytes.size() < kTeamsRecordSize) return false;
  for (int team = 1; team <= kTeams; ++team) {
    // Team t's field starts at 23 * (t - 1); team 18 starts at 391 and ends exactly at 414.
    teamNames[team] = ReadShortString(
        bytes.substr(kTeamField * static_cast<std::size_t>(team - 1), kTeamField),
        kTeamNameCapacity);
  }
  return true;
}

bool ParseFixturePlan(std::string_view bytes, std::array<Fixture, kGames + 1>& fixtures) {
  static_assert(kFixtureRecordSize == 2 * kGames);
  return ParseGamePairs(bytes, fixtures);
}

bool ParseMatchdayDates(std::string_view bytes,
                        std::array<MatchdayDate, kMatchdays + 1>& matchdayDates) {
  if (bytes.size() < kMatchdayDatesRecordSize) return false;
  for (int matchday = 1; matchday <= kMatchdays; ++matchday) {
    // Matchday m sits at 4 * (m - 1): day, month, then the year's low byte and high byte, so 1998
    // (0x07CE) reads from 0xCE, 0x07.
    const std::size_t offset = 4 * static_cast<std::size_t>(matchday - 1);
    matchdayDates[matchday] = {
        Byte(bytes, offset), Byte(bytes, offset + 1),
        static_cast<std::uint16_t>(Byte(bytes, offset + 2) | Byte(bytes, offset + 3) << 8)};
  }
  return true;
}

bool ParseGameDates(std::string_view bytes, std::array<GameDate, kGames + 1>& gameDates) {
  static_assert(kGameDatesRecordSize == 2 * kGames);
  return ParseGamePairs(bytes, gameDates);
}

std::string SerialiseTeamNames(const std::array<std::string, kTeams + 1>& teamNames) {
  std::string bytes;
  bytes.reserve(kTeamsRecordSize);
  for (int team = 1; team <= kTeams; ++team) {
    AppendShortString(bytes, teamNames[team], kTeamNameCapacity);
  }
  return bytes;
}

std::string SerialiseFixturePlan(const std::array<Fixture, kGames + 1>& fixtures) {
  return SerialiseGamePairs(fixtures, &Fixture::home, &Fixture::away);
}

std::string SerialiseMatchdayDates(const std::array<MatchdayDate, kMatchdays + 1>& matchdayDates) {
  std::string bytes;
  bytes.reserve(kMatchdayDatesRecordSize);
  for (int matchday = 1; matchday <= kMatchdays; ++matchday) {
    const MatchdayDate& date = matchdayDates[matchday];
    AppendByte(bytes, date.day);
    AppendByte(bytes, date.month);
    // Low byte first, matching the order ParseMatchdayDates reassembles.
    AppendByte(bytes, static_cast<std::uint8_t>(date.year & 0xFF));
    AppendByte(bytes, static_cast<std::uint8_t>(date.year >> 8));
  }
  return bytes;
}

std::string SerialiseGameDates(const std::array<GameDate, kGames + 1>& gameDates) {
  return SerialiseGamePairs(gameDates, &GameDate::day, &GameDate::month);
}

void FillGameDatesFromMatchdays(Season& season) {
  for (int game = 1; game <= kGames; ++game) {
    // MatchdayOfGame maps game 10 to (10 - 1) / 9 + 1 = 2, so games 10..18 take matchday 2's day
    // and month; the year is dropped.
    const MatchdayDate& date = season.matchdayDates[MatchdayOfGame(game)];
    season.gameDates[game] = {date.day, date.month};
  }
}
