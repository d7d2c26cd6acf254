#pragma once
// "Datenanzeige": the menu of the written files by kind (high scores, tables,
// statistics, the import log, any file by name), and the short manual.

#include "console/context.h"

// The display menu; returns on F10 or ESC.
void DisplayMenu(Context& ctx);

// The kinds of the display menu, chosen with F1 to F5 in this order.
enum class DisplayKind { HighScores, Tables, Statistics, ImportLog, FileByName };

// One kind of the display menu: a sub-menu for the first three, the import log, and a
// file named by hand.
void DisplaySubMenu(Context& ctx, DisplayKind kind);

// The short manual KORVHELP.TXT of the season directory in the viewer.
void ShowHelpFile(Context& ctx);
