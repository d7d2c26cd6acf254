/*
 * Computes where the entry grid moves: the opening matchday from which matchdays count, the first
 * game after a paging key, and the next participant ID in a direction. IDs wrap between 0 and 255.
 */
#include "entry/grid_navigation.h"

#include <algorithm>

#include "scoring/scoring_queries.h"

namespace {

int WrappedId(int id) {
  if (id < 0) return 255;
  if (id > 255) return 0;
  return id;
}

}  // namespace

int OpeningMatchday(const Config& config, const PlayerNode& record) {
  // Searches downward from matchday 33 and returns the one after the highest counting matchday. If
  // 1..12 count, the grid opens on 13; matchday 34 is never the highest checked, so the grid opens
  // on 34 at most.
  for (int matchday = kMatchdays - 1; matchday >= 1; --matchday) {
    if (MatchdayCounts(config, record, matchday)) return matchday + 1;
  }
  return 1;
}

int PagedFirstGame(int firstGame, const KeyName& key) {
  int matchday = MatchdayOfGame(std::clamp(firstGame, 1, kGames));
  if (key == "HOME") matchday = 1;
  if (key == "END") matchday = 18;
  if (key == "PGDN") matchday = matchday == kMatchdays ? 1 : matchday + 1;
  if (key == "PGUP") matchday = matchday == 1 ? kMatchdays : matchday - 1;
  return FirstGameOf(matchday);
}

int SwitchedId(const PlayerList& players, int id, const KeyName& key) {
  int step = 0;
  if (key == "ALEFT" || key == "CLEFT") step = -1;
  if (key == "ARIGT" || key == "CRIGT") step = 1;
  if (step == 0 || players.empty()) return id;
  if (key == "CLEFT") {
    // From 0, ten down gives -10, which wraps to 255.
    id = id >= 1 && id <= 9 ? 0 : id - 10;
  } else if (key == "CRIGT") {
    id = id > 244 ? 0 : id + 10;
  } else {
    id += step;
  }
  // Every node has an ID of 0..255, so a full round finds one.
  for (id = WrappedId(id); FindParticipant(players, id) == players.end(); id = WrappedId(id + step)) {
  }
  return id;
}
