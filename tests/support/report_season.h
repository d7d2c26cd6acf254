#pragma once
// A small season for the report tests. Eighteen teams, among them one name of 22
// characters (team 4) and one of 21 (team 13), several with umlauts. The real results
// count for matchdays 1, 2 and 4; matchday 3 holds three results only and does not
// count, and game 36 of matchday 4 has none.
//
// Participants in list order (not in ID order), with their points per matchday under
// the default settings:
//   ID  7  Ulrich Weiß        md1 36 (all exact)  md2  9 (3 tips)  md3 0        md4 13 (4 tips)
//   ID  2  Hans-Peter Groß    md1  8              md2 13           md3 4        md4  8
//   ID 12  Anna Bäcker        md1 14 (6 tips)     md2 36 (exact)   md3 8 (5)    md4  0 (no tip)
//   ID  3  Käthe Müller       md1 18 (7 tips)     md2  8           md3 0        md4 13
// After matchday 4, IDs 7 and 12 share the best total (58); IDs 3 and 7 share the best
// points of the matchday (13).

#include <filesystem>
#include <string>

#include "core/season.h"
#include "platform/cp437.h"
#include "support/season_builder.h"

inline Season ReportSeason() {
  Season season;
  const char* teams[] = {"Hamburger SV",     "Bayern München",        "1. FC Köln",
                         "Borussia Mönchengladb.", "VfB Stuttgart",   "Werder Bremen",
                         "Hertha BSC",       "Schalke 04",            "VfL Bochum",
                         "Hansa Rostock",    "1. FC Nürnberg",        "MSV Duisburg",
                         "SC Fortuna Düsseldorf", "SC Freiburg",      "VfL Wolfsburg",
                         "Bayer Leverkusen", "TSV 1860 München",      "Borussia Dortmund"};
  for (int team = 1; team <= kTeams; ++team) season.teamNames[team] = Cp437(teams[team - 1]);

  const Fixture plan[4][kGamesPerMatchday] = {
      {{1, 2}, {3, 4}, {5, 6}, {7, 8}, {9, 10}, {11, 12}, {13, 14}, {15, 16}, {17, 18}},
      {{2, 3}, {4, 5}, {6, 7}, {8, 9}, {10, 11}, {12, 13}, {14, 15}, {16, 17}, {18, 1}},
      {{3, 1}, {5, 2}, {4, 6}, {8, 7}, {10, 9}, {12, 11}, {14, 13}, {16, 15}, {18, 17}},
      {{4, 1}, {2, 3}, {5, 6}, {7, 8}, {9, 10}, {11, 12}, {13, 14}, {15, 16}, {17, 18}},
  };
  for (int md = 1; md <= kMatchdays; ++md) {
    for (int k = 0; k < kGamesPerMatchday; ++k) {
      season.fixtures[FirstGameOf(md) + k] = plan[(md - 1) % 4][k];
    }
  }
  const MatchdayDate dates[] = {{15, 8, 1998}, {22, 8, 1998}, {29, 8, 1998}, {12, 9, 1998}};
  for (int md = 1; md <= 4; ++md) season.matchdayDates[md] = dates[md - 1];
  for (int game = 1; game <= kGames; ++game) {
    const MatchdayDate date = season.matchdayDates[MatchdayOfGame(game)];
    season.gameDates[game] = {date.day, date.month};
  }

  PlayerNode results = Participant(kResultsId, "TIPPER", "MASTER");
  SetMatchday(results, 1, "1:0 2:2 0:1 3:1 1:1 2:0 0:0 1:2 4:2");
  SetMatchday(results, 2, "2:1 0:0 1:3 2:2 3:0 1:1 0:2 2:1 1:0");
  SetMatchday(results, 3, "1:0 1:1 0:2");
  SetMatchday(results, 4, "0:1 2:1 1:1 3:2 0:0 2:0 1:2 2:2 -");

  PlayerNode ulrich = Participant(7, Cp437("Weiß"), "Ulrich");
  SetMatchday(ulrich, 1, "1:0 2:2 0:1 3:1 1:1 2:0 0:0 1:2 4:2");
  SetMatchday(ulrich, 2, "2:1 1:1 0:2");
  SetMatchday(ulrich, 4, "0:1 2:1 0:0 2:1");

  PlayerNode hansPeter = Participant(2, Cp437("Groß"), "Hans-Peter");
  FillMatchdays(hansPeter, 1, 1, {1, 1});
  FillMatchdays(hansPeter, 2, 2, {2, 1});
  FillMatchdays(hansPeter, 3, 3, {1, 0});
  FillMatchdays(hansPeter, 4, 4, {1, 1});

  PlayerNode anna = Participant(12, Cp437("Bäcker"), "Anna");
  SetMatchday(anna, 1, "1:0 2:2 0:1 0:3 0:1 1:0");
  SetMatchday(anna, 2, "2:1 0:0 1:3 2:2 3:0 1:1 0:2 2:1 1:0");
  SetMatchday(anna, 3, "1:0 0:0 1:2 1:0 2:2");

  PlayerNode kaethe = Participant(3, Cp437("Müller"), Cp437("Käthe"));
  SetMatchday(kaethe, 1, "2:1 0:0 1:2 3:1 2:2 2:0 0:1");
  FillMatchdays(kaethe, 2, 2, {0, 0});
  SetMatchday(kaethe, 4, "1:2 1:0 2:2 1:0 1:0 0:0 0:2 1:2 0:1");

  season.players = {results, ulrich, hansPeter, anna, kaethe};
  return season;
}

// Points the report directories of the settings at folders below `root`, creating them
// as start-up would.
inline void UseReportDirectories(Config& config, const std::string& root) {
  for (const char* name : {"HISCORE", "TABELLEN", "TIPS", "SPIELTAG", "DATABASE"}) {
    std::filesystem::create_directories(root + "/" + name);
  }
  config.VHIGH = root + "\\HISCORE";
  config.VTABS = root + "\\TABELLEN";
  config.VTIPS = root + "\\TIPS";
  config.VSTAG = root + "\\SPIELTAG";
  config.VDBSE = root + "\\DATABASE";
}

// Text lines written readably in UTF-8, as a report file holds them: CP437, each line
// ended with CR LF.
inline std::string ReportLines(std::initializer_list<std::string_view> lines) {
  std::string text;
  for (const std::string_view line : lines) text += Cp437(line) + "\r\n";
  return text;
}
