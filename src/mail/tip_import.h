#pragma once
// "F4 ==> Tips aus Datei einlesen": reads the tip file (SFILE; a value without a
// backslash names a file in the season directory) into the participants' tips, with
// counters on the screen and a record of the run appended to LOGFILE.TXT in the season
// directory. The season is written at the end of the program as always. Replies saved
// by a mail program are read as their text was written (MailLineDecoder); the line
// counter counts the lines so read.

#include "console/context.h"

// Sets scoresStale when any score was stored. When the log cannot be opened or written,
// that is shown with "<Taste>" and nothing of the run is kept in the season.
void ImportTips(Context& ctx);
