#include "core/season.h"

#include <algorithm>

bool IdInList(const PlayerList& players, int id) {
  if (id == kResultsId) return true;
  return std::any_of(players.begin(), players.end(),
                     [id](const PlayerNode& node) { return node.id == id; });
}

const std::string& TeamName(const Season& season, int team) {
  static const std::string kNoTeam;
  if (team < 1 || team > kTeams) return kNoTeam;
  return season.teamNames[static_cast<std::size_t>(team)];
}
