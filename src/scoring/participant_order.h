#pragma once
// The orders of the participants. They work on the participants only (the nodes after
// the real results), which they rearrange in place; the real results stay first.

#include <vector>

#include "core/season.h"

// The sort keys. Each value is the letter that names the order, as in the names of the
// high-score files (TIP05P.ERG is ordered by Total).
enum class SortKey : char {
  Id = 'I',                // ascending
  Name = 'N',              // upper-cased surname, then first name, ascending
  Comment = 'K',           // ascending
  CountedMatchdays = 'S',  // descending, as all that follow
  Total = 'P',
  PreviousTotal = 'Q',
  MatchdayPoints = 'L',
  Average = 'D',           // the average text
};

// Sorts the participants stably by the key. A value that names no key leaves the list
// as it is. Name fills each participant's sortName.
void SortParticipants(PlayerList& players, SortKey key);

// The participants in the order SortParticipants would leave them, while the list
// itself stays as it is (Name still fills sortName).
std::vector<const PlayerNode*> OrderedParticipants(PlayerList& players, SortKey key);
