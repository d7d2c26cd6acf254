#pragma once
// Loading a season at start-up: the working directories, the participant file, the
// season tables and dates, and the default participant. A failure that stops the load
// shows its message and ends the program; nothing is written.

#include "console/context.h"

void LoadSeason(Context& ctx);

// Shows an I/O error that no other message names and ends the program with code 2.
[[noreturn]] void EndWithIoError(Console& con, const std::string& file, const std::string& cause);
