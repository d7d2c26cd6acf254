#pragma once
// The tips file of the database directory (STIPS): for every record and game
// "game;matchday;home team;away team;ID;home;away;" and the tendency, difference and exact
// flags ("+" or "-"), all three empty when the game has no result and all three "-" when
// the record holds no tip for it; every line ended with CR LF.
//
// Some 80,000 such lines differ only in a few short fields, so they are built at the
// speed of copying: what a line repeats is made once per run (the game's head per game,
// every ID and score as text, the flags as text), and a line is put together from
// fixed-size copies of those pieces.

#include <array>
#include <cstddef>
#include <cstdint>

#include "core/config.h"
#include "core/season.h"

class DatabaseTipsText {
 public:
  // The longest line: "306;34;255;255;", an ID and two scores of four characters each,
  // the flags and CR LF.
  static constexpr std::size_t kLongestLine = 15 + 3 * 4 + 7;
  // The most a record's lines take, with room for the fixed-size copies beyond the end.
  static constexpr std::size_t kRecordRoom = kGames * kLongestLine + 16;

  // Made for the season's real results (its first record) and SUNEN of the settings.
  DatabaseTipsText(const Config& config, const Season& season);

  // Writes the record's lines of all games from `out` on, which must have kRecordRoom
  // characters of room, and gives the end of the last line.
  char* Write(char* out, const PlayerNode& record) const;

 private:
  // A game's head and what decides its lines' flags, set so that a few comparisons
  // without a branch give them: in a game without result no tip meets anything.
  struct Game {
    // "game;matchday;home;away;", at most 15 characters.
    std::array<char, 16> head{};
    std::uint8_t headSize = 0;
    // Added to the index of the flags' text: that of the empty flags for a game without
    // result, 0 for a played one.
    std::uint8_t withoutResult = 0;
    // The flags of a game take the same room whatever they are, so the line goes on
    // without waiting for them.
    std::uint8_t flagsSize = 0;
    // A tip's goal difference d meets the tendency when d - tendencyLow, taken as
    // unsigned, is below tendencySpan (d > 0 for a home win, d = 0 for a draw, d < 0
    // for an away win).
    int tendencyLow = 0;
    unsigned tendencySpan = 0;
    // The difference a tip must have to meet it: one no tip has where it cannot be met
    // (a draw unless SUNEN is on).
    int countedDifference = 0;
    // Both goals of the result as one number (home + 256 * away), one no tip has
    // without a result.
    unsigned result = 0;
  };

  // The index of the flags' text for the record's tip in the game.
  static std::size_t Flags(const Game& game, ScorePair tip);

  std::array<Game, kGames + 1> games_;
};
