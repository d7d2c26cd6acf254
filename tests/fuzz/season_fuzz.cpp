// libFuzzer target for loading a season from its five record files (KORVANT.DAT,
// TEAMS.DAT, TIPPLAN.DAT, DATUM.DAT, DATUM2.DAT). A season folder comes from backups,
// mail and other machines, so any bytes may come, and the files carry nothing that
// tells damage apart. Whatever they are, loading takes or refuses them as the program
// does, holds at most 255 participant records and reads every field from its place;
// saving writes a valid season back byte for byte; a scoring run, the league tables and
// the tip blocks of the loaded season keep every score within its field and use a team
// number only when it is 1..18; its date texts read back as its dates.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/config.h"
#include "core/date_text.h"
#include "core/player_file.h"
#include "core/season.h"
#include "core/season_tables.h"
#include "core/tip_block.h"
#include "fuzz_driver.h"
#include "reports/league_table.h"
#include "scoring/ranking.h"
#include "scoring/scoring_engine.h"
#include "scoring/scoring_queries.h"

namespace {

// The five files as loading finds them; a file that is not there has no value.
struct SeasonFiles {
  std::optional<std::string> participants;   // KORVANT.DAT
  std::optional<std::string> teamNames;      // TEAMS.DAT
  std::optional<std::string> fixtures;       // TIPPLAN.DAT
  std::optional<std::string> matchdayDates;  // DATUM.DAT
  std::optional<std::string> gameDates;      // DATUM2.DAT
};

constexpr std::size_t kNameField = 1 + kNameCapacity;
constexpr std::size_t kTeamField = 1 + kTeamNameCapacity;
constexpr std::size_t kIdOffset = 48;
constexpr std::size_t kMissingFile = 0xFFFF;

std::uint8_t ByteAt(std::string_view bytes, std::size_t offset) {
  return static_cast<std::uint8_t>(bytes[offset]);
}

// Part `index` of the parts of `size` bytes that make up the bytes.
std::string_view Part(std::string_view bytes, std::size_t index, std::size_t size) {
  return bytes.substr(index * size, size);
}

// The text of a ShortString field: a length byte above the capacity reads the capacity.
std::string_view FieldText(std::string_view field, std::size_t capacity) {
  return field.substr(1, std::min<std::size_t>(ByteAt(field, 0), capacity));
}

// One input holds the five files: TEAMS.DAT, TIPPLAN.DAT, DATUM.DAT and DATUM2.DAT, each
// behind its length in two bytes (little-endian), then KORVANT.DAT, which takes the
// rest. The length FF FF stands for a file that is not there; a length beyond the input
// takes what is left; an input that ends before a length has neither that file nor the
// ones after it. tests/fuzz/season_input.sh packs a season folder into this form.
SeasonFiles SplitInput(std::string_view bytes) {
  SeasonFiles files;
  for (const auto file : {&SeasonFiles::teamNames, &SeasonFiles::fixtures,
                          &SeasonFiles::matchdayDates, &SeasonFiles::gameDates}) {
    if (bytes.size() < 2) return files;
    const std::size_t length = ByteAt(bytes, 0) | static_cast<std::size_t>(ByteAt(bytes, 1)) << 8;
    bytes.remove_prefix(2);
    if (length == kMissingFile) continue;
    files.*file = std::string(bytes.substr(0, length));
    bytes.remove_prefix(std::min(length, bytes.size()));
  }
  files.participants = std::string(bytes);
  return files;
}

// Loading as the program does it: the participant file refused when it holds more
// records than a season can, a season table when it is missing or shorter than its
// record; without DATUM2.DAT the games take the dates of their matchdays. Loading
// through the file seam, from an in-memory file system, replaces this one function.
std::optional<Season> Load(const SeasonFiles& files) {
  if (!files.participants || HoldsTooManyRecords(files.participants->size())) return {};
  Season season;
  season.players = ParsePlayerFile(*files.participants);
  if (!files.fixtures || !ParseFixturePlan(*files.fixtures, season.fixtures)) return {};
  if (!files.teamNames || !ParseTeamNames(*files.teamNames, season.teamNames)) return {};
  if (!files.matchdayDates || !ParseMatchdayDates(*files.matchdayDates, season.matchdayDates)) {
    return {};
  }
  if (!files.gameDates) {
    FillGameDatesFromMatchdays(season);
  } else if (!ParseGameDates(*files.gameDates, season.gameDates)) {
    return {};
  }
  return season;
}

// The files as saving leaves them: the participant file, the game dates unless the
// season has none (the old file then stays as it was), and the three tables the
// new-season flow writes. Saving through the file seam replaces this one function.
SeasonFiles Save(const Season& season, const SeasonFiles& before) {
  SeasonFiles files = before;
  files.participants = SerialisePlayerFile(season.players);
  files.teamNames = SerialiseTeamNames(season.teamNames);
  files.fixtures = SerialiseFixturePlan(season.fixtures);
  files.matchdayDates = SerialiseMatchdayDates(season.matchdayDates);
  if (season.gameDates[1].day != 0) files.gameDates = SerialiseGameDates(season.gameDates);
  return files;
}

bool Fits(const std::optional<std::string>& file, std::size_t recordSize) {
  return file && file->size() >= recordSize;
}

bool ShouldLoad(const SeasonFiles& files) {
  return files.participants && files.participants->size() / kPlayerRecordSize <= 255 &&
         Fits(files.teamNames, kTeamsRecordSize) && Fits(files.fixtures, kFixtureRecordSize) &&
         Fits(files.matchdayDates, kMatchdayDatesRecordSize) &&
         (!files.gameDates || Fits(files.gameDates, kGameDatesRecordSize));
}

// A ShortString field as a writer leaves it: its length within the capacity, zeros
// behind the text and, for a name, no run of spaces and no trailing space.
bool IsWrittenForm(std::string_view field, bool name) {
  const std::size_t length = ByteAt(field, 0);
  if (length > field.size() - 1) return false;
  const std::string_view text = field.substr(1, length);
  if (field.find_first_not_of('\0', 1 + length) != std::string_view::npos) return false;
  return !name || (text.find("  ") == std::string_view::npos && !text.ends_with(' '));
}

std::string WithoutSpaces(std::string_view text) {
  std::string kept;
  for (const char ch : text) {
    if (ch != ' ') kept += ch;
  }
  return kept;
}

// A name read from its field: the field's text with runs of spaces shrunk and trailing
// ones dropped.
bool ReadFromField(const std::string& name, std::string_view field) {
  const std::string_view text = FieldText(field, kNameCapacity);
  return WithoutSpaces(name) == WithoutSpaces(text) && name.find("  ") == std::string::npos &&
         !name.ends_with(' ');
}

void CheckParticipants(std::string_view bytes, const PlayerList& players) {
  FUZZ_CHECK(players.size() == bytes.size() / kPlayerRecordSize && players.size() <= 255);
  for (std::size_t i = 0; i < players.size(); ++i) {
    const std::string_view record = Part(bytes, i, kPlayerRecordSize);
    const PlayerNode& node = players[i];
    FUZZ_CHECK(node.id == ByteAt(record, kIdOffset));
    FUZZ_CHECK(node.firstName.size() <= kNameCapacity && node.surname.size() <= kNameCapacity &&
               node.comment.size() <= kNameCapacity);
    // The file holds the first name before the surname.
    FUZZ_CHECK(ReadFromField(node.firstName, Part(record, 0, kNameField)) &&
               ReadFromField(node.surname, Part(record, 1, kNameField)) &&
               ReadFromField(node.comment, Part(record, 2, kNameField)));
    for (int game = 1; game <= kGames; ++game) {
      const std::uint8_t packed = ByteAt(record, kIdOffset + game);
      const ScorePair tip = node.tips[game];
      FUZZ_CHECK(tip == ScorePair{} || (tip.home <= 15 && tip.away <= 15));
      FUZZ_CHECK(packed == kNoScore ? tip == ScorePair{}
                                    : tip.home == packed >> 4 && tip.away == (packed & 15));
    }
  }
}

void CheckTables(const SeasonFiles& files, const Season& season) {
  for (int team = 1; team <= kTeams; ++team) {
    FUZZ_CHECK(season.teamNames[team] ==
               FieldText(Part(*files.teamNames, team - 1, kTeamField), kTeamNameCapacity));
  }
  FUZZ_CHECK(season.teamNames[0].empty());
  for (int game = 1; game <= kGames; ++game) {
    const std::size_t offset = 2 * static_cast<std::size_t>(game - 1);
    const Fixture fixture = season.fixtures[game];
    FUZZ_CHECK(fixture.home == ByteAt(*files.fixtures, offset) &&
               fixture.away == ByteAt(*files.fixtures, offset + 1));
    const GameDate date = season.gameDates[game];
    if (files.gameDates) {
      FUZZ_CHECK(date.day == ByteAt(*files.gameDates, offset) &&
                 date.month == ByteAt(*files.gameDates, offset + 1));
    } else {
      const MatchdayDate& matchday = season.matchdayDates[MatchdayOfGame(game)];
      FUZZ_CHECK(date.day == matchday.day && date.month == matchday.month);
    }
  }
  for (int matchday = 1; matchday <= kMatchdays; ++matchday) {
    const std::string_view bytes = *files.matchdayDates;
    const std::size_t offset = 4 * static_cast<std::size_t>(matchday - 1);
    const MatchdayDate date = season.matchdayDates[matchday];
    FUZZ_CHECK(date.day == ByteAt(bytes, offset) && date.month == ByteAt(bytes, offset + 1) &&
               date.year == (ByteAt(bytes, offset + 2) | ByteAt(bytes, offset + 3) << 8));
  }
}

bool SameRecords(const PlayerList& a, const PlayerList& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const auto& x, const auto& y) {
    return x.id == y.id && x.firstName == y.firstName && x.surname == y.surname &&
           x.comment == y.comment && x.tips == y.tips;
  });
}

bool SameSeason(const Season& a, const Season& b) {
  const auto sameFixtures = [](const Fixture& x, const Fixture& y) {
    return x.home == y.home && x.away == y.away;
  };
  const auto sameDays = [](const auto& x, const auto& y) {
    return x.day == y.day && x.month == y.month;
  };
  return SameRecords(a.players, b.players) && a.teamNames == b.teamNames &&
         std::equal(a.fixtures.begin(), a.fixtures.end(), b.fixtures.begin(), sameFixtures) &&
         std::equal(a.gameDates.begin(), a.gameDates.end(), b.gameDates.begin(), sameDays) &&
         std::equal(a.matchdayDates.begin(), a.matchdayDates.end(), b.matchdayDates.begin(),
                    [&](const MatchdayDate& x, const MatchdayDate& y) {
                      return sameDays(x, y) && x.year == y.year;
                    });
}

// Each record the writer wrote as it lies in the file comes back byte for byte, and
// only those; the saved season loads as the same season and saves as the same bytes.
void CheckSavedBack(const SeasonFiles& files, const Season& season) {
  const SeasonFiles saved = Save(season, files);
  FUZZ_CHECK(saved.participants->size() == season.players.size() * kPlayerRecordSize);
  for (std::size_t i = 0; i < season.players.size(); ++i) {
    const std::string_view record = Part(*files.participants, i, kPlayerRecordSize);
    bool written = true;
    for (std::size_t field = 0; field < 3; ++field) {
      written = written && IsWrittenForm(Part(record, field, kNameField), true);
    }
    FUZZ_CHECK((Part(*saved.participants, i, kPlayerRecordSize) == record) == written);
  }
  bool teamsWritten = true;
  for (std::size_t team = 0; team < kTeams; ++team) {
    teamsWritten = teamsWritten && IsWrittenForm(Part(*files.teamNames, team, kTeamField), false);
  }
  FUZZ_CHECK((*saved.teamNames == files.teamNames->substr(0, kTeamsRecordSize)) == teamsWritten);
  FUZZ_CHECK(*saved.fixtures == files.fixtures->substr(0, kFixtureRecordSize));
  FUZZ_CHECK(*saved.matchdayDates == files.matchdayDates->substr(0, kMatchdayDatesRecordSize));
  if (files.gameDates && season.gameDates[1].day != 0) {
    FUZZ_CHECK(*saved.gameDates == files.gameDates->substr(0, kGameDatesRecordSize));
  }

  const std::optional<Season> again = Load(saved);
  FUZZ_CHECK(again && SameSeason(*again, season));
  const SeasonFiles savedAgain = Save(*again, saved);
  FUZZ_CHECK(savedAgain.participants == saved.participants &&
             savedAgain.teamNames == saved.teamNames && savedAgain.fixtures == saved.fixtures &&
             savedAgain.matchdayDates == saved.matchdayDates &&
             savedAgain.gameDates == saved.gameDates);
}

// The date texts written from the season read back as its dates: every game date, and
// every matchday date that fits the fixed columns of its line; a date too wide for them
// spoils only its own line.
void CheckDateTexts(const Season& season, const Config& config) {
  MatchdayDateTable matchdayDates{};
  ApplyMatchdayDateLines(MatchdayDateLines(season.matchdayDates), matchdayDates);
  for (int matchday = 1; matchday <= kMatchdays; ++matchday) {
    const MatchdayDate& date = season.matchdayDates[matchday];
    const MatchdayDate& back = matchdayDates[matchday];
    if (date.day > 99 || date.month > 99 || date.year > 9999) continue;
    FUZZ_CHECK(back.day == date.day && back.month == date.month && back.year == date.year);
  }
  GameDateTable gameDates{};
  ApplyGameDateLines(GameDateLines(season.gameDates, config.SJAHR), gameDates);
  for (int game = 1; game <= kGames; ++game) {
    FUZZ_CHECK(gameDates[game].day == season.gameDates[game].day &&
               gameDates[game].month == season.gameDates[game].month);
  }
}

bool IsTeam(int team) { return team >= 1 && team <= kTeams; }

// The league tables of one record: each team counts exactly the tipped games up to the
// last played matchday that name it, a game with a team number outside 1..18 is
// skipped, and ranking only reorders the places.
void CheckLeagueTables(const Season& season, const Config& config, const PlayerNode& node) {
  const int played = LastCountedMatchday(config, season.players.front());
  for (const bool limited : {false, true}) {
    const TableBasis basis = MakeTableBasis(season, config, limited);
    const LeagueTable table = BuildLeagueTable(basis, node);
    std::array<std::uint8_t, kTeams + 1> games{};
    for (int game = 1; game <= LastGameOf(played); ++game) {
      const Fixture fixture = season.fixtures[game];
      const GameDate date = season.gameDates[game];
      const ReportPeriod& period = season.reportPeriod;
      if (!node.tips[game].HasScore() || !IsTeam(fixture.home) || !IsTeam(fixture.away)) continue;
      if (limited && !DateInPeriod(period.fromDay, period.fromMonth, date.day, date.month,
                                   period.toDay, period.toMonth)) {
        continue;
      }
      ++games[fixture.home];
      ++games[fixture.away];
    }
    std::vector<std::pair<int, int>> places;
    for (int team = 1; team <= kTeams; ++team) {
      const TablePosition& position = table.positions[team];
      FUZZ_CHECK(position.team == team);
      FUZZ_CHECK(position.games[kTotal] == games[team]);
      FUZZ_CHECK(basis.teamNames[team].size() == kTeamNameCapacity);
      places.emplace_back(position.team, position.games[kTotal]);
    }
    std::sort(places.begin(), places.end());
    for (const int variant : {kTotal, kHome, kAway}) {
      LeagueTable ranked = table;
      RankLeagueTable(ranked, variant);
      std::vector<std::pair<int, int>> after;
      for (int place = 1; place <= kTeams; ++place) {
        after.emplace_back(ranked.positions[place].team, ranked.positions[place].games[kTotal]);
      }
      std::sort(after.begin(), after.end());
      FUZZ_CHECK(after == places);
    }
  }
}

// A tip block names the teams of a matchday's games and puts each score, or "#", with
// its ":" in column 58.
void CheckTipBlock(const Season& season, const Config& config, const PlayerNode& node,
                   int matchday) {
  const std::vector<std::string> lines = TipBlockLines(config, season, node, matchday);
  FUZZ_CHECK(lines.size() == 6 + kGamesPerMatchday);
  for (std::size_t k = 6; k < lines.size(); ++k) {
    FUZZ_CHECK(lines[k].size() >= 60 && lines[k].substr(56, 3) == " : ");
  }
}

// A scoring run over the whole season: the points of a matchday stay within what its
// nine games can earn, and the totals add up the matchdays that count.
void CheckScoring(Season& season, const Config& config) {
  ScoreParticipants(season, config, 1, kMatchdays);
  FUZZ_CHECK(season.scoresStale == (season.players.size() <= 1));
  const int scored = LastCountedMatchday(config, season.players.front());
  for (std::size_t i = 1; i < season.players.size(); ++i) {
    const PlayerNode& node = season.players[i];
    FUZZ_CHECK(node.countedMatchdays <= kMatchdays && node.averageText.size() == 5);
    std::uint16_t total = 0;
    for (int matchday = 1; matchday <= kMatchdays; ++matchday) {
      FUZZ_CHECK(node.totoPoints[matchday] <= kGamesPerMatchday * config.STPKT &&
                 node.differencePoints[matchday] <= kGamesPerMatchday * config.SDPKT &&
                 node.exactPoints[matchday] <=
                     kGamesPerMatchday * std::max(config.SEPKT, config.SUPKT));
      if (matchday <= scored) {
        total = static_cast<std::uint16_t>(total + node.totoPoints[matchday] +
                                           node.differencePoints[matchday] +
                                           node.exactPoints[matchday]);
      }
    }
    FUZZ_CHECK(node.totalPoints == total);
  }
  const std::uint8_t resultsId = season.players.front().id;
  RankParticipants(season.players, RankKind::Both);
  FUZZ_CHECK(season.players.front().id == resultsId);
  // The list is left in the order of the previous totals.
  const std::size_t participants = season.players.size() - 1;
  for (std::size_t i = 1; i < season.players.size(); ++i) {
    const PlayerNode& node = season.players[i];
    FUZZ_CHECK(node.rank >= 1 && node.rank <= participants);
    FUZZ_CHECK(node.previousRank >= 1 && node.previousRank <= i);
  }
}

}  // namespace

void FuzzOne(std::string_view bytes) {
  const SeasonFiles files = SplitInput(bytes);
  std::optional<Season> season = Load(files);
  FUZZ_CHECK(season.has_value() == ShouldLoad(files));
  if (!season) return;
  CheckParticipants(*files.participants, season->players);
  CheckTables(files, *season);
  CheckSavedBack(files, *season);
  const Config config;
  CheckDateTexts(*season, config);
  if (season->players.empty()) return;

  CheckScoring(*season, config);
  season->reportPeriod = {1, 8, 31, 12};
  const int matchday = 1 + static_cast<int>(bytes.size() % kMatchdays);
  for (const PlayerNode& node : season->players) {
    CheckLeagueTables(*season, config, node);
    CheckTipBlock(*season, config, node, matchday);
  }
}
