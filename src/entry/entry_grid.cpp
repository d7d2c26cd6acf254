#include "entry/entry_grid.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "console/frame.h"
#include "console/keys.h"
#include "console/screen.h"
#include "entry/game_date_input.h"
#include "entry/grid_navigation.h"
#include "entry/grid_rows.h"
#include "entry/score_input.h"
#include "platform/cp437.h"
#include "scoring/scoring_queries.h"
#include "scoring/tip_mail.h"
#include "text/text.h"

namespace {

constexpr const char* kTipMailLine = "LEFT/RIGHT ==> Tipmail erzeugen für eingestellten Spieltag:";
constexpr const char* kDayPointsLabel = "Tagespunkte: ";

struct HelpLine {
  int column;
  int row;
  const char* text;
  bool participantsOnly;
};

constexpr HelpLine kKeyHelp[] = {
    {13, 19, "F1..F9 ==> Tipabgabe", false},
    {5, 20, "ALT-LEFT/RIGHT ==> nächster Spieler", false},
    {4, 21, "CTRL-LEFT/RIGHT ==> 10 Spieler weiter", false},
    {9, 18, kTipMailLine, true},
    {43, 19, "ALT-F1..F9 ==> Spieldatum ändern", false},
    {44, 20, "PGUP/PGDN ==> nächster Spieltag", false},
    {45, 21, "HOME/END ==> zum 01./18. Spieltag", false},
    {16, 22, "ESC ==> Abbruch", false},
    {44, 22, "ENTER/F10 ==> Eingaben speichern", false},
    {62, 17, kDayPointsLabel, true},
};

// Everything the grid keeps while it is open.
struct Grid {
  Context& ctx;
  // The ID being edited; 0 is the real results.
  int id = 0;
  // Its node in the list.
  std::size_t node = 0;
  PlayerNode workingCopy{};
  int firstGame = 1;
  // 0 for none.
  int tipMailMatchday = 0;
  KeyName last{};

  bool Participant() const { return id != 0; }
  PlayerNode& Stored() { return ctx.season.players[node]; }
  GridRows Rows() { return {workingCopy, Stored(), firstGame, Participant()}; }
};

std::optional<std::size_t> FindNode(const PlayerList& players, int id) {
  const auto found = FindParticipant(players, id);
  if (found == players.end()) return std::nullopt;
  return static_cast<std::size_t>(found - players.begin());
}

// 1..9 for the prefix followed by one digit 1..9 ("F3", "AF3"), else 0.
int GameKey(const KeyName& key, std::string_view prefix) {
  if (key.size() != prefix.size() + 1 || !key.starts_with(prefix)) return 0;
  const char digit = key.back();
  return digit >= '1' && digit <= '9' ? digit - '0' : 0;
}

// 0..9 for "A0".."A9", else -1.
int AltDigit(const KeyName& key) {
  if (key.size() != 2 || key[0] != 'A' || key[1] < '0' || key[1] > '9') return -1;
  return key[1] - '0';
}

// Keys that leave the participant: F10 and ESC, and the Alt and Ctrl keys that were
// acted on (every other key has become kNoKey by then).
bool EndsParticipant(const KeyName& last) {
  return last == "F10" || last == "ESC" || last.starts_with('A') || last.starts_with('C');
}

void DrawKeyHelp(Console& con, bool participant) {
  for (const HelpLine& line : kKeyHelp) {
    if (participant || !line.participantsOnly) WriteAt(con, line.column, line.row, Cp437(line.text));
  }
}

void ShowGridKeyHints(Console& con) {
  ShowKeyHints(con, "<ALT> <CTRL> <HOME> <PGUP> <PGDN> <END> <LEFT> <RIGHT> <ESC> <F1..F9> <F10>",
               HintAlignment::Right);
}

void DrawTitle(Grid& g) {
  Console& con = g.ctx.con;
  if (!g.Participant()) {
    ClearRow(con, kWorkAreaTop);
    WriteCentred(con, kWorkAreaTop, "Ergebniseingabe");
    return;
  }
  const PlayerNode& record = g.workingCopy;
  WriteAt(con, 20, kWorkAreaTop, "Editiere Tips von ID(");
  WriteAt(con, 41, kWorkAreaTop, Spaces(38));
  WriteAt(con, 41, kWorkAreaTop,
          ZeroPadded(g.id, 4) + ") " + record.firstName + " " + record.surname);
}

// The participant lines of rows 16 to 18 after a switch: written for a participant,
// blanked for the real results.
void ShowParticipantColumns(Grid& g) {
  Console& con = g.ctx.con;
  if (!g.Participant()) {
    ClearArea(con, 67, 7, 79, 17);
    ClearRow(con, 17);
    ClearRow(con, 18);
    return;
  }
  WriteAt(con, 62, 17, kDayPointsLabel);
  WriteAt(con, 9, 18, Cp437(kTipMailLine));
}

// After Alt+digit: a first digit 0..3 may be followed by a second Alt+digit. Another
// second key is not acted on but takes the place of the last key, so F10, ESC and the
// Alt and Ctrl keys still end the participant; RET is not taken as F10 here, so the
// grid stays with the choice shown. Returns the last key.
KeyName ChooseTipMailMatchday(Grid& g, const KeyName& key) {
  int matchday = AltDigit(key);
  KeyName last = key;
  if (matchday <= 3) {
    const KeyName second = ReadKeyName(g.ctx.con);
    if (AltDigit(second) >= 0) {
      matchday = matchday * 10 + AltDigit(second);
    } else {
      last = second;
    }
  }
  const bool counts = matchday >= 1 && matchday <= kMatchdays &&
                      MatchdayCounts(g.ctx.config, g.workingCopy, matchday);
  g.tipMailMatchday = counts ? matchday : 0;
  return last;
}

// Acts on the key; false for a key that changed nothing on the game rows. RET becomes
// F10, Alt+digit the key that ends its choice.
bool Dispatch(Grid& g, KeyName& key) {
  Context& ctx = g.ctx;
  if (const int k = GameKey(key, "F")) {
    EditScore(ctx.con, g.workingCopy, g.firstGame + k - 1, 6 + k);
    return true;
  }
  if (const int k = GameKey(key, "AF")) {
    EditGameDate(ctx, g.firstGame + k - 1, 6 + k);
    return true;
  }
  if (AltDigit(key) >= 0) {
    key = ChooseTipMailMatchday(g, key);
    return true;
  }
  if (key == "RET") key = "F10";
  if (key == "F10" || key == "ESC" || key == "ALEFT" || key == "ARIGT" || key == "CLEFT" ||
      key == "CRIGT") {
    return true;
  }
  if (key == "HOME" || key == "END" || key == "PGDN" || key == "PGUP") {
    g.firstGame = PagedFirstGame(g.firstGame, key);
    return true;
  }
  if (key == "RIGHT") TipMail(ctx, g.workingCopy, g.tipMailMatchday, TipMailMode::Next, g.id);
  if (key == "LEFT") TipMail(ctx, g.workingCopy, g.tipMailMatchday, TipMailMode::Previous, g.id);
  return false;
}

void KeyLoopPass(Grid& g) {
  Context& ctx = g.ctx;
  Console& con = ctx.con;
  if (g.last != kNoKey) {
    g.firstGame = PagedFirstGame(g.firstGame, "");
    // After a reload on the same matchday only the scores can differ.
    DrawGameRows(ctx, g.Rows(), !g.last.starts_with('A') && !g.last.starts_with('C'));
  }
  TipMail(ctx, g.workingCopy, g.tipMailMatchday, TipMailMode::Show, g.id);
  if (g.Participant()) {
    const std::string sum = IntToText(DayPointSum(ctx, g.Rows()));
    WriteAt(con, 77, 16, "--");
    WriteAt(con, 76, 17, Spaces(4));
    WriteAt(con, 79 - static_cast<int>(sum.size()), 17, sum);
  }
  ShowGridKeyHints(con);
  KeyName key = ReadKeyName(con);
  g.last = Dispatch(g, key) ? key : kNoKey;
}

// Writes the working copy back and the tip mail of the chosen matchday. With SINFO the
// written files are reported and a key awaited; after any message the grid is drawn
// again unless F10 leaves it.
void Save(Grid& g) {
  Context& ctx = g.ctx;
  Console& con = ctx.con;
  PlayerNode& stored = g.Stored();
  stored = g.workingCopy;
  MarkScoresStale(ctx.season);
  const bool report = ctx.config.SINFO && g.tipMailMatchday != 0;
  if (report) ClearWorkArea(con);
  const TipMailOutcome outcome = WriteTipMailFiles(ctx, stored, g.tipMailMatchday);
  // A failed write has shown its message and waited; nothing more to report then.
  bool messageShown = outcome == TipMailOutcome::Abandoned || outcome == TipMailOutcome::Skipped;
  if (report && outcome != TipMailOutcome::Abandoned) {
    ShowKeyHints(con, "<Taste>", HintAlignment::Right);
    WaitForKey(con);
    messageShown = true;
  }
  if (!messageShown || g.last == "F10") return;
  ClearRow(con, kMessageRow);
  ClearRow(con, 14);
  DrawKeyHelp(con, g.Participant());
  DrawGameRows(ctx, g.Rows(), true);
}

// One record from loading its working copy until it is saved or left.
void EditRecord(Grid& g) {
  g.workingCopy = g.Stored();
  DrawHeader(g.ctx.con);
  DrawTitle(g);
  g.tipMailMatchday = 0;
  do {
    KeyLoopPass(g);
  } while (!EndsParticipant(g.last));
  if (g.last != "ESC") Save(g);
}

}  // namespace

void EntryGrid(Context& ctx, int id) {
  PlayerList& players = ctx.season.players;
  if (players.empty()) return;
  MarkScoresStale(ctx.season);
  Grid g{ctx};
  const std::optional<std::size_t> node = FindNode(players, id);
  g.id = node ? id : 0;
  g.node = node.value_or(0);
  DrawKeyHelp(ctx.con, g.Participant());
  ShowGridKeyHints(ctx.con);
  g.firstGame = FirstGameOf(OpeningMatchday(ctx.config, g.Stored()));
  g.last = "";  // not kNoKey, and no Alt or Ctrl key: the first pass draws everything
  for (;;) {
    EditRecord(g);
    if (g.last == "F10" || g.last == "ESC") return;
    g.id = SwitchedId(players, g.id, g.last);
    g.node = FindNode(players, g.id).value_or(0);
    ShowParticipantColumns(g);
  }
}

void EnterResults(Context& ctx) { EntryGrid(ctx, kResultsId); }

void EnterTips(Context& ctx) { EntryGrid(ctx, ctx.config.STPID); }
