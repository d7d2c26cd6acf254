#pragma once
// "F9 ==> Konfiguration": the operator changes the default participant, the point
// values, two switches, the tip file and the XP directory.

#include "app/context.h"

// Works on copies of the nine settings. ESC drops them; F10 puts them into effect for
// the rest of the run; ENTER also writes them into KORVANT.CFG. Either way the scores
// are computed afresh at the next scoring run.
void ConfigurationScreen(Context& ctx);
