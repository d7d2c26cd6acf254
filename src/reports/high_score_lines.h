#pragma once
// What the five high-score files of a matchday share, framed once for all five: the
// line of every participant and the closing section "Tipper des Tages" with the tips of
// the best participants of the matchday.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/config.h"
#include "core/season.h"
#include "reports/framed_lines.h"
#include "scoring/participant_order.h"

constexpr int kHighScoreBoxWidth = 70;

struct HighScoreLines {
  // Each participant's line by the node's place in the list: index 0 holds the node
  // after the real results.
  FramedLines participants;
  // From the empty line above "Tipper des Tages:" to the last line of the last block.
  FramedLines tippersOfTheDay;
};

// Builds the lines of one matchday after another. What no matchday changes (the names
// as the files write them, which matchdays count for whom) is taken once, so the
// participants' names and tips must stay as they are and the nodes where they are while
// it is in use.
class HighScoreLineBuilder {
 public:
  HighScoreLineBuilder(const Season& season, const Config& config);

  // The lines as the scores and places of the list describe the matchday; `counted` is
  // how many matchdays up to it count for the real results (the column Tips counts the
  // participant's matchdays up to that number). The best participants follow in the
  // order.
  HighScoreLines Lines(const ListOrder& order, int matchday, int counted);

 private:
  void AddParticipantLine(FramedLines& lines, std::size_t position, int matchday, int counted);
  void AddTippersOfTheDay(FramedLines& lines, const ListOrder& order, int matchday);
  void AddGameLines(FramedLines& lines, const PlayerNode& node, int matchday);
  void AddPointsLines(FramedLines& lines, const PlayerNode& node, int matchday);

  const Season& season_;
  const Config& config_;
  // By the node's place in the list: firstName + " " + surname as the files write it,
  // and how many of the matchdays 1..n count for it, for every n.
  std::vector<std::string> names_;
  std::vector<std::array<std::uint8_t, kMatchdays + 1>> countedUpTo_;
  // The part of each game line before the tip: the game's number and its teams.
  std::array<std::string, kGamesPerMatchday> gameHeads_;
  // The line being built and a field of it, reused from line to line.
  std::string content_;
  std::string field_;
};
