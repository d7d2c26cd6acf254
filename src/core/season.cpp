#include "core/season.h"

#include <algorithm>

bool IdInList(const PlayerList& players, int id) {
  if (id == kResultsId) return true;
  return std::any_of(players.begin(), players.end(),
                     [id](const PlayerNode& node) { return node.id == id; });
}
