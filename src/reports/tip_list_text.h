#pragma once
// The blocks of the tip lists: a participant's tips for a matchday in the layout of the
// tip block (tip_block.h), except where the tip goes: the home goals (or "#") end in
// column 56, so the ":" is in column 58 until the teams run past it, and then the tip
// follows them directly. Every line is cut to the lists' line width and ended with CR LF.
//
// A full season's lists hold some 160,000 score lines, so the parts that repeat are made
// once per run (the opening and matchday lines, each participant's line, each game's
// teams padded to the tip's column, every score as text) and a line is put together by
// fixed-size copies of them.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/config.h"
#include "core/report_file.h"
#include "core/season.h"

class TipListText {
 public:
  // The most a block takes, 15 lines of the line width with CR LF, and room for the
  // fixed-size copies of the last line's fields beyond its end.
  static constexpr std::size_t kBlockRoom =
      (6 + kGamesPerMatchday) * (kTipListLineWidth + 2) + 16;

  // Made for the records of the season as they are now.
  TipListText(const Config& config, const Season& season);

  // Writes the block of the record at `position` of the list for the matchday from `out`
  // on, which must have kBlockRoom characters of room, and gives its end.
  char* Block(char* out, std::size_t position, int matchday) const;
  // Writes one line of text, cut to the line width, from `out` on.
  static char* Line(char* out, std::string_view text);

 private:
  // A game's teams cut to the line width, and blanks behind them to the end of the
  // field, so that one copy brings the teams and the blanks up to the tip.
  struct Teams {
    std::array<char, kTipListLineWidth + 2> text{};
    std::uint8_t size = 0;
  };

  // Per matchday: the opening lines and the matchday's line.
  std::array<std::string, kMatchdays + 1> heads_;
  // Per record: its participant line and the empty line after it.
  std::vector<std::string> participants_;
  std::array<Teams, kGames + 1> teams_;
  const Season& season_;
};
