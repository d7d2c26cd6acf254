/*
 * Runs the display menu: DisplayMenu draws the five kinds, reads keys and hands F1 to F5 to
 * DisplaySubMenu by their position in kKindKeys, F9 to the help file. The first three kinds open a
 * boxed sub-menu from SubMenus, whose chosen entry index picks a sort order, a table kind or a
 * statistic; these resolve to a file pattern for ChooseFile or to one file for ViewTextFile. The
 * import log and a hand-typed name go straight to the viewer. DisplayKind, kKindKeys and SubMenus
 * must keep one order, since the enum value indexes them.
 */
#include "display/display_menu.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "console/fields.h"
#include "console/keys.h"
#include "console/screen.h"
#include "core/file_names.h"
#include "core/written_text.h"
#include "display/file_chooser.h"
#include "display/text_viewer.h"
#include "platform/cp437.h"
#include "scoring/participant_order.h"
#include "text/text.h"

namespace {

// Where a menu line stands; the text is UTF-8 and converted with Cp437 when written.
struct MenuText {
  int column;
  int row;
  std::string_view text;
};

// The F10 line starts one column left of the others, so with its longer key its "==>" lines up
// with theirs.
constexpr std::array<MenuText, 6> kMenuTexts = {{
    {20, 7, "F1 ==> Highscore"},
    {20, 9, "F2 ==> Tabelle"},
    {20, 11, "F3 ==> Statistik"},
    {20, 13, "F4 ==> Logfile"},
    {20, 15, "F5 ==> Direkteingabe"},
    {19, 21, "F10 ==> Hauptmenü"},
}};

// The keys of the kinds in the menu, and of the entries of a sub-menu.
constexpr std::array<std::string_view, 5> kKindKeys = {"F1", "F2", "F3", "F4", "F5"};

// A sub-menu in its single box from column 45 to 75, the title over the top edge; one
// for each of the first three kinds, in their order.
struct SubMenu {
  int top;
  int bottom;
  int titleColumn;
  std::string_view title;
  std::vector<MenuText> entries;  // the key of entry i is F(i+1)
  // The row of "ESC ==> zurück", the last row inside the box, e.g. 17 for the box from 6 to 18.
  int escapeRow;
  std::string_view hints;
};

// Built once on the first call; indexed by the DisplayKind value, so the order must be high
// scores, tables, statistics.
const std::array<SubMenu, 3>& SubMenus() {
  static const std::array<SubMenu, 3> menus = {{
      {6,
       18,
       54,
       "Sortierung nach",
       {{47, 7, "F1 ==> Gesamtpunkten"},
        {47, 9, "F2 ==> Tagespunkten"},
        {47, 11, "F3 ==> Durchschnitt"},
        {47, 13, "F4 ==> Name"},
        {47, 15, "F5 ==> ID"}},
       17,
       "<F1> <F2> <F3> <F4> <F5> <ESC>"},
      {7,
       17,
       55,
       "Tabellenart",
       {{47, 8, "F1 ==> kurz"},
        {47, 10, "F2 ==> lang gesamt"},
        {47, 12, "F3 ==> lang heim"},
        {47, 14, "F4 ==> lang auswärts"}},
       16,
       "<F1> <F2> <F3> <F4> <ESC>"},
      {8,
       16,
       55,
       "Statistiktyp",
       {{47, 9, "F1 ==> Mitspieler"}, {47, 11, "F2 ==> Gesamt"}, {47, 13, "F3 ==> Teilnahme"}},
       15,
       "<F1> <F2> <F3> <ESC>"},
  }};
  return menus;
}

// Draws the sub-menu and waits for one of its keys: the index of the entry chosen, or -1
// for ESC.
int RunSubMenu(Console& con, const SubMenu& menu) {
  DrawSingleBox(con, 45, menu.top, 75, menu.bottom);
  WriteAt(con, menu.titleColumn, menu.top, menu.title);
  for (const MenuText& entry : menu.entries) {
    WriteAt(con, entry.column, entry.row, Cp437(entry.text));
  }
  WriteAt(con, 46, menu.escapeRow, Cp437("ESC ==> zurück"));
  ShowKeyHints(con, menu.hints, HintAlignment::Right);
  // Keys other than ESC and the entries' own are read and dropped without redrawing; entry i takes
  // kKindKeys[i], so the three-entry statistics menu ignores F4 and F5.
  for (;;) {
    const KeyName key = ReadKeyName(con);
    if (key == "ESC") return -1;
    for (std::size_t i = 0; i < menu.entries.size(); ++i) {
      if (key == kKindKeys[i]) return static_cast<int>(i);
    }
  }
}

void ShowHighScores(Context& ctx, int choice) {
  static constexpr std::array<SortKey, 5> kOrders = {
      SortKey::Total, SortKey::MatchdayPoints, SortKey::Average, SortKey::Name, SortKey::Id};
  // The high-score sub-menu has five entries, so choice is 0 to 4 and fits kOrders.
  const SortKey order = kOrders[static_cast<std::size_t>(choice)];
  // The entry differs from the rest at name position 4, two characters: "TIP05P.ERG" is listed as
  // "05".
  ChooseFile(ctx, ctx.config.VHIGH + HighScorePattern(static_cast<char>(order)), 4, 2);
}

void ShowTables(Context& ctx, int choice) {
  static constexpr std::array<TableFile, 4> kTables = {TableFile::Short, TableFile::Total,
                                                       TableFile::Home, TableFile::Away};
  // Position 1, three characters: "0012425.TAB" is listed as "001", which also lets ChooseFile
  // start on the STPID entry.
  ChooseFile(ctx,
             ctx.config.VTABS +
                 LeagueTablePattern(ctx.config, kTables[static_cast<std::size_t>(choice)]),
             1, 3);
}

void ShowStatistics(Context& ctx, int choice) {
  // Only the participant statistics are chosen from a list; the overall statistics and the SABGA
  // file from the database directory are single files.
  switch (choice) {
    case 0:
      ChooseFile(ctx, ctx.config.VTABS + ParticipantStatisticsPattern(ctx.config), 1, 3);
      break;
    case 1:
      ViewTextFile(ctx.con, ctx.files, ctx.config.VDBSE + OverallStatisticsFileName(ctx.config));
      break;
    default:
      ViewTextFile(ctx.con, ctx.files, ctx.config.VDBSE + ctx.config.SABGA);
      break;
  }
}

// The name of any file, typed in a 40-column field; false when the operator gave up
// with ESC.
bool ViewFileByName(Context& ctx) {
  Console& con = ctx.con;
  constexpr int kFieldColumn = 31;
  constexpr int kRow = 12;
  constexpr std::size_t kFieldWidth = 40;
  // Pads the name with blanks to 40, so the whole field shows in the highlight colours, not just
  // the typed text.
  const auto drawField = [&](const std::string& name) {
    UseHighlightColours(con);
    WriteAt(con, kFieldColumn, kRow, name + Spaces(static_cast<int>(kFieldWidth - name.size())));
    UseNormalColours(con);
  };
  WriteAt(con, 20, kRow, "Dateiname: ");
  ShowKeyHints(con, "<a..z> <0..9> <:> <\\> <.> <ESC> <RETURN>", HintAlignment::Right);
  TextField field{"", kFieldWidth, false};
  drawField(field.text);
  for (;;) {
    const KeyName key = ReadKeyName(con);
    // The field is blanked before each step, so a name shortened by BACK or DEL leaves no stale
    // characters.
    WriteAt(con, kFieldColumn, kRow, Spaces(static_cast<int>(kFieldWidth)));
    switch (TextFieldKey(field, key)) {
      case FieldStep::Cancel:
        return false;
      case FieldStep::Accept:
        // The accepted name stays on screen in normal colours while the viewer opens.
        WriteAt(con, kFieldColumn, kRow, field.text);
        // Shown as typed: the file is found whatever the case of its name.
        ViewTextFile(con, ctx.files, field.text);
        return true;
      case FieldStep::Continue:
        drawField(field.text);
        break;
    }
  }
}

// The sub-menu of one of the first three kinds, then what its entry chosen shows.
void ShowFromSubMenu(Context& ctx, DisplayKind kind) {
  // Called only for the first three kinds, so the value indexes one of the three sub-menus.
  const int choice = RunSubMenu(ctx.con, SubMenus()[static_cast<std::size_t>(kind)]);
  if (choice < 0) return;
  if (kind == DisplayKind::HighScores) ShowHighScores(ctx, choice);
  if (kind == DisplayKind::Tables) ShowTables(ctx, choice);
  if (kind == DisplayKind::Statistics) ShowStatistics(ctx, choice);
}

}  // namespace

// Rows 7 to 21 are cleared first, so the menu entries vanish while a sub-menu or the name field
// stands.
void DisplaySubMenu(Context& ctx, DisplayKind kind) {
  Console& con = ctx.con;
  for (int row = 7; row <= 21; ++row) ClearRow(con, row);
  switch (kind) {
    case DisplayKind::HighScores:
    case DisplayKind::Tables:
    case DisplayKind::Statistics:
      ShowFromSubMenu(ctx, kind);
      break;
    case DisplayKind::ImportLog:
      ViewTextFile(con, ctx.files, ctx.config.VDATA + ctx.config.SLOGF);
      break;
    case DisplayKind::FileByName:
      // ESC in the name field returns before ClearArea.
      if (!ViewFileByName(ctx)) return;
      break;
  }
  // Columns 45 to 75, rows 6 to 18 cover the largest sub-menu box, so any box drawn is wiped.
  ClearArea(con, 45, 6, 75, 18);
}

void ShowHelpFile(Context& ctx) {
  ViewTextFile(ctx.con, ctx.files, ctx.config.VDATA + kHelpFileName);
}

void DisplayMenu(Context& ctx) {
  Console& con = ctx.con;
  // Cleared only for keys the menu does not take, so those are passed over without redrawing.
  bool draw = true;
  for (;;) {
    if (draw) {
      for (int row = 5; row <= 21; ++row) ClearRow(con, row);
      for (const MenuText& text : kMenuTexts) WriteAt(con, text.column, text.row, Cp437(text.text));
      ShowKeyHints(con, "<F1> <F2> <F3> <F4> <F5> <F9> <ESC> <F10>", HintAlignment::Right);
    }
    const KeyName key = ReadKeyName(con);
    if (key == "F10" || key == "ESC") return;
    // The position in kKindKeys becomes the DisplayKind: F4 is index 3, the import log.
    const auto kind = std::find(kKindKeys.begin(), kKindKeys.end(), key);
    draw = true;
    if (kind != kKindKeys.end()) {
      DisplaySubMenu(ctx, static_cast<DisplayKind>(kind - kKindKeys.begin()));
    } else if (key == "F9") {
      ShowHelpFile(ctx);
    } else {
      draw = false;
    }
  }
}
