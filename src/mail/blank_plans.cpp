/*
 * Writes blank tip plans to files in the database folder. The operator first chooses all
 * participants or one by ID, then the first half, the second half or a series of matchdays. Each
 * plan is built by BlankPlanLines and written by WritePlan. Leaving any question ends without
 * writing, and the first file that cannot be written ends the run.
 */
#include "mail/blank_plans.h"

#include <algorithm>

#include "console/fields.h"
#include "console/file_failure.h"
#include "console/keys.h"
#include "console/screen.h"
#include "core/file_names.h"
#include "core/report_file.h"
#include "core/tip_block.h"
#include "core/written_text.h"
#include "platform/cp437.h"
#include "text/report_text.h"

namespace {

constexpr int kQuestionColumn = 17;
constexpr int kSeriesRow = 16;
constexpr int kHighestSeriesMatchday = 34;

std::string Title(const PlayerNode& participant, const PlanRange& range) {
  const std::string names = participant.firstName + " " + participant.surname;
  switch (range.letter) {
    case 'h':
      return Cp437("Hinrundenspielplan für ") + names;
    case 'r':
      return Cp437("Rückrundenspielplan für ") + names;
    // Series plans name both ends, as in "Spielplan 05. bis 09. Spieltag für …".
    default:
      return "Spielplan " + ZeroPadded(range.first, 2) + ". bis " + ZeroPadded(range.last, 2) +
             ". " + Cp437("Spieltag für ") + names;
  }
}

// "Tip 05. Spieltag ===== Datum: 03.10.1998": the middle of the begin and end lines.
std::string MatchdayMark(const Season& season, int matchday) {
  const MatchdayDate& date = season.matchdayDates[static_cast<std::size_t>(matchday)];
  return "Tip " + ZeroPadded(matchday, 2) + ". Spieltag ===== Datum: " + ZeroPadded(date.day, 2) +
         "." + ZeroPadded(date.month, 2) + "." + IntToText(date.year);
}

// One end of a series typed into a field of two columns: every digit of a key name is
// appended while the value is below 10 (so F5 appends 5), and a value above 34 loses its
// last digit again. RET takes a value not below `lowest`; -1 after ESC.
int ReadSeriesMatchday(Console& con, int column, int lowest) {
  // The field starts at 0 on each call, not at an earlier value.
  int value = 0;
  for (;;) {
    UseHighlightColours(con);
    WriteAt(con, column, kSeriesRow, RightAligned(value, 2));
    UseNormalColours(con);
    const KeyName key = ReadKeyName(con);
    if (key == "ESC") return -1;
    // A RET below `lowest` is ignored and the loop goes on. This keeps the start at 1 or more and
    // the end not before the start.
    if (key == "RET" && value >= lowest) {
      WriteAt(con, column, kSeriesRow, RightAligned(value, 2));
      return value;
    }
    if (key == "DEL") {
      value = 0;
    } else if (key == "BACK") {
      value /= 10;
    } else if (DigitsToNumber(key) >= 0 && value < 10) {
      value = DigitsToNumber(IntToText(value) + key);
      // Example: 3 then 5 gives 35, which falls back to 3; 2 then 7 gives 27.
      if (value > kHighestSeriesMatchday) value /= 10;
    }
  }
}

// The participants who get a plan: all of them, or the one the operator names. Empty
// when the operator leaves, or names an ID that no participant has.
std::vector<const PlayerNode*> ChooseParticipants(Console& con, const PlayerList& players) {
  WriteAt(con, kQuestionColumn, 10, Cp437("Soll für jeden Spieler ein Plan erzeugt werden?"));
  ShowKeyHints(con, "<J> <N> <ESC>", HintAlignment::Right);
  const KeyName answer = ReadOneOf(con, {"j", "n", "ESC"});
  std::vector<const PlayerNode*> chosen;
  if (answer == "ESC") return chosen;
  if (answer == "j") {
    // The first node is skipped: it is never offered as a participant.
    for (auto node = players.begin() + 1; node != players.end(); ++node) chosen.push_back(&*node);
    return chosen;
  }
  ShowKeyHints(con, "<1..x> <DEL> <ESC> <ENTER>", HintAlignment::Right);
  WriteAt(con, kQuestionColumn, 12, Cp437("Für welchen Spieler soll der Plan erstellt werden? "));
  const int id = ReadIdField(con, 68, 12);
  // An ID of 0 ends the choice with no participant.
  if (id == 0) return chosen;
  const auto found = FindParticipant(players, id);
  if (found == players.end()) {
    WriteAt(con, kQuestionColumn, 14, "Spieler nicht gefunden!");
    ShowKeyHints(con, "<Taste>", HintAlignment::Right);
    // The not-found message waits for one key, then the caller sees an empty list and stops.
    WaitForKey(con);
    return chosen;
  }
  chosen.push_back(&*found);
  return chosen;
}

// The matchdays of the plans; false when the operator leaves.
bool ChooseRange(Console& con, PlanRange& range) {
  ClearRow(con, 14);
  WriteAt(con, kQuestionColumn, 14, Cp437("Hinrunde, Rückrunde oder Spieltageserie?"));
  ShowKeyHints(con, "<H> <R> <S> <ESC>", HintAlignment::Right);
  const KeyName answer = ReadOneOf(con, {"h", "r", "s", "ESC"});
  if (answer == "ESC") return false;
  if (answer == "h") {
    // The first half covers matchdays 1..17 and the second half 18..kMatchdays.
    range = {'h', 1, 17};
    return true;
  }
  if (answer == "r") {
    range = {'r', 18, kMatchdays};
    return true;
  }
  range.letter = 's';
  ShowKeyHints(con, "<1..9> <DEL> <ESC> <ENTER>", HintAlignment::Right);
  WriteAt(con, kQuestionColumn, kSeriesRow, "Beginn:");
  range.first = ReadSeriesMatchday(con, 25, 1);
  if (range.first < 0) return false;
  WriteAt(con, 40, kSeriesRow, "Ende:");
  // The end is read with the start as its lowest value, so a series is never empty. ESC here also
  // abandons the whole choice.
  range.last = ReadSeriesMatchday(con, 46, range.first);
  return range.last >= 0;
}

// Writes one plan; false when it could not be written, which has been reported.
bool WritePlan(Context& ctx, const PlayerNode& participant, const PlanRange& range) {
  const std::string path =
      ReportPath(ctx.config.VDBSE, BlankPlanFileName(participant.id, range.letter));
  ReportFile file(ctx.files, path, kShortStringCapacity);
  if (!file.Created()) {
    // With OnFailure::Abandon the report ends this plan. The false result makes WriteBlankPlans
    // stop before the remaining participants.
    FileNotCreated(ctx.con, {"Kann Datei " + path + " nicht erstellen!", 20, OnFailure::Abandon});
    return false;
  }
  for (const std::string& line : BlankPlanLines(ctx.config, ctx.season, participant, range)) {
    file.Line(line);
  }
  return FinishReport(ctx.con, file, OnFailure::Abandon) == ReportOutcome::Written;
}

}  // namespace

std::vector<std::string> BlankPlanLines(const Config& config, const Season& season,
                                        const PlayerNode& participant, const PlanRange& range) {
  const std::string title = FileText(config, Title(participant, range));
  // The title is centred on column 29: a 40-character title gets 29 - 20 = 9 leading spaces.
  std::vector<std::string> lines = {Spaces(29 - static_cast<int>(title.size()) / 2) + title};
  // Each matchday adds a blank line, the begin mark, a blank line, its tip block, a blank line and
  // the end mark, in that order.
  for (int matchday = range.first; matchday <= range.last; ++matchday) {
    const std::string mark = MatchdayMark(season, matchday);
    lines.push_back("");
    lines.push_back("==== Beginn: " + mark + " ====");
    lines.push_back("");
    const std::vector<std::string> block =
        TipBlockLines(config, season, participant, matchday, TipColumns::BlankPlan);
    lines.insert(lines.end(), block.begin(), block.end());
    lines.push_back("");
    lines.push_back("===== Ende: " + mark + " =====");
  }
  return lines;
}

void WriteBlankPlans(Context& ctx) {
  Console& con = ctx.con;
  // With no node after the first there is no participant to plan for, so nothing is asked.
  if (ctx.season.players.size() < 2) return;
  const std::vector<const PlayerNode*> chosen = ChooseParticipants(con, ctx.season.players);
  if (chosen.empty()) return;
  PlanRange range;
  if (!ChooseRange(con, range)) return;
  ShowKeyHints(con, "Bitte warten...", HintAlignment::Centred);
  for (const PlayerNode* participant : chosen) {
    // Row 18 is overwritten for each participant, so it shows the one being written.
    WriteAt(con, kQuestionColumn, 18,
            Cp437("Erstelle Spielplan für Spieler ") + ZeroPadded(participant->id, 3));
    // A failure skips the closing wait, since the failure report has already waited.
    if (!WritePlan(ctx, *participant, range)) return;
  }
  ShowKeyHints(con, "<Taste>", HintAlignment::Right);
  WaitForKey(con);
}
