/*
 * Checks the places the ranking gives and the order it leaves: shared places on equal points, each
 * kind filling only its own field, the order overload matching the list overload, and lists with
 * one participant, none or only the results node.
 */
#include "scoring/ranking.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/season_builder.h"

namespace {

// Participants with IDs 1..n whose totals (and previous totals) are given by ID.
Season WithTotals(const std::vector<int>& totals, const std::vector<int>& previous = {}) {
  // Node 0 holds the results, so total i goes to node i + 1; previous totals are written only when
  // given.
  Season season = SeasonWith(static_cast<int>(totals.size()));
  for (std::size_t i = 0; i < totals.size(); ++i) {
    season.players[i + 1].totalPoints = static_cast<std::uint16_t>(totals[i]);
    if (!previous.empty()) {
      season.players[i + 1].previousPoints = static_cast<std::uint16_t>(previous[i]);
    }
  }
  return season;
}

// Field values in ID order (ID 1 first).
std::vector<int> ById(const PlayerList& players, std::uint16_t PlayerNode::*field) {
  // One slot per node after node 0, indexed by ID - 1, so values read back in ID order whatever
  // the list order; the IDs must be 1..n.
  std::vector<int> values(players.size() - 1);
  for (std::size_t i = 1; i < players.size(); ++i) values[players[i].id - 1] = players[i].*field;
  return values;
}

TEST(RankParticipants, EqualTotalsShareAPlace) {
  Season season = WithTotals({40, 30, 50, 40});
  std::swap(season.players[1], season.players[4]);  // not in ID order to begin with
  // ID 3 (50) takes place 1, IDs 1 and 4 (40) share place 2 with ID 1 listed first, and ID 2 (30)
  // takes place 4, its position in the order.
  RankParticipants(season.players, RankKind::Total);
  EXPECT_EQ(ById(season.players, &PlayerNode::rank), (std::vector<int>{2, 4, 1, 2}));
  EXPECT_EQ(IdsInOrder(season.players), (std::vector<int>{0, 3, 1, 4, 2}));
  EXPECT_EQ(ById(season.players, &PlayerNode::previousRank), (std::vector<int>{0, 0, 0, 0}));
}

TEST(RankParticipants, AllZeroGivesEveryoneFirstPlace) {
  Season season = WithTotals({0, 0, 0});
  RankParticipants(season.players, RankKind::Total);
  EXPECT_EQ(ById(season.players, &PlayerNode::rank), (std::vector<int>{1, 1, 1}));
}

TEST(RankParticipants, PreviousTotalFillsThePreviousPlacesOnly) {
  Season season = WithTotals({10, 20, 30}, {5, 5, 1});
  RankParticipants(season.players, RankKind::PreviousTotal);
  // Previous totals 5, 5, 1: IDs 1 and 2 share place 1, and ID 3 takes place 3, not 2.
  EXPECT_EQ(ById(season.players, &PlayerNode::previousRank), (std::vector<int>{1, 1, 3}));
  EXPECT_EQ(ById(season.players, &PlayerNode::rank), (std::vector<int>{0, 0, 0}));
}

TEST(RankParticipants, BothFillsBothAndLeavesThePreviousOrder) {
  Season season = WithTotals({10, 20, 30, 20}, {9, 1, 9, 4});
  RankParticipants(season.players, RankKind::Both);
  EXPECT_EQ(ById(season.players, &PlayerNode::rank), (std::vector<int>{4, 2, 1, 2}));
  EXPECT_EQ(ById(season.players, &PlayerNode::previousRank), (std::vector<int>{1, 4, 1, 3}));
  // Previous totals 9, 1, 9, 4 rank IDs 1 and 3, then 4, then 2; that ranking runs last, so its
  // order is the one left.
  EXPECT_EQ(IdsInOrder(season.players), (std::vector<int>{0, 1, 3, 4, 2}));
}

// Ranking an order gives the places and the order that ranking the list gives, and
// leaves the nodes where they are; IDs 2 and 4 share an ID, whose ties follow the totals.
TEST(RankParticipants, InAnOrderAsOnTheArrangedList) {
  for (const RankKind kind : {RankKind::Both, RankKind::Total, RankKind::PreviousTotal}) {
    Season season = WithTotals({10, 20, 30, 20, 5}, {9, 1, 9, 4, 9});
    // Node 4 now carries ID 2 and the same total 20 as node 2, so neither sort key tells them
    // apart; both overloads must still agree.
    season.players[4].id = 2;
    std::swap(season.players[1], season.players[5]);
    const std::vector<int> listed = IdsInOrder(season.players);
    Season arranged = season;
    RankParticipants(arranged.players, kind);
    ListOrder order = CurrentOrder(season.players);
    RankParticipants(season.players, order, kind);
    EXPECT_EQ(IdsInOrder(season.players), listed);
    std::vector<const PlayerNode*> inOrder;
    // The order's positions, looked up in the unmoved list, must name the same nodes as the
    // arranged copy.
    for (const std::size_t position : order) inOrder.push_back(&season.players[position]);
    ASSERT_EQ(inOrder.size(), arranged.players.size());
    for (std::size_t i = 0; i < inOrder.size(); ++i) {
      EXPECT_EQ(inOrder[i]->totalPoints, arranged.players[i].totalPoints) << i;
      EXPECT_EQ(inOrder[i]->previousPoints, arranged.players[i].previousPoints) << i;
      EXPECT_EQ(inOrder[i]->rank, arranged.players[i].rank) << i;
      EXPECT_EQ(inOrder[i]->previousRank, arranged.players[i].previousRank) << i;
    }
  }
}

TEST(RankParticipants, SmallListsAndUnknownKinds) {
  Season one = WithTotals({7});
  RankParticipants(one.players, RankKind::Both);
  EXPECT_EQ(one.players[1].rank, 1);
  EXPECT_EQ(one.players[1].previousRank, 1);
  // Node 0 holds the results and is never ranked.
  EXPECT_EQ(one.players[0].rank, 0);
  Season other = WithTotals({7, 9});
  // 3 matches none of the three kinds, so no place is written.
  RankParticipants(other.players, static_cast<RankKind>(3));
  EXPECT_EQ(ById(other.players, &PlayerNode::rank), (std::vector<int>{0, 0}));
  PlayerList empty;
  RankParticipants(empty, RankKind::Both);
  EXPECT_TRUE(empty.empty());
  Season resultsOnly = SeasonWith(0);
  RankParticipants(resultsOnly.players, RankKind::Both);
  EXPECT_EQ(resultsOnly.players[0].rank, 0);
}

}  // namespace
