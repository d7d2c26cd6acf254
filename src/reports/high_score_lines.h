#pragma once
// What the five high-score files of a matchday share, framed once for all five: the
// line of every participant and the closing section "Tipper des Tages" with the tips of
// the best participants of the matchday.

#include "core/config.h"
#include "core/season.h"
#include "reports/framed_lines.h"

constexpr int kHighScoreBoxWidth = 70;

struct HighScoreLines {
  // Each participant's line in list order: index 0 holds the node after the real results.
  FramedLines participants;
  // From the empty line above "Tipper des Tages:" to the last line of the last block.
  FramedLines tippersOfTheDay;
};

// The lines as the scores and places of the list describe the matchday; `counted` is how
// many matchdays up to it count for the real results (the column Tips counts the
// participant's matchdays up to that number). The best participants follow in list order.
HighScoreLines HighScoreLinesOf(const Season& season, const Config& config, int matchday,
                                int counted);
