#pragma once
// The four season tables, each stored as one fixed-size record: team names (TEAMS.DAT),
// fixture plan (TIPPLAN.DAT), matchday dates (DATUM.DAT) and game dates (DATUM2.DAT).
// Anything behind the one record is ignored.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "core/season.h"

constexpr std::size_t kTeamsRecordSize = 414;
constexpr std::size_t kFixtureRecordSize = 612;
constexpr std::size_t kMatchdayDatesRecordSize = 136;
constexpr std::size_t kGameDatesRecordSize = 612;

// Each parser fills the table from the record and returns true; bytes shorter than the
// record are a read error: false, and the table is left as it was.
bool ParseTeamNames(std::string_view bytes, std::array<std::string, kTeams + 1>& teamNames);
bool ParseFixturePlan(std::string_view bytes, std::array<Fixture, kGames + 1>& fixtures);
bool ParseMatchdayDates(std::string_view bytes,
                        std::array<MatchdayDate, kMatchdays + 1>& matchdayDates);
bool ParseGameDates(std::string_view bytes, std::array<GameDate, kGames + 1>& gameDates);

std::string SerialiseTeamNames(const std::array<std::string, kTeams + 1>& teamNames);
std::string SerialiseFixturePlan(const std::array<Fixture, kGames + 1>& fixtures);
std::string SerialiseMatchdayDates(const std::array<MatchdayDate, kMatchdays + 1>& matchdayDates);
std::string SerialiseGameDates(const std::array<GameDate, kGames + 1>& gameDates);

// Without a game date file every game gets the day and month of its matchday.
void FillGameDatesFromMatchdays(Season& season);
