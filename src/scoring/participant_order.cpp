#include "scoring/participant_order.h"

#include <algorithm>
#include <functional>

#include "text/text.h"

namespace {

using Before = std::function<bool(const PlayerNode&, const PlayerNode&)>;

// True when a must stand before b for the key; nullptr for a letter that is no key.
Before OrderFor(char key) {
  switch (key) {
    case 'I':
      return [](const PlayerNode& a, const PlayerNode& b) { return a.id < b.id; };
    case 'N':
      return [](const PlayerNode& a, const PlayerNode& b) {
        if (a.sortName != b.sortName) return a.sortName < b.sortName;
        return a.firstName < b.firstName;
      };
    case 'K':
      return [](const PlayerNode& a, const PlayerNode& b) { return a.comment < b.comment; };
    case 'S':
      return [](const PlayerNode& a, const PlayerNode& b) {
        return a.countedMatchdays > b.countedMatchdays;
      };
    case 'P':
      return [](const PlayerNode& a, const PlayerNode& b) { return a.totalPoints > b.totalPoints; };
    case 'Q':
      return [](const PlayerNode& a, const PlayerNode& b) {
        return a.previousPoints > b.previousPoints;
      };
    case 'L':
      return [](const PlayerNode& a, const PlayerNode& b) {
        return a.matchdayPoints > b.matchdayPoints;
      };
    case 'D':
      return [](const PlayerNode& a, const PlayerNode& b) { return a.averageText > b.averageText; };
    default:
      return nullptr;
  }
}

}  // namespace

void SortParticipants(PlayerList& players, char key) {
  const Before before = OrderFor(key);
  if (!before || players.size() < 2) return;
  if (key == 'N') {
    for (auto node = players.begin() + 1; node != players.end(); ++node) {
      node->sortName = Cut(UpperCase(node->surname), kNameCapacity);
    }
  }
  std::stable_sort(players.begin() + 1, players.end(), before);
}
