#pragma once
// A season for the entry grid tests, with the teams and fixtures of TipSeason.
//   matchday dates: matchdays 1..17 on 01.08.1998 .. 17.08.1998, 18..34 on 01.01.1999 ..
//   17.01.1999; every game on its matchday's day and month, but game 19 on 21.08.
//   ID   0  the real results: matchdays 1 and 2 all 1:0, matchday 3 seven results
//   ID  12  Jürgen Bäcker: nothing tipped (opens on matchday 1)
//   ID   3  Dora Drei: matchdays 1 and 2, five tips on matchday 3 (opens on 3)
//   ID 250  Lutz Letzter: matchdays 1..5 and 34 (opens on 6)
//   ID   7  Anna Berg: matchdays 1..12, of matchday 3 all but game 20 (opens on 13)
// in this list order. A grid test drives it with keys through an ActionFixture whose
// VDBSE is the folder DATABASE of its temporary directory.

#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>

#include "entry/entry_grid.h"
#include "platform/cp437.h"
#include "support/action_fixture.h"
#include "support/season_builder.h"
#include "support/tip_season.h"

inline Season EntrySeason() {
  Season season = TipSeason();
  for (int md = 1; md <= kMatchdays; ++md) {
    const bool first = md <= 17;
    const auto day = static_cast<std::uint8_t>(first ? md : md - 17);
    const std::uint8_t month = first ? 8 : 1;
    season.matchdayDates[md] = {day, month, static_cast<std::uint16_t>(first ? 1998 : 1999)};
    for (int game = FirstGameOf(md); game <= LastGameOf(md); ++game) {
      season.gameDates[game] = {day, month};
    }
  }
  season.gameDates[19] = {21, 8};

  PlayerNode results = Participant(kResultsId, "TIPPER", "MASTER");
  FillMatchdays(results, 1, 2, {1, 0});
  SetMatchday(results, 3, "2:1 0:0 1:3 2:2 1:0 0:1 3:3 - -");
  PlayerNode juergen = Participant(12, Cp437("Bäcker"), Cp437("Jürgen"));
  PlayerNode dora = Participant(3, "Drei", "Dora");
  FillMatchdays(dora, 1, 2, {1, 0});
  SetMatchday(dora, 3, "2:1 1:1 0:2 - 3:1 - - 1:0 -");
  PlayerNode lutz = Participant(250, "Letzter", "Lutz");
  FillMatchdays(lutz, 1, 5, {0, 0});
  FillMatchdays(lutz, 34, 34, {0, 0});
  PlayerNode anna = Participant(7, "Berg", "Anna");
  FillMatchdays(anna, 1, 12, {2, 0});
  SetMatchday(anna, 3, kAnnasTips);
  season.players = {results, juergen, dora, lutz, anna};
  return season;
}

struct EntryGridRun : ActionFixture {
  explicit EntryGridRun(std::initializer_list<std::string_view> keys) : ActionFixture(keys) {
    season = EntrySeason();
    config.VDBSE = Directory("DATABASE");
    std::filesystem::create_directories(dir.path + "/DATABASE");
  }
  void Run(int id) {
    Context ctx = Ctx();
    EntryGrid(ctx, id);
  }
  const ScreenCells& AtKey(std::size_t key) const {
    return screen.backend.ScreensAtKeys().at(key);
  }
  // Columns first..last of a row as it stood when key number `key` was read.
  std::string Text(std::size_t key, int row, int first, int last) const {
    return TextAt(AtKey(key), row, first, last);
  }
  std::string Row(std::size_t key, int row) const { return Text(key, row, 2, 79); }
  const PlayerNode& Player(int id) const {
    for (const PlayerNode& node : season.players) {
      if (node.id == id) return node;
    }
    throw std::out_of_range("no participant " + std::to_string(id));
  }
};

struct PlacedText {
  int column;
  std::string_view text;  // UTF-8
};

// Columns 2..79 of a row that holds the texts at their columns and blanks elsewhere.
inline std::string RowOf(std::initializer_list<PlacedText> texts) {
  std::string row(80, ' ');
  for (const PlacedText& placed : texts) {
    const std::string bytes = Cp437(placed.text);
    row.replace(static_cast<std::size_t>(placed.column - 1), bytes.size(), bytes);
  }
  return Cp437ToUtf8(row.substr(1, 78));
}
