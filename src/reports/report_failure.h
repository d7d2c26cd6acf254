#pragma once
// The messages of the report files that cannot be created: their text, their row and
// whether the report goes on.

#include <string>

#include "console/file_failure.h"

// High-score files: row 10, abandon.
FileFailure HighScoreFileFailure();
// League tables: the bare file name, row 12, abandon.
FileFailure TableFileFailure(const std::string& name);
// Tip lists: the bare file name, row 12, skip.
FileFailure TipListFileFailure(const std::string& name);
// Database import files: directory and name, row 12, skip.
FileFailure DatabaseFileFailure(const std::string& path);
