/*
 * Shows, steps and writes the matchday for which a participant's tips are mailed. TipMail first
 * checks whether the incoming matchday is due, meaning it is nonzero and counts for the record. It
 * then either moves the matchday with NextCounting or PreviousCounting and redraws it, or writes
 * one file. WriteTipFile and WriteXpMessage each build their lines, hand them to WriteLines and
 * report the result on the console. WriteTipMailFiles chains the two writers.
 */
#include "scoring/tip_mail.h"

#include <vector>

#include "console/frame.h"
#include "console/screen.h"
#include "core/file_names.h"
#include "core/report_file.h"
#include "core/tip_block.h"
#include "text/text.h"
#include "platform/cp437.h"
#include "scoring/scoring_queries.h"
#include "text/report_text.h"

namespace {

void ShowMatchday(Console& con, int matchday) {
  UseHighlightColours(con);
  // Two cells starting at column 69. Matchday 0 means none and shows "##"; any other value is
  // zero-padded, for example 5 becomes "05".
  WriteAt(con, 69, 18, matchday == 0 ? "##" : ZeroPadded(matchday, 2));
  // The normal colours are restored so that later console output is not drawn highlighted.
  UseNormalColours(con);
}

int NextCounting(const Config& config, const PlayerNode& record, int matchday) {
  // The scan starts after the given matchday, so from 0 it starts at 1. If only 3 and 7 count,
  // Next from 3 gives 7, and from 7 it gives 0, meaning none.
  for (int md = matchday + 1; md <= kMatchdays; ++md) {
    if (MatchdayCounts(config, record, md)) return md;
  }
  return 0;
}

int PreviousCounting(const Config& config, const PlayerNode& record, int matchday) {
  // Stepping back from none starts at the record's last counted matchday, so Previous from 0
  // reaches the end of the season.
  if (matchday == 0) return LastCountedMatchday(config, record);
  // The scan runs down to 1. Stepping back from the first counting matchday therefore yields 0.
  for (int md = matchday - 1; md >= 1; --md) {
    if (MatchdayCounts(config, record, md)) return md;
  }
  return 0;
}

// Writes the lines; false when the file could not be created or written.
bool WriteLines(Context& ctx, const std::string& path, const std::vector<std::string>& lines) {
  ReportFile file(ctx.files, path, kShortStringCapacity);
  for (const std::string& line : lines) file.Line(line);
  // Success is read from Finish alone, after every line has been handed over.
  return file.Finish();
}

std::string WrittenText(const char* what, const PlayerNode& record, int matchday) {
  // For example, record 7 and matchday 3 give "... 03 von Spieler 007 wurde geschrieben".
  return Cp437(what) + ZeroPadded(matchday, 2) + " von Spieler " + ZeroPadded(record.id, 3) +
         " wurde geschrieben";
}

TipMailOutcome WriteTipFile(Context& ctx, const PlayerNode& record, int matchday) {
  // The name comes from the record's ID and the matchday, for example 007-ST03.TXT. The tests show
  // the configured directory gaining a trailing backslash through this call.
  const std::string path =
      ReportPath(ctx.config.VDBSE, TipFileName(record.id, matchday));
  if (!WriteLines(ctx, path, TipBlockLines(ctx.config, ctx.season, record, matchday))) {
    // The message waits for a key before Abandoned tells the caller to give up its action.
    ShowMessage(ctx.con, "Kann Datei " + path + " nicht schreiben!");
    return TipMailOutcome::Abandoned;
  }
  if (ctx.config.SINFO) {
    WriteCentred(ctx.con, kMessageRow, WrittenText("Tip-Datei für Spieltag ", record, matchday));
  }
  return TipMailOutcome::Done;
}

TipMailOutcome WriteXpMessage(Context& ctx, const PlayerNode& record, int matchday) {
  const std::string path = ReportPath(ctx.config.VXP, XpMessageFileName(record.id, matchday));
  if (!WriteLines(ctx, path, XpMessageLines(ctx.config, ctx.season, record, matchday))) {
    // The frame is redrawn first, so the two error lines appear on an otherwise empty screen
    // before the key wait.
    DrawFrame(ctx.con);
    WriteCentred(ctx.con, kMessageRow, "Kann Datei " + path + " nicht erstellen!");
    ShowMessage(ctx.con, Cp437("Automatische Ausgabe für XP nicht möglich!"), 14);
    return TipMailOutcome::Skipped;
  }
  if (ctx.config.SINFO) {
    // Row 14 keeps this report apart from the tip-file report on kMessageRow.
    WriteCentred(ctx.con, 14, WrittenText("XP-Ausgabe-Datei für Spieltag ", record, matchday));
  }
  return TipMailOutcome::Done;
}

}  // namespace

TipMailOutcome TipMail(Context& ctx, const PlayerNode& record, int& matchday, TipMailMode mode,
                       int id) {
  // Due is taken from the incoming value, before Next or Previous can change it. Matchday 0 is
  // never due.
  const bool due = matchday != 0 && MatchdayCounts(ctx.config, record, matchday);
  switch (mode) {
    case TipMailMode::Next:
      matchday = NextCounting(ctx.config, record, matchday);
      break;
    case TipMailMode::Previous:
      matchday = PreviousCounting(ctx.config, record, matchday);
      break;
    case TipMailMode::TipFile:
      return due ? WriteTipFile(ctx, record, matchday) : TipMailOutcome::NotDue;
    case TipMailMode::XpMessage:
      return due ? WriteXpMessage(ctx, record, matchday) : TipMailOutcome::NotDue;
    case TipMailMode::Show:
      break;
  }
  // Next and Previous still change `matchday` when id is 0; only the drawing is left out.
  if (id != 0) ShowMatchday(ctx.con, matchday);
  return TipMailOutcome::Done;
}

// Both an empty setting and a single character, such as "X", turn XP output off.
bool XpOutputConfigured(const Config& config) { return config.VXP.size() > 1; }

TipMailOutcome WriteTipMailFiles(Context& ctx, const PlayerNode& record, int matchday) {
  TipMailOutcome outcome = TipMail(ctx, record, matchday, TipMailMode::TipFile, record.id);
  // A failed tip file stops everything; without a configured XP directory, the tip-file outcome
  // stands.
  if (outcome == TipMailOutcome::Abandoned || !XpOutputConfigured(ctx.config)) return outcome;
  const TipMailOutcome xp = TipMail(ctx, record, matchday, TipMailMode::XpMessage, record.id);
  // Skipped from the XP message wins. Otherwise the tip file's outcome is returned, which may be
  // NotDue, and the XP call is then NotDue as well.
  return xp == TipMailOutcome::Skipped ? xp : outcome;
}
