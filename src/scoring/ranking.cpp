#include "scoring/ranking.h"

#include "scoring/participant_order.h"

namespace {

// Ranks the participants by one total after putting them in its order (ties by ID).
void Rank(PlayerList& players, char key, std::uint16_t PlayerNode::*points,
          std::uint16_t PlayerNode::*place) {
  SortParticipants(players, 'I');
  SortParticipants(players, key);
  for (std::size_t i = 1; i < players.size(); ++i) {
    PlayerNode& node = players[i];
    const bool tied = i > 1 && node.*points == players[i - 1].*points;
    node.*place = tied ? players[i - 1].*place : static_cast<std::uint16_t>(i);
  }
}

}  // namespace

void RankParticipants(PlayerList& players, int kind) {
  if (kind == 0 || kind == 1) {
    Rank(players, 'P', &PlayerNode::totalPoints, &PlayerNode::rank);
  }
  if (kind == 0 || kind == 2) {
    Rank(players, 'Q', &PlayerNode::previousPoints, &PlayerNode::previousRank);
  }
}
