#pragma once
// The participant list behind "F1 ==> Mitspieler/Highscores": the operator picks an
// order and sees every participant with place, names, matchdays, points and average.

#include "console/context.h"

// Scores and ranks the participants, then shows the order menu and the list until F10.
// The participants stay in the order shown last; without participants it returns at once.
void ShowParticipants(Context& ctx);
