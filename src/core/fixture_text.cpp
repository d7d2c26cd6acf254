/*
 * Reads team names and blank fixture lines into tables indexed from 1 (team names by team number,
 * fixtures by game) and writes the readable plan from both tables, one block per matchday. Both
 * parsers cut each line to 78 characters before looking at it. Team names are appended to, so
 * several lines for one team join into one name. Fixture lines overwrite only the games that a
 * valid line names.
 */
#include "core/fixture_text.h"

#include <algorithm>
#include <cstdint>

#include "platform/files.h"
#include "text/text.h"

namespace {

// Anything past the 78th character of a line is never read by either parser.
constexpr std::size_t kLineLength = 78;

std::string_view LineStart(const std::string& line) {
  return std::string_view(line).substr(0, std::min(line.size(), kLineLength));
}

bool IsTeam(std::int32_t number) { return number >= 1 && number <= kTeams; }

// Guards the index into the name table: a team outside 1..kTeams, such as the 0 of a game never
// filled, gives an empty name.
std::string TeamName(const TeamNameTable& names, int team) {
  return IsTeam(team) ? names[team] : std::string();
}

}  // namespace

void ApplyTeamNameLines(std::string_view text, TeamNameTable& names) {
  for (const std::string& whole : SplitTextLines(text)) {
    const std::string_view line = LineStart(whole);
    // Needs two number columns, column 3 and at least one name character; "05 " has three and is
    // skipped, while "06 X" gives "X".
    if (line.size() < 4) continue;
    const std::int32_t team = DigitsToNumber(line.substr(0, 2));
    if (!IsTeam(team)) continue;
    // Column 3 is skipped whatever it holds, so "04+und" reads like "04 und".
    std::string_view rest = line.substr(3);
    // Appending joins repeated lines: "Teil eins " + "und Teil zwei, das zu lang ist" is cut to
    // kTeamNameCapacity, giving "Teil eins und Teil zwe".
    names[team] = Cut(names[team] + std::string(TakeField(rest, ';')), kTeamNameCapacity);
  }
}

void ApplyBlankPlanLines(std::string_view text, FixtureTable& fixtures) {
  for (const std::string& whole : SplitTextLines(text)) {
    std::string_view rest = LineStart(whole);
    const std::size_t semicolon = rest.find(';');
    if (semicolon == std::string_view::npos) continue;
    // The first field is dropped unread, so "11;1;2" is game 1 with home 2 and no away team.
    rest.remove_prefix(semicolon + 1);
    const std::int32_t game = DigitsToNumber(TakeField(rest, ';'));
    const std::int32_t home = DigitsToNumber(TakeField(rest, ';'));
    const std::int32_t away = DigitsToNumber(TakeField(rest, ';'));
    // An empty or non-numeric field fails these checks, as "x;10;1" and "x;12;a;b" show in the
    // tests, and the game keeps its teams.
    if (game < 1 || game > kGames || !IsTeam(home) || !IsTeam(away)) continue;
    // The casts are lossless because both teams passed IsTeam.
    fixtures[game] = {static_cast<std::uint8_t>(home), static_cast<std::uint8_t>(away)};
  }
}

std::string ReadableFixturePlan(const FixtureTable& fixtures, const TeamNameTable& names) {
  std::string text;
  for (int matchday = 1; matchday <= kMatchdays; ++matchday) {
    if (matchday > 1) AppendLine(text, "");
    AppendLine(text, IntToText(matchday) + ". Spieltag");
    AppendLine(text, "");
    for (int game = FirstGameOf(matchday); game <= LastGameOf(matchday); ++game) {
      const std::string home = TeamName(names, fixtures[game].home);
      // The padding brings every home name to kTeamNameCapacity columns: "Hamburger SV" (12) gets
      // 10 spaces, and a 22-character name gets none.
      AppendLine(text, " " + home + Spaces(static_cast<int>(kTeamNameCapacity - home.size())) +
                           " - " + TeamName(names, fixtures[game].away));
    }
  }
  return text;
}
