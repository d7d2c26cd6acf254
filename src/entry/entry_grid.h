#pragma once
// The entry grid: the real results (ID 0) and the participants' tips typed matchday by
// matchday, with the game dates and the matchday whose tip mail is written when a
// participant is saved.

#include "console/context.h"

// Runs the grid on the record with the ID (the real results for 0, and for an ID that no
// node has) until F10, RET or ESC. Edits go into a working copy of the record, written
// back on F10, RET, a switch to another participant, a date change and the choice of a
// tip-mail matchday; ESC drops the edits since the last save. Returns at once for a
// season without records.
void EntryGrid(Context& ctx, int id);

// The main menu's F2: the real results.
void EnterResults(Context& ctx);
// The main menu's F3: the tips of the default participant STPID.
void EnterTips(Context& ctx);
