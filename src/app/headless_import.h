#pragma once
// `korvant import`: the tip import of F4 without the screen, on the season of the
// program directory, with the same rules, log lines and stored tips. Each FEHLER line is
// printed with its line of the tip file and the rule it stands for, then the four
// counters; when any tip was stored the season is saved as F10 saves it.

#include <string>

#include "app/headless_season.h"

// Returns 0; every failure (the tip file missing, the season open in another korvant,
// the log or the save failing) ends the program through EndProgram, code 1 unless
// loading ends it with another.
int ImportWithoutScreen(const HeadlessEnvironment& environment,
                        const std::string& programDirectory);
