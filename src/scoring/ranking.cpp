/*
 * Gives each participant a place from one total: a position order is sorted by ID and then by that
 * total, and each entry after the first takes its position, or the place of the entry before it on
 * equal points. The list overload ranks the current order and then arranges the list by it.
 */
#include "scoring/ranking.h"

namespace {

// Ranks the participants by one total after putting them in its order (ties by ID).
void Rank(PlayerList& players, ListOrder& order, SortKey key, std::uint16_t PlayerNode::*points,
          std::uint16_t PlayerNode::*place) {
  SortOrder(players, order, SortKey::Id);
  SortOrder(players, order, key);
  for (std::size_t i = 1; i < order.size(); ++i) {
    PlayerNode& node = players[order[i]];
    const PlayerNode& before = players[order[i - 1]];
    // Position 1 never ties, so it always gets place 1; points 50, 40, 40, 30 give places 1, 2, 2,
    // 4.
    const bool tied = i > 1 && node.*points == before.*points;
    node.*place = tied ? before.*place : static_cast<std::uint16_t>(i);
  }
}

}  // namespace

void RankParticipants(PlayerList& players, RankKind kind) {
  ListOrder order = CurrentOrder(players);
  RankParticipants(players, order, kind);
  ArrangeParticipants(players, std::move(order));
}

void RankParticipants(PlayerList& players, ListOrder& order, RankKind kind) {
  if (kind == RankKind::Both || kind == RankKind::Total) {
    Rank(players, order, SortKey::Total, &PlayerNode::totalPoints, &PlayerNode::rank);
  }
  if (kind == RankKind::Both || kind == RankKind::PreviousTotal) {
    Rank(players, order, SortKey::PreviousTotal, &PlayerNode::previousPoints,
         &PlayerNode::previousRank);
  }
}
