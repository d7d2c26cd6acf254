#pragma once
// "F4 ==> Tips aus Datei einlesen": reads the tip file (SFILE; a value without a
// backslash names a file in the season directory) into the participants' tips, with
// counters on the screen and a record of the run appended to LOGFILE.TXT in the season
// directory. The season is written at the end of the program as always. Replies saved
// by a mail program are read as their text was written (MailLineDecoder); the line
// counter counts the lines so read.

#include <string>

#include "console/context.h"
#include "mail/tip_reader.h"

// Sets scoresStale when any score was stored. When the log cannot be opened or written,
// that is shown with "<Taste>" and nothing of the run is kept in the season.
void ImportTips(Context& ctx);

enum class TipImportEnd {
  // The tip file was read into the season.
  Read,
  // The list holds no record: nothing was read, not even the log was touched.
  NoRecords,
  // The tip file is not there: the log says so, nothing was read.
  TipFileMissing,
  // The log or the tip file failed: shown with "<Taste>", the season keeps nothing.
  Abandoned,
};

struct TipImportRun {
  TipImportEnd end = TipImportEnd::Read;
  TipReadCounts counts;
  bool tipsStored = false;
  // TipFileMissing: the log line that says so, and where the file was looked for.
  std::string message;
  std::string hostPath;
};

// The run of ImportTips up to its closing "<Taste>", which is left to the caller: a run
// without the screen learns how it went, and the sink hears of every FEHLER line.
TipImportRun RunTipImport(Context& ctx, const TipFailureSink& onFailure = {});
