#pragma once
// The places of the participants by their totals, as the high-score lists and the
// participant list show them.

#include "core/season.h"

// Places by points, equal points sharing a place: kind 1 fills rank (by totalPoints),
// kind 2 previousRank (by previousPoints), kind 0 both. The participants are left in
// the order of the last ranking done, ties in ID order.
void RankParticipants(PlayerList& players, int kind);
