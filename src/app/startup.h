#pragma once
// A whole run on a season: configuration, colours, the new-season check, greetings,
// loading, the main menu, and saving at F10.

#include <functional>

#include "app/program_arguments.h"
#include "console/console.h"
#include "core/config.h"
#include "platform/clock.h"
#include "platform/files.h"

// Receives the handler that SIGHUP and SIGTERM must run once the main menu is up; the
// handler saves the season without drawing and ends with 128 + the signal's number.
using TerminationHandlerSink = std::function<void(std::function<void(int)>)>;

// Reads KORVANT.CFG of the program directory, from which every relative directory of
// the season is taken from now on. A configuration that cannot be read is shown with
// "<Taste>" and ends the program with code 1.
Config ReadConfiguration(Console& con, FileSystem& files, const std::string& programDirectory);

// Returns the exit code of a normal end; failures end through EndProgram.
int RunKorvant(Console& con, FileSystem& files, Clock& clock, const ProgramArguments& arguments,
               const TerminationHandlerSink& deferTermination);
