#include "scoring/participant_order.h"

#include <algorithm>
#include <numeric>
#include <vector>

#include "text/text.h"

namespace {

// Sorts the positions after the real results stably; `before` tells whether node a must
// stand before node b. A template, so that each key's comparison is compiled inline.
// An order that is sorted already stays as it is, found in one pass: a ranking sorts
// by ID an order that often is in ID order.
template <typename Before>
void SortPositions(const PlayerList& players, ListOrder& order, Before before) {
  const auto positionBefore = [&](std::size_t a, std::size_t b) {
    return before(players[a], players[b]);
  };
  if (std::is_sorted(order.begin() + 1, order.end(), positionBefore)) return;
  std::stable_sort(order.begin() + 1, order.end(), positionBefore);
}

// Descending by a number field of the node.
template <auto field>
void SortDescending(const PlayerList& players, ListOrder& order) {
  SortPositions(players, order,
                [](const PlayerNode& a, const PlayerNode& b) { return a.*field > b.*field; });
}

}  // namespace

ListOrder CurrentOrder(const PlayerList& players) {
  ListOrder order(players.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  return order;
}

void SortOrder(PlayerList& players, ListOrder& order, SortKey key) {
  if (order.size() < 2) return;
  switch (key) {
    case SortKey::Id:
      return SortPositions(players, order,
                           [](const PlayerNode& a, const PlayerNode& b) { return a.id < b.id; });
    case SortKey::Name:
      for (auto node = players.begin() + 1; node != players.end(); ++node) {
        node->sortName = Cut(UpperCase(node->surname), kNameCapacity);
      }
      return SortPositions(players, order, [](const PlayerNode& a, const PlayerNode& b) {
        if (a.sortName != b.sortName) return a.sortName < b.sortName;
        return a.firstName < b.firstName;
      });
    case SortKey::Comment:
      return SortPositions(players, order, [](const PlayerNode& a, const PlayerNode& b) {
        return a.comment < b.comment;
      });
    case SortKey::CountedMatchdays:
      return SortDescending<&PlayerNode::countedMatchdays>(players, order);
    case SortKey::Total:
      return SortDescending<&PlayerNode::totalPoints>(players, order);
    case SortKey::PreviousTotal:
      return SortDescending<&PlayerNode::previousPoints>(players, order);
    case SortKey::MatchdayPoints:
      return SortDescending<&PlayerNode::matchdayPoints>(players, order);
    case SortKey::Average:
      return SortPositions(players, order, [](const PlayerNode& a, const PlayerNode& b) {
        return a.averageText > b.averageText;
      });
  }
}

void ArrangeParticipants(PlayerList& players, ListOrder order) {
  // Cycle by cycle, so that each node moves once however often a sort compared it.
  for (std::size_t start = 0; start < players.size(); ++start) {
    if (order[start] == start) continue;
    PlayerNode held = std::move(players[start]);
    std::size_t at = start;
    while (order[at] != start) {
      const std::size_t next = order[at];
      players[at] = std::move(players[next]);
      order[at] = at;
      at = next;
    }
    players[at] = std::move(held);
    order[at] = at;
  }
}

void SortParticipants(PlayerList& players, SortKey key) {
  ListOrder order = CurrentOrder(players);
  SortOrder(players, order, key);
  ArrangeParticipants(players, std::move(order));
}
