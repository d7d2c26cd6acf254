/*
 * Finds nodes in the player list, treating element 0 as the results whatever its ID and searching
 * participants only from element 1 on, and reads team names behind a range guard.
 */
#include "core/season.h"

#include <algorithm>

namespace {

template <typename List>
auto FindIn(List& players, int id) {
  // On an empty list begin() is end(), so even ID 0 finds nothing; ID 0 otherwise lands on the
  // first node without comparing its ID.
  if (players.empty() || id == kResultsId) return players.begin();
  return std::find_if(players.begin() + 1, players.end(),
                      [id](const PlayerNode& node) { return node.id == id; });
}

}  // namespace

PlayerList::iterator FindParticipant(PlayerList& players, int id) { return FindIn(players, id); }

PlayerList::const_iterator FindParticipant(const PlayerList& players, int id) {
  return FindIn(players, id);
}

void MarkScoresStale(Season& season) { season.scoresStale = true; }

bool IdInList(const PlayerList& players, int id) {
  return id == kResultsId || FindParticipant(players, id) != players.end();
}

const std::string& TeamName(const Season& season, int team) {
  static const std::string kNoTeam;
  if (team < 1 || team > kTeams) return kNoTeam;
  return season.teamNames[static_cast<std::size_t>(team)];
}
