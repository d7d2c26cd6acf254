#pragma once
// Loading a season at start-up: the working directories, the participant file, the
// season tables and dates, and the default participant. A failure that stops the load
// shows its message and ends the program; nothing is written.

#include "console/context.h"

void LoadSeason(Context& ctx);

// Takes the season's lock in its data directory unless this program holds it already.
// While another program has the season open, the operator is told so and the program
// ends with code 1 before it writes anything.
void HoldSeason(Context& ctx);

// Shows an I/O error that no other message names and ends the program with code 2;
// stderr also gets the host path of the file, when given.
[[noreturn]] void EndWithIoError(Console& con, const std::string& file, const std::string& cause,
                                 const std::string& hostPath = {});
