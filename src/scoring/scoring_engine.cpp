/*
 * Turns tips and real results into points: ScoreParticipants clamps the matchday range, cuts
 * scoring at the last matchday the results count for, and scores each node after the results node.
 * ScoreParticipant zeroes the range's per-matchday points, adds PointsForGame for every game both
 * sides scored up to that matchday, then derives totals and the average from the per-matchday
 * points.
 */
#include "scoring/scoring_engine.h"

#include <algorithm>

#include "scoring/scoring_queries.h"

namespace {

void Add(std::uint16_t& sum, std::uint16_t points) {
  // Sums wrap modulo 65536, like the totals built from them.
  sum = static_cast<std::uint16_t>(sum + points);
}

void ScoreParticipant(const Season& season, const Config& config, PlayerNode& node, int from,
                      int to, int scored) {
  const PlayerNode& results = season.players.front();
  node.countedMatchdays = static_cast<std::uint16_t>(CountedMatchdays(config, node, scored));
  for (int matchday = from; matchday <= to; ++matchday) {
    node.totoPoints[matchday] = 0;
    node.differencePoints[matchday] = 0;
    node.exactPoints[matchday] = 0;
  }
  // Matchdays of the range past `scored` stay zeroed; when `scored` is below `from`, no game is
  // scored.
  for (int game = FirstGameOf(from); game <= LastGameOf(scored); ++game) {
    const ScorePair& result = results.tips[game];
    const ScorePair& tip = node.tips[game];
    if (!result.HasScore() || !tip.HasScore()) continue;
    const GamePoints points = PointsForGame(config, tip, result);
    const int matchday = MatchdayOfGame(game);
    Add(node.totoPoints[matchday], points.toto);
    Add(node.differencePoints[matchday], points.difference);
    Add(node.exactPoints[matchday], points.exact);
  }
  node.totalPoints = PointsUpTo(season.players, config, node, scored);
  node.previousPoints = PointsBefore(season.players, config, node, scored);
  node.matchdayPoints = MatchdayPoints(node, scored);
  node.averageText = AverageText(config, node, scored);
}

}  // namespace

GamePoints PointsForGame(const Config& config, ScorePair tip, ScorePair result) {
  GamePoints points;
  if (Tendency(tip.home, tip.away) != Tendency(result.home, result.away)) return points;
  // Without SUNEN a draw earns no difference points, and its exact hit earns SUPKT.
  const bool drawScoredApart = !config.SUNEN && tip.home == tip.away;
  points.toto = config.STPKT;
  if (tip.home - tip.away == result.home - result.away && !drawScoredApart) {
    points.difference = config.SDPKT;
  }
  if (tip == result) points.exact = drawScoredApart ? config.SUPKT : config.SEPKT;
  return points;
}

void ScoreParticipants(Season& season, const Config& config, int from, int to) {
  if (!season.scoresStale || season.players.empty()) return;
  from = std::max(from, 1);
  to = std::min(to, kMatchdays);
  const int scored = std::min(to, LastCountedMatchday(config, season.players.front()));
  for (auto node = season.players.begin() + 1; node != season.players.end(); ++node) {
    ScoreParticipant(season, config, *node, from, to, scored);
    // Cleared inside the loop, so a list holding only the results node leaves the flag set.
    season.scoresStale = false;
  }
}
