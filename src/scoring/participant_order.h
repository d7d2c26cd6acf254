#pragma once
// The orders of the participants. They work on the participants only (the nodes after
// the real results), which they rearrange in place; the real results stay first.

#include "core/season.h"

// Sorts the participants stably by a sort key letter:
//   "I" ID, "N" upper-cased surname then first name, "K" comment (ascending);
//   "S" counted matchdays, "P" total, "Q" previous total, "L" matchday points,
//   "D" average text (descending).
// Every other letter leaves the list as it is. "N" fills each participant's sortName.
void SortParticipants(PlayerList& players, char key);
