// libFuzzer target for the readers of the text files an operator prepares by hand: the
// matchday and game date texts, the team names, the blank fixture plan and the
// participant list. One reader is chosen at build time (KORVANT_FUZZ_READER); whatever
// the bytes, it must stay inside its tables and leave them in range.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/date_text.h"
#include "core/fixture_text.h"
#include "core/participant_list_text.h"
#include "fuzz_driver.h"
#include "platform/files.h"

namespace {

// Values start at 1, and KORVANT_FUZZ_READER picks one of them at build time; the team names and
// the blank plan share one check because both feed the same readable plan.
enum Reader { kMatchdayDates = 1, kGameDates, kTeamNames, kBlankPlan, kParticipantList };

// Reads the text into a zeroed table, then writes that table as text and reads it again. Every
// stored field is already within two or four digits, so each matchday must come back unchanged.
void FuzzMatchdayDates(std::string_view text) {
  MatchdayDateTable dates{};
  ApplyMatchdayDateLines(text, dates);
  // Slot 0 is unused and must stay as it was zeroed.
  FUZZ_CHECK(dates[0].day == 0 && dates[0].month == 0 && dates[0].year == 0);
  for (const MatchdayDate& date : dates) {
    FUZZ_CHECK(date.day <= 99 && date.month <= 99 && date.year <= 9999);
  }
  MatchdayDateTable back{};
  ApplyMatchdayDateLines(MatchdayDateLines(dates), back);
  for (int md = 1; md <= kMatchdays; ++md) {
    FUZZ_CHECK(back[md].day == dates[md].day && back[md].month == dates[md].month &&
               back[md].year == dates[md].year);
  }
}

void FuzzGameDates(std::string_view text) {
  GameDateTable dates{};
  ApplyGameDateLines(text, dates);
  FUZZ_CHECK(dates[0].day == 0 && dates[0].month == 0);
  // The text also serves as season text for the years written.
  const std::string written = GameDateLines(dates, text.substr(0, 20));
  GameDateTable back{};
  ApplyGameDateLines(written, back);
  for (int game = 1; game <= kGames; ++game) {
    FUZZ_CHECK(back[game].day == dates[game].day && back[game].month == dates[game].month);
  }
}

// Only one of the two tables is filled, and the other stays empty. Even so, the plan written from
// them must always split into 34 * 11 + 33 = 407 lines.
void FuzzFixture(std::string_view text, Reader reader) {
  TeamNameTable names{};
  FixtureTable fixtures{};
  if (reader == kTeamNames) {
    ApplyTeamNameLines(text, names);
  } else {
    ApplyBlankPlanLines(text, fixtures);
  }
  FUZZ_CHECK(names[0].empty() && fixtures[0].home == 0 && fixtures[0].away == 0);
  for (const std::string& name : names) FUZZ_CHECK(name.size() <= kTeamNameCapacity);
  for (const Fixture& fixture : fixtures) {
    FUZZ_CHECK(fixture.home <= kTeams && fixture.away <= kTeams);
  }
  const std::string plan = ReadableFixturePlan(fixtures, names);
  FUZZ_CHECK(SplitTextLines(plan).size() == 34 * 11 + 33);
}

void FuzzParticipantList(std::string_view text) {
  PlayerList players;
  // An even first byte starts the reader on a list that already holds the results node and
  // participants 1, 7 and 12, so lines can meet existing entries. Otherwise the list starts empty.
  if (!text.empty() && text[0] % 2 == 0) {
    players.push_back(NewResultsNode());
    for (std::uint8_t id : {1, 7, 12}) {
      PlayerNode node;
      node.id = id;
      node.tips[1] = {2, 1};
      players.push_back(node);
    }
  }
  ApplyParticipantLines(text, players);
  // The ids are bytes, so 256 flags cover every id.
  bool seen[256] = {};
  for (const PlayerNode& node : players) {
    FUZZ_CHECK(node.surname.size() <= kNameCapacity && node.firstName.size() <= kNameCapacity &&
               node.comment.size() <= kNameCapacity);
    FUZZ_CHECK(node.id != kFreshId && !seen[node.id]);
    seen[node.id] = true;
  }
  FUZZ_CHECK(players.empty() || players[0].id == kResultsId);
  // Each line written must stay within 70 characters, both with umlauts kept and without them.
  for (const bool keepUmlauts : {true, false}) {
    for (const std::string& line : SplitTextLines(ParticipantLines(players, keepUmlauts))) {
      FUZZ_CHECK(line.size() <= 70);
    }
  }
}

}  // namespace

// A reader value outside the enum matches no case, and nothing is checked.
void FuzzOne(std::string_view text) {
  const Reader reader = KORVANT_FUZZ_READER;
  switch (reader) {
    case kMatchdayDates:
      FuzzMatchdayDates(text);
      break;
    case kGameDates:
      FuzzGameDates(text);
      break;
    case kTeamNames:
    case kBlankPlan:
      FuzzFixture(text, reader);
      break;
    case kParticipantList:
      FuzzParticipantList(text);
      break;
  }
}
