#include "scoring/participant_order.h"

#include <algorithm>
#include <functional>

#include "text/text.h"

namespace {

using Before = std::function<bool(const PlayerNode&, const PlayerNode&)>;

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

}  // namespace

void SortParticipants(PlayerList& players, SortKey key) {
  const Before before = OrderFor(key);
  if (!before || players.size() < 2) return;
  if (key == SortKey::Name) {
    for (auto node = players.begin() + 1; node != players.end(); ++node) {
      node->sortName = Cut(UpperCase(node->surname), kNameCapacity);
    }
  }
  std::stable_sort(players.begin() + 1, players.end(), before);
}
