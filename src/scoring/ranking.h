#pragma once
// The places of the participants by their totals, as the high-score lists and the
// participant list show them.

#include "core/season.h"
#include "scoring/participant_order.h"

// Which places a ranking fills: rank by totalPoints, previousRank by previousPoints, or
// both.
enum class RankKind { Both = 0, Total = 1, PreviousTotal = 2 };

// Places by points, equal points sharing a place. The participants are left in the
// order of the last ranking done, ties in ID order; a kind outside the three ranks
// nothing.
void RankParticipants(PlayerList& players, RankKind kind);
// The same on the list as the order arranges it: the nodes stay where they are, and the
// order is left as the ranking would leave the list.
void RankParticipants(PlayerList& players, ListOrder& order, RankKind kind);
