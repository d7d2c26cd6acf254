#pragma once
// The administration's F9: the tip-import log named by SLOGF is deleted from the season
// directory at once, without a question.

#include "console/context.h"

// Deletes VDATA + SLOGF and says so; a file that is not there, or that cannot be
// deleted, is reported instead. The message waits for any key but F3.
void DeleteLogFile(Context& ctx);
