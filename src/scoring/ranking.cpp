#include "scoring/ranking.h"

#include "scoring/participant_order.h"

namespace {

// Ranks the participants by one total after putting them in its order (ties by ID).
void Rank(PlayerList& players, SortKey key, std::uint16_t PlayerNode::*points,
          std::uint16_t PlayerNode::*place) {
  SortParticipants(players, SortKey::Id);
  SortParticipants(players, key);
  for (std::size_t i = 1; i < players.size(); ++i) {
    PlayerNode& node = players[i];
    const bool tied = i > 1 && node.*points == players[i - 1].*points;
    node.*place = tied ? players[i - 1].*place : static_cast<std::uint16_t>(i);
  }
}

}  // namespace

void RankParticipants(PlayerList& players, RankKind kind) {
  if (kind == RankKind::Both || kind == RankKind::Total) {
    Rank(players, SortKey::Total, &PlayerNode::totalPoints, &PlayerNode::rank);
  }
  if (kind == RankKind::Both || kind == RankKind::PreviousTotal) {
    Rank(players, SortKey::PreviousTotal, &PlayerNode::previousPoints, &PlayerNode::previousRank);
  }
}
