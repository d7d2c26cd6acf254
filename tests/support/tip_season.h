#pragma once
// A small season for the tip mail tests. Every matchday has the same nine fixtures:
//   ( 1) Hamburger SV - FC Bayern München       ( 2) Borussia Mönchengladba - VfL Bochum
//   ( 3) Fortuna Düsseldorf Süd - Werder Bremen ( 4) VfB Stuttgart - Fortuna Düsseldorf Süd
//   ( 5) Team 8 - Team 9 ... ( 9) Team 16 - Team 17
// ("Borussia Mönchengladba" and "Fortuna Düsseldorf Süd" fill the 22 characters of a
// team name, the latter grows by two when transliterated.) Participant 7, Anna Berg,
// tipped eight games of matchday 3, all but game 2; participant 12, Jürgen Bäcker,
// the same.

#include <string>

#include "core/season.h"
#include "platform/cp437.h"
#include "support/season_builder.h"

inline constexpr const char* kAnnasTips = "2:1 - 0:0 1:0 10:2 1:1 3:3 0:4 2:2";

inline Season TipSeason() {
  Season season;
  const char* const named[] = {"Hamburger SV",           "FC Bayern München",
                               "Borussia Mönchengladba", "VfL Bochum",
                               "Fortuna Düsseldorf Süd", "Werder Bremen",
                               "VfB Stuttgart"};
  for (int team = 1; team <= kTeams; ++team) {
    season.teamNames[team] =
        team <= 7 ? Cp437(named[team - 1]) : "Team " + std::to_string(team);
  }
  const Fixture plan[kGamesPerMatchday] = {{1, 2},   {3, 4},   {5, 6},   {7, 5},  {8, 9},
                                           {10, 11}, {12, 13}, {14, 15}, {16, 17}};
  for (int game = 1; game <= kGames; ++game) {
    season.fixtures[game] = plan[(game - 1) % kGamesPerMatchday];
  }
  season.players.push_back(Participant(kResultsId, "TIPPER", "MASTER"));
  season.players.push_back(Participant(7, "Berg", "Anna"));
  season.players.push_back(Participant(12, Cp437("Bäcker"), Cp437("Jürgen")));
  SetMatchday(season.players[1], 3, kAnnasTips);
  SetMatchday(season.players[2], 3, kAnnasTips);
  return season;
}
