#pragma once
// The tip mail: shows and steps the matchday for which a participant's tips are mailed,
// and writes them as a tip file (NNN-STmm.TXT in VDBSE) and as a message for the XP
// mail program (NNN-STmm.MSG in VXP, which XP sends on its own).

#include "console/context.h"
#include "core/season.h"

enum class TipMailMode {
  Show,       // the matchday at column 69 of row 18, "##" for none
  Next,       // the next matchday that counts for the record, 0 after the last; shown
  Previous,   // the previous one, from 0 the last; shown
  TipFile,    // writes the tip file
  XpMessage,  // writes the XP message (callers ask XpOutputConfigured first)
};

enum class TipMailOutcome {
  Done,
  // No matchday chosen, or it does not count for the record: nothing written.
  NotDue,
  // The XP message could not be written; that was reported and the caller goes on.
  Skipped,
  // The tip file could not be written; that was reported with "<Taste>", and the caller
  // abandons the rest of its action.
  Abandoned,
};

// `matchday` is 0 for none; Next and Previous change it. `id` is the participant of the
// calling screen: for 0 (the real results) Show shows nothing. The files are named by
// the record's ID. With SINFO on, each written file is reported on row 12 or 14.
TipMailOutcome TipMail(Context& ctx, const PlayerNode& record, int& matchday, TipMailMode mode,
                       int id);

// XP messages are written only while VXP is longer than one character.
bool XpOutputConfigured(const Config& config);

// The tip file, then the XP message when XpOutputConfigured: what saving a participant
// writes. Abandoned as soon as the tip file fails; Skipped when only the XP message did.
TipMailOutcome WriteTipMailFiles(Context& ctx, const PlayerNode& record, int matchday);
