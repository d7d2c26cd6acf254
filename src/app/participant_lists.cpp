/*
 * Moves participants between a text list and the season's player list. Import reads VDATA + SLIST
 * whole, optionally asks the operator, hands the text to ApplyParticipantLines and marks the
 * scores stale. Export formats the players with ParticipantLines and writes them to VDATA + SNEU.
 */
#include "app/participant_lists.h"

#include <string>

#include "console/context.h"
#include "console/keys.h"
#include "console/screen.h"
#include "core/participant_list_text.h"
#include "platform/small_files.h"
#include "text/text.h"

namespace {

// Reads key names until J or N; ESC counts as N, one-letter names in either case.
bool AnswerIsYes(Console& con) {
  for (;;) {
    const KeyName key = ReadKeyName(con);
    if (key == "ESC") return false;
    // Key names longer than one character other than ESC (F1, RET) are no answer and the loop
    // reads on.
    if (key.size() != 1) continue;
    const std::string letter = UpperCase(key);
    if (letter == "J") return true;
    if (letter == "N") return false;
  }
}

}  // namespace

void ImportParticipantList(Context& ctx, bool ask) {
  const std::string path = ctx.config.VDATA + ctx.config.SLIST;
  const auto text = ReadSmallFile(ctx.files, ctx.files.HostPath(path));
  // ReadSmallFile also yields nothing for a file over its size limit, so an oversized list takes
  // this same missing path.
  if (!text) {
    if (ask) ShowMessage(ctx.con, "Die Datei " + path + " konnte nicht gefunden werden");
    return;
  }
  bool take = true;
  if (ask) {
    WriteCentred(ctx.con, 10, "Soll die Datei " + path + " wirklich eingelesen werden?");
    ShowKeyHints(ctx.con, "<J> <N> <ESC>", HintAlignment::Right);
    take = AnswerIsYes(ctx.con);
  }
  // A refused import still falls through to MarkScoresStale; only a missing file returns before
  // it.
  if (take) ApplyParticipantLines(*text, ctx.season.players);
  MarkScoresStale(ctx.season);
}

void ExportParticipantList(Context& ctx) {
  const std::string path = ctx.config.VDATA + ctx.config.SNEU;
  // SAUSG is passed through to ParticipantLines and decides whether umlauts are written as they
  // are, for example "Weiß" or "Weiss".
  if (WriteDosPathSafely(ctx.files, path, ParticipantLines(ctx.season.players, ctx.config.SAUSG)) ==
      WriteResult::Ok) {
    WriteCentred(ctx.con, kMessageRow, "Datei erfolgreich geschrieben");
  } else {
    WriteCentred(ctx.con, kMessageRow, "Kann Datei nicht erstellen");
  }
  ShowKeyHints(ctx.con, "<Taste>", HintAlignment::Right);
  // The result stays on screen until any key.
  WaitForKey(ctx.con);
}
