#pragma once
// The output menu behind "F5 ==> Datenausgabe": the report writers on F1 to F9, a
// participant (or all), a matchday (or all) and the report period of the league tables.

#include "console/context.h"

// Scores the season, then offers the writers until F10 or ESC. The participants are
// left in ID order; without any record it returns at once.
void OutputMenu(Context& ctx);
