#pragma once
// The score of one game typed in the entry grid: one key for the home goals, one for the
// away goals, "#" for no score. A score is always complete or empty.

#include "console/console.h"
#include "core/season.h"

// Columns 60..66 of the row: the home goals ending in column 61, " : ", the away goals
// from column 65; "# : #" from column 61 for a game without score. Normal colours.
void ShowScore(Console& con, ScorePair score, int row);

// Reads the score of the game into the working copy, shown in the row. ESC on the home
// goals keeps the game as it was; ESC on the away goals keeps the new home goals with
// the old away goals, or leaves no score when there were none.
void EditScore(Console& con, PlayerNode& workingCopy, int game, int row);
