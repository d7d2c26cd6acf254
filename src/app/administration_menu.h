#pragma once
// The administration menu: blank tip plans, the participant list file, adding, changing
// and deleting participants, the date text files and the tip-import log.

#include "console/context.h"

// Runs until F10 or ESC. Each full draw scores and ranks the participants and puts them
// in ID order, so the list leaves the menu sorted by ID.
void AdministrationMenu(Context& ctx);
