#pragma once
// The status lines shown while reports are written: centred in the work area, written
// over what the row holds (a run does not clear the row between two texts), and cleared
// with ClearRow when the run ends.

#include <string>

#include "console/console.h"

struct StatusLine {
  int row;
  std::string text;
};

void ShowStatus(Console& con, const StatusLine& status);

// Row 12; the order name follows on row 14.
StatusLine HighScoreStatus(int matchday);
StatusLine SimpleTableStatus(int id);
StatusLine DetailedTableStatus(int id);
// Row 10, once for a whole run of tip lists.
StatusLine TipListRunStatus();
StatusLine ParticipantTipsStatus(int id);
StatusLine MatchdayTipsStatus(int matchday);
StatusLine DatabaseStatus(int id);
