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

}  // namespace

void SortParticipants(PlayerList& players, SortKey key) {
  const Before before = OrderFor(key);
  if (!before || players.size() < 2) return;
  if (key == SortKey::Name) {
    for (auto node = players.begin() + 1; node != players.end(); ++node) {
      node->sortName = Cut(UpperCase(node->surname), kNameCapacity);
    }
  }
  // The positions are sorted, not the nodes, so that each node moves once at most
  // however often the sort compares it.
  std::vector<std::size_t> from(players.size());
  std::iota(from.begin(), from.end(), std::size_t{0});
  std::stable_sort(from.begin() + 1, from.end(),
                   [&](std::size_t a, std::size_t b) { return before(players[a], players[b]); });
  MoveInto(players, from);
}
