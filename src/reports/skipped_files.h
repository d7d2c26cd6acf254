#pragma once
// The files a run of the tip lists or the database files passed over. Each one's message
// shows while the run goes on with the next file; a run that passed over any file ends
// with the last such message and "<Taste>" instead of reporting success.

#include <string>

#include "console/console.h"
#include "console/file_failure.h"

class SkippedFiles {
 public:
  // Shows the message of a file that could not be created or written, without waiting.
  void Skip(Console& con, const FileFailure& failure);

  // Skipped, after the last message was shown again with "<Taste>" and a key (its row
  // cleared afterwards), when any file was passed over; Written otherwise.
  ReportOutcome EndRun(Console& con) const;

 private:
  FileFailure last_;
  bool any_ = false;
};
