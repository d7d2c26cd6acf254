#pragma once
// "F9 ==> Konfiguration": the operator changes the default participant, the point
// values, two switches, the tip file and the XP directory.

#include "console/context.h"

// Works on copies of the nine settings. ESC drops them; F10 puts them into effect for
// the rest of the run and marks the scores stale, so new point values count at the next
// scoring run; ENTER does the same and also writes them into KORVANT.CFG. A failed write
// is shown and the settings stay in effect.
void ConfigurationScreen(Context& ctx);
