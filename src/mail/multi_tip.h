#pragma once
// The multi-tip file (SMULT in the season directory): the participants for whom the main
// menu's tip mail command writes mails.

#include <set>

#include "core/config.h"
#include "platform/files.h"

// The IDs 1..255 named in the line that begins with "TIPPER:" (any letter case), or in
// the last line when no line does: every run of digits is one number; 0 and numbers
// above 255 are left out. Without the file (or with one too large to be such a list),
// STPID alone when it is not 0.
std::set<int> ReadMultiTipIds(FileSystem& files, const Config& config);
