#pragma once
// The season in memory: the participants with their tips (the real results first, as the
// participant with ID 0), the fixture plan, team names, dates and the report period.
// Tables are indexed from 1 as the season counts (game 1..306, matchday 1..34,
// team 1..18); index 0 is unused.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

constexpr int kTeams = 18;
constexpr int kMatchdays = 34;
constexpr int kGamesPerMatchday = 9;
constexpr int kGames = 306;

constexpr std::size_t kNameCapacity = 15;
constexpr std::size_t kTeamNameCapacity = 22;
constexpr std::size_t kAverageCapacity = 5;

constexpr std::uint8_t kNoScore = 255;
constexpr std::uint8_t kResultsId = 0;
constexpr std::uint8_t kFreshId = 255;

constexpr int MatchdayOfGame(int game) { return (game - 1) / kGamesPerMatchday + 1; }
constexpr int FirstGameOf(int matchday) { return kGamesPerMatchday * (matchday - 1) + 1; }
constexpr int LastGameOf(int matchday) { return kGamesPerMatchday * matchday; }

// Home goals, away goals; 255 means no score. Whether a game carries a score is decided
// by the home byte alone.
struct ScorePair {
  std::uint8_t home = kNoScore;
  std::uint8_t away = kNoScore;
  bool HasScore() const { return home != kNoScore; }
  bool operator==(const ScorePair&) const = default;
};

// One participant, or the real results (ID 0). A default-constructed node is the fresh
// node: empty names, ID 255, every score empty, all totals zero.
struct PlayerNode {
  std::string surname;
  std::string firstName;
  std::string comment;
  std::uint8_t id = kFreshId;
  std::array<ScorePair, kGames + 1> tips{};
  // The derived totals, written by the scoring engine and the ranking only.
  std::uint16_t countedMatchdays = 0;
  std::uint16_t rank = 0;
  std::uint16_t previousRank = 0;
  std::uint16_t totalPoints = 0;
  std::uint16_t previousPoints = 0;
  std::uint16_t matchdayPoints = 0;
  std::string averageText;
  std::array<std::uint16_t, kMatchdays + 1> totoPoints{};
  std::array<std::uint16_t, kMatchdays + 1> differencePoints{};
  std::array<std::uint16_t, kMatchdays + 1> exactPoints{};
  std::uint8_t listMark = 0;
  std::string sortName;
};

// Element 0 is the ResultsNode, the participants follow in list order; an empty vector
// is a season without any record.
using PlayerList = std::vector<PlayerNode>;

struct Fixture {
  std::uint8_t home = 0;
  std::uint8_t away = 0;
};

struct MatchdayDate {
  std::uint8_t day = 0;
  std::uint8_t month = 0;
  std::uint16_t year = 0;
};

struct GameDate {
  std::uint8_t day = 0;
  std::uint8_t month = 0;
};

// The part of the season that the league tables cover; 1 July to 30 June after a load.
struct ReportPeriod {
  std::uint8_t fromDay = 1;
  std::uint8_t fromMonth = 7;
  std::uint8_t toDay = 30;
  std::uint8_t toMonth = 6;
};

struct Season {
  PlayerList players;
  std::array<Fixture, kGames + 1> fixtures{};
  std::array<std::string, kTeams + 1> teamNames{};
  std::array<MatchdayDate, kMatchdays + 1> matchdayDates{};
  // A day of 0 in game 1 means the season has no game dates.
  std::array<GameDate, kGames + 1> gameDates{};
  ReportPeriod reportPeriod;
  // The derived totals no longer match the tips; the scoring engine runs only then.
  bool scoresStale = true;
};

// Tips, results or the settings of the scoring changed, or a report left the totals of
// a single matchday behind: the next scoring run computes every total afresh.
void MarkScoresStale(Season& season);

// The node with the ID: for ID 0 the real results (the first node), for any other ID
// the participant after them that has it; end() when there is none.
PlayerList::iterator FindParticipant(PlayerList& players, int id);
PlayerList::const_iterator FindParticipant(const PlayerList& players, int id);

// True for ID 0 without looking, otherwise when a participant of the list has the ID.
bool IdInList(const PlayerList& players, int id);

// The name of team 1..18; a team number outside that range (a damaged fixture plan)
// has an empty name.
const std::string& TeamName(const Season& season, int team);
