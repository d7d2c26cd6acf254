#pragma once
// The orders of the participants. They work on the participants only (the nodes after
// the real results), which they rearrange in place; the real results stay first.

#include <cstddef>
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

// An order of the list as the positions of its nodes, the real results (position 0)
// first. The routines below rearrange positions instead of nodes, so that a caller that
// sorts and ranks many times moves the nodes once, when it arranges the list at the end.
using ListOrder = std::vector<std::size_t>;

// The list as it stands: positions 0, 1, 2, ...
ListOrder CurrentOrder(const PlayerList& players);

// Sorts the participants' positions as SortParticipants would sort the list arranged in
// that order (Name fills sortName); a value that names no key leaves the order as it is.
void SortOrder(PlayerList& players, ListOrder& order, SortKey key);

// Rearranges the list into the order: position i receives the node that stood at
// order[i].
void ArrangeParticipants(PlayerList& players, ListOrder order);
