#pragma once
// ENTER on the configuration screen: the nine settings written into KORVANT.CFG, with
// the progress and the outcome on the screen.

#include "console/context.h"

// Writes the nine settings into the program directory's KORVANT.CFG through KORVANT.TMP
// beside it, showing progress and the outcome. On failure the message names the step,
// KORVANT.CFG is left as it was, the settings stay in memory, and the result is false.
bool WriteConfiguration(Context& ctx);
