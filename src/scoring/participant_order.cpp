#include "scoring/participant_order.h"

#include <algorithm>
#include <numeric>
#include <vector>

#include "text/text.h"

namespace {

using Before = bool (*)(const PlayerNode&, const PlayerNode&);

// True when a must stand before b for the key; nullptr for a value that is no key.
Before OrderFor(SortKey key) {
  switch (key) {
    case SortKey::Id:
      return [](const PlayerNode& a, const PlayerNode& b) { return a.id < b.id; };
    case SortKey::Name:
      return [](const PlayerNode& a, const PlayerNode& b) {
        if (a.sortName != b.sortName) return a.sortName < b.sortName;
        return a.firstName < b.firstName;
      };
    case SortKey::Comment:
      return [](const PlayerNode& a, const PlayerNode& b) { return a.comment < b.comment; };
    case SortKey::CountedMatchdays:
      return [](const PlayerNode& a, const PlayerNode& b) {
        return a.countedMatchdays > b.countedMatchdays;
      };
    case SortKey::Total:
      return [](const PlayerNode& a, const PlayerNode& b) { return a.totalPoints > b.totalPoints; };
    case SortKey::PreviousTotal:
      return [](const PlayerNode& a, const PlayerNode& b) {
        return a.previousPoints > b.previousPoints;
      };
    case SortKey::MatchdayPoints:
      return [](const PlayerNode& a, const PlayerNode& b) {
        return a.matchdayPoints > b.matchdayPoints;
      };
    case SortKey::Average:
      return [](const PlayerNode& a, const PlayerNode& b) { return a.averageText > b.averageText; };
  }
  return nullptr;
}

// Puts the node at from[i] at position i for every i, cycle by cycle, moving each node
// once.
void MoveInto(PlayerList& players, std::vector<std::size_t>& from) {
  for (std::size_t start = 0; start < players.size(); ++start) {
    if (from[start] == start) continue;
    PlayerNode held = std::move(players[start]);
    std::size_t at = start;
    while (from[at] != start) {
      const std::size_t next = from[at];
      players[at] = std::move(players[next]);
      from[at] = at;
      at = next;
    }
    players[at] = std::move(held);
    from[at] = at;
  }
}

// The positions in the list (0 for the real results, which stay first) in the order of
// the key.
std::vector<std::size_t> SortedPositions(PlayerList& players, SortKey key) {
  std::vector<std::size_t> from(players.size());
  std::iota(from.begin(), from.end(), std::size_t{0});
  const Before before = OrderFor(key);
  if (!before || players.size() < 2) return from;
  if (key == SortKey::Name) {
    for (auto node = players.begin() + 1; node != players.end(); ++node) {
      node->sortName = Cut(UpperCase(node->surname), kNameCapacity);
    }
  }
  std::stable_sort(from.begin() + 1, from.end(),
                   [&](std::size_t a, std::size_t b) { return before(players[a], players[b]); });
  return from;
}

}  // namespace

void SortParticipants(PlayerList& players, SortKey key) {
  // The positions are sorted, not the nodes, so that each node moves once at most
  // however often the sort compares it.
  std::vector<std::size_t> from = SortedPositions(players, key);
  MoveInto(players, from);
}

std::vector<const PlayerNode*> OrderedParticipants(PlayerList& players, SortKey key) {
  std::vector<const PlayerNode*> ordered;
  if (players.empty()) return ordered;
  ordered.reserve(players.size() - 1);
  const std::vector<std::size_t> from = SortedPositions(players, key);
  for (auto position = from.begin() + 1; position != from.end(); ++position) {
    ordered.push_back(&players[*position]);
  }
  return ordered;
}
