#pragma once
// "Datenanzeige": the menu of the written files by kind (high scores, tables,
// statistics, the import log, any file by name), and the short manual.

#include "console/context.h"

// The display menu; returns on F10 or ESC.
void DisplayMenu(Context& ctx);

// One kind of the display menu, 1..5: a sub-menu for the first three, the import log,
// and a file named by hand.
void DisplaySubMenu(Context& ctx, int kind);

// The short manual KORVHELP.TXT of the season directory in the viewer.
void ShowHelpFile(Context& ctx);
