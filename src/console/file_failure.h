#pragma once
// What a report or a blank plan does when its file cannot be created or written. A
// failure that would once have ended the program now shows its message with "<Taste>",
// waits for a key and abandons the rest of the action, which returns to its menu without
// a success message; a failure the run can pass over shows its message and goes on with
// the next file.

#include <string>

#include "console/console.h"
#include "console/screen.h"
#include "core/report_file.h"

enum class OnFailure { Abandon, Skip };

// How one file of a report ended; the caller stops its action on Abandoned.
enum class ReportOutcome { Written, Skipped, Abandoned };

struct FileFailure {
  std::string message;  // shown centred
  int row = kMessageRow;
  OnFailure then = OnFailure::Abandon;
};

// Shows the message of a file that cannot be created. Abandon: with "<Taste>" and a
// key, giving Abandoned; Skip: without waiting, giving Skipped.
ReportOutcome FileNotCreated(Console& con, const FileFailure& failure);

// Writes the rest of the report and closes it: Written, or, when a write failed,
// "E/A-Fehler: " + path + " kann nicht geschrieben werden" on row 12 with "<Taste>" and
// a key, then Abandoned or Skipped as `then` says. The failed file is removed.
ReportOutcome FinishReport(Console& con, ReportFile& file, OnFailure then);

// "E/A-Fehler: " + path + " kann nicht geschrieben werden": a file that was opened but
// could not be written.
std::string WriteFailedMessage(const std::string& path);
// "E/A-Fehler: " + path + " kann nicht gelesen werden": a file that was opened but could
// not be read to its end.
std::string ReadFailedMessage(const std::string& path);
