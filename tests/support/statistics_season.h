#pragma once
// A small season for the statistics and the database files, with the teams and fixtures
// of the tip season. Results: matchdays 1 and 2 complete, matchday 3 two games only (it
// is not played). Participants, in ID order after the results:
//   ID 1  Anna Berg       8 tips on matchday 1 (three exact wins, one exact draw 0:0),
//                         1 tip on matchday 2 (does not count, its 2 points still add),
//                         1 tip on matchday 3
//   ID 2  Carl Dorn       1:0 on every game of matchday 1
//   ID 3  Jürgen Bäcker   4 tips on matchday 1 (does not count, 10 points), 6 tips on
//                         matchday 2 (exact 1:0 and the exact draws 2:2 and 1:1)
// With the default points: after matchday 1 ID 1 has 24, ID 2 11, ID 3 10 points; after
// matchday 2 IDs 1 and 3 share the lead with 26, ID 2 stays at 11.
// Game dates: matchday 1 on 15 August, matchday 2 on 22 August, matchday 3 on 3 January,
// every later game without a date.

#include "core/season.h"
#include "platform/cp437.h"
#include "support/season_builder.h"
#include "support/tip_season.h"

inline Season StatisticsSeason() {
  Season season = TipSeason();
  season.players.resize(1);
  PlayerNode& results = season.players[0];
  SetMatchday(results, 1, "2:1 0:0 1:3 2:2 1:0 0:1 3:0 1:1 4:2");
  SetMatchday(results, 2, "1:0 2:2 0:2 3:1 1:1 0:0 2:1 1:2 0:3");
  SetMatchday(results, 3, "1:1 2:0");

  PlayerNode anna = Participant(1, "Berg", "Anna");
  SetMatchday(anna, 1, "2:1 0:0 2:3 1:1 1:0 0:2 3:0 0:0 -");
  SetMatchday(anna, 2, "2:0");
  SetMatchday(anna, 3, "1:1");
  PlayerNode carl = Participant(2, "Dorn", "Carl");
  SetMatchday(carl, 1, "1:0 1:0 1:0 1:0 1:0 1:0 1:0 1:0 1:0");
  PlayerNode juergen = Participant(3, Cp437("Bäcker"), Cp437("Jürgen"));
  SetMatchday(juergen, 1, "1:0 1:1 0:2 0:0");
  SetMatchday(juergen, 2, "1:0 2:2 0:1 2:1 1:1 1:0");
  season.players.push_back(anna);
  season.players.push_back(carl);
  season.players.push_back(juergen);

  const GameDate dates[] = {{15, 8}, {22, 8}, {3, 1}};
  for (int game = 1; game <= LastGameOf(3); ++game) {
    season.gameDates[game] = dates[MatchdayOfGame(game) - 1];
  }
  return season;
}
