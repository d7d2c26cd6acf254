#pragma once
// The main menu: one function key for each part of the program, until F10.

#include "console/context.h"

// Runs until the operator presses F10.
void MainMenu(Context& ctx);
