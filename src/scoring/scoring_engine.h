#pragma once
// The scoring engine: turns the tips of every participant and the real results into
// points per matchday and the derived totals of each participant.

#include <cstdint>

#include "core/config.h"
#include "core/season.h"

struct GamePoints {
  std::uint16_t toto = 0;
  std::uint16_t difference = 0;
  std::uint16_t exact = 0;
  bool operator==(const GamePoints&) const = default;
};

// The points one tip earns against one result, both carrying a score.
GamePoints PointsForGame(const Config& config, ScorePair tip, ScorePair result);

// Scores every participant (the nodes after the real results) while the season's
// scoresStale is set, and clears it when there was at least one participant. The
// matchdays from..to are recomputed from their games; the others keep what an earlier
// run stored. The totals describe matchdays 1..S, S being `to` cut down to the last
// matchday that counts for the real results.
void ScoreParticipants(Season& season, const Config& config, int from, int to);
