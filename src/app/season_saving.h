#pragma once
// Saving the season: the participant file and, when the season has game dates, the game
// dates, each written safely (temporary file, flush, rename). On failure the old file
// stays untouched and, when interactive, the message is shown with "<Taste>".

#include "console/context.h"

// Interactive: "Speichere Daten" in the hint row, a failure shown with "<Taste>".
// Silent: nothing on the screen, as when a signal ends the program.
enum class SaveMode { Interactive, Silent };

// Returns false (and the first failure's message in `failure`) when a file could not be
// written.
bool SaveSeason(Context& ctx, SaveMode mode, std::string* failure = nullptr);
