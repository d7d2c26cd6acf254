/*
 * Runs the output menu as a key loop. It keeps three choices: a participant, a matchday, and the
 * record whose counting matchdays the matchday ring follows. ChangeChoice moves these choices on
 * the arrow keys and edits the report period on F11 and F12, while RunWriter passes participant
 * and matchday to RunReportKey for the writer keys. Every pass ends with a Redraw level that sets
 * how much the next pass repaints: the menu texts and values, only the values, or nothing. After a
 * writer succeeds, the success message comes first.
 */
#include "reports/output_menu.h"

#include <algorithm>
#include <string_view>

#include "console/file_failure.h"
#include "console/keys.h"
#include "console/screen.h"
#include "core/season_years.h"
#include "platform/cp437.h"
#include "reports/period_entry.h"
#include "reports/report_actions.h"
#include "text/report_text.h"

namespace {

struct Placed {
  int column;
  int row;
  std::string_view text;
};

// Column and row of every fixed text; the texts pass through Cp437 when drawn, so the umlauts take
// one cell each.
constexpr Placed kMenuTexts[] = {
    {20, 5, "F1 ==> Tips schreiben (Spieler)"},
    {20, 6, "F2 ==> Tips schreiben (Spieltage)"},
    {20, 7, "F3 ==> Tabellen schreiben (einfach)"},
    {20, 8, "F4 ==> Tabellen schreiben (ausführlich)"},
    {20, 9, "F5 ==> Highscore schreiben"},
    {20, 11, "F6 ==> Statistik Tipabgabe"},
    {20, 12, "F7 ==> Statistik Tips"},
    {20, 14, "F8 ==> Datenbankimportdateien schreiben"},
    {20, 15, "F9 ==> Alle Daten schreiben (F1-F7)"},
    {19, 21, "F10 ==> Hauptmenü"},
    {12, 18, "Spieler :       [LEFT/RIGHT]"},
    {12, 19, "Spieltag:       [UP/DOWN]"},
    {49, 18, "vom           [F11]"},
    {49, 19, "bis           [F12]"},
};

constexpr std::string_view kMenuHints =
    "<UP> <DOWN> <LEFT> <RIGHT> <F1..F9> <F11> <F12> <ESC> <F10>";

// The participant and matchday values sit at column 22, and the from and to dates share their rows
// 18 and 19.
constexpr int kValueColumn = 22;
constexpr int kParticipantRow = 18;
constexpr int kMatchdayRow = 19;
// P runs through 0 (all) and 1..255 (the IDs 0..254).
constexpr int kParticipantChoices = 256;

// Full repaints texts and values; Values repaints only the values; AfterAction shows the success
// message, then repaints like Full; None leaves the screen untouched.
enum class Redraw { Full, Values, AfterAction, None };

struct Selections {
  // 0: all participants; k: the record with ID k - 1.
  int participant = 0;
  // 0: all matchdays.
  int matchday = 0;
  // The record whose counting matchdays the matchday choice offers; -1: the real results.
  int referenceId = -1;
};

// Only IDs 1 to 253 that have a record are taken. ID 0, ID 254, an ID without a record and an
// unset ID all start at "alle". For example, STPID 7 with a record gives choice 8, shown as "
// 007".
int InitialParticipant(const Context& ctx) {
  const int id = ctx.config.STPID;
  return id > 0 && id < kParticipantChoices - 1 && IdInList(ctx.season.players, id) ? id + 1 : 0;
}

// One step left (-1) or right (+1), passing the IDs without a record and wrapping
// through "alle".
int StepParticipant(const PlayerList& players, int participant, int step) {
  // Choice 0 always ends the loop, so at most 256 steps are taken. With IDs 0, 2, 3, 7 and 12,
  // LEFT from 0 wraps to 255 and passes down to choice 13 (ID 12).
  do {
    participant = (participant + step + kParticipantChoices) % kParticipantChoices;
  } while (participant != 0 && !IdInList(players, participant - 1));
  return participant;
}

// From "alle" (0) the step gives -1, and the search from 34 downward keeps the highest offered
// matchday. Otherwise the loop falls back to the next lower offered one. With offered matchdays 1,
// 2 and 4, the results are 0 -> 4, 4 -> 2 and 1 -> 0. If nothing is offered, -1 survives the loop
// and becomes 0.
int MatchdayDown(const Config& config, const PlayerNode& reference, int matchday) {
  --matchday;
  if (matchday < 0) {
    for (int md = kMatchdays; md >= 1 && matchday < 0; --md) {
      if (MatchdayOffered(config, reference, md)) matchday = md;
    }
  }
  while (matchday > 0 && !MatchdayOffered(config, reference, matchday)) --matchday;
  return std::max(matchday, 0);
}

// Climbs to the next offered matchday. A climb that ends without one yields 0: with offered 1, 2
// and 4, UP from 4 runs to 34 and returns "alle".
int MatchdayUp(const Config& config, const PlayerNode& reference, int matchday) {
  ++matchday;
  while (!MatchdayOffered(config, reference, matchday) && matchday < kMatchdays) ++matchday;
  return MatchdayOffered(config, reference, matchday) ? matchday : 0;
}

void DrawMenu(Console& con) {
  ShowKeyHints(con, kMenuHints, HintAlignment::Right);
  for (const Placed& text : kMenuTexts) WriteAt(con, text.column, text.row, Cp437(text.text));
}

// The year digits depend on the month. For season "1998.99", 01.07 shows 98 and 30.06 shows 99.
void DrawPeriodDate(Console& con, const Config& config, int row, int day, int month) {
  WriteAt(con, 53, row, ZeroPadded(day, 2) + ".");
  WriteAt(con, 56, row, ZeroPadded(month, 2) + ".");
  WriteAt(con, 59, row, YearDigitsJulyInFirstYear(config.SJAHR, month));
}

// "alle", " 012" and " 04 " are all four cells wide, so each value overwrites the previous one
// completely. The shown ID is the choice minus 1.
void DrawValues(Context& ctx, const Selections& chosen) {
  Console& con = ctx.con;
  WriteAt(con, kValueColumn, kParticipantRow,
          chosen.participant == 0 ? "alle" : " " + ZeroPadded(chosen.participant - 1, 3));
  WriteAt(con, kValueColumn, kMatchdayRow,
          chosen.matchday == 0 ? "alle" : " " + ZeroPadded(chosen.matchday, 2) + " ");
  const ReportPeriod& period = ctx.season.reportPeriod;
  DrawPeriodDate(con, ctx.config, kParticipantRow, period.fromDay, period.fromMonth);
  DrawPeriodDate(con, ctx.config, kMatchdayRow, period.toDay, period.toMonth);
}

// Runs the key's writer; the menu comes back with the success message only when every
// file was written: a failure's message the operator has seen already.
Redraw RunWriter(Context& ctx, const KeyName& key, const Selections& chosen) {
  // Participant choice 0 reaches the writer as -1 (all participants), and matchday 0 as all
  // matchdays.
  const ReportOutcome outcome = RunReportKey(ctx, key, {chosen.participant - 1, chosen.matchday});
  if (outcome == ReportOutcome::Written) return Redraw::AfterAction;
  // After a failure the work area is cleared and the whole menu is drawn again, with no success
  // message.
  ClearWorkArea(ctx.con);
  return Redraw::Full;
}

// The keys that change a choice; false for every other key.
bool ChangeChoice(Context& ctx, Selections& chosen, const KeyName& key) {
  const Config& config = ctx.config;
  const PlayerList& players = ctx.season.players;
  if (key == "LEFT" || key == "RIGHT") {
    chosen.participant = StepParticipant(players, chosen.participant, key == "LEFT" ? -1 : 1);
    // Only a participant step moves the reference. "alle" gives -1, the real results. The default
    // participant from InitialParticipant leaves the ring on the real results until LEFT or RIGHT
    // is pressed.
    chosen.referenceId = chosen.participant - 1;
    // A matchday that does not count for the new reference falls back to "alle".
    if (!MatchdayOffered(config, ReferenceRecord(players, chosen.referenceId), chosen.matchday)) {
      chosen.matchday = 0;
    }
  } else if (key == "DOWN") {
    const PlayerNode& reference = ReferenceRecord(players, chosen.referenceId);
    chosen.matchday = MatchdayDown(config, reference, chosen.matchday);
  } else if (key == "UP") {
    const PlayerNode& reference = ReferenceRecord(players, chosen.referenceId);
    chosen.matchday = MatchdayUp(config, reference, chosen.matchday);
  } else if (key == "F11" || key == "F12") {
    EditPeriodDate(ctx, key == "F11" ? PeriodEnd::From : PeriodEnd::To);
  } else {
    return false;
  }
  return true;
}

}  // namespace

// The sequence is: open and score the reports, preselect the configured participant, then loop.
// Each pass draws as the last Redraw asks, reads a key, and sets the next Redraw.
void OutputMenu(Context& ctx) {
  Console& con = ctx.con;
  PlayerList& players = ctx.season.players;
  // Without any record nothing is drawn and no key is read.
  if (players.empty()) return;
  OpenReports(ctx);
  Selections chosen;
  chosen.participant = InitialParticipant(ctx);
  Redraw redraw = Redraw::Full;
  for (;;) {
    // The message is shown and its row cleared before DrawMenu, because the message screen blanks
    // menu rows that only a full draw restores.
    if (redraw == Redraw::AfterAction) {
      ShowMessage(con, "Daten wurden geschrieben");
      ClearRow(con, kMessageRow);
    }
    if (redraw == Redraw::Full || redraw == Redraw::AfterAction) DrawMenu(con);
    if (redraw != Redraw::None) DrawValues(ctx, chosen);
    const KeyName key = ReadKeyName(con);
    if (key == "F10" || key == "ESC") return;
    if (ChangeChoice(ctx, chosen, key)) {
      // The date entry replaces the key hints with its own, so they are put back after every
      // choice key.
      ShowKeyHints(con, kMenuHints, HintAlignment::Right);
      redraw = Redraw::Values;
    } else if (IsReportKey(key)) {
      redraw = RunWriter(ctx, key, chosen);
    } else {
      // Keys that are neither choices nor writers redraw nothing.
      redraw = Redraw::None;
    }
  }
}
