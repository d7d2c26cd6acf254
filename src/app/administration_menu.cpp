/*
 * Runs the administration menu: the loop draws the entries, reads a key and runs that entry's
 * action on a cleared work area until F10 or ESC. Each full draw first scores the participants,
 * ranks them and sorts them by ID, so every action starts from fresh totals and ID order.
 */
#include "app/administration_menu.h"

#include <array>

#include "app/date_files.h"
#include "app/log_file_deletion.h"
#include "app/menu_entries.h"
#include "app/participant_dialogs.h"
#include "app/participant_lists.h"
#include "console/frame.h"
#include "console/keys.h"
#include "console/screen.h"
#include "mail/blank_plans.h"
#include "scoring/participant_order.h"
#include "scoring/ranking.h"
#include "scoring/scoring_engine.h"

namespace {

// The F10 entry is shown but has no action. The loop returns on F10 before any lookup, so its null
// action is never called.
const std::array<MenuEntry, 10> kEntries = {{
    {"F1", 20, 7, "F1 ==> Blankospielplan erzeugen", &WriteBlankPlans},
    {"F2", 20, 9, "F2 ==> Spielerdatei einlesen",
     [](Context& ctx) { ImportParticipantList(ctx, true); }},
    {"F3", 20, 10, "F3 ==> Spielerdatei schreiben", &ExportParticipantList},
    {"F4", 20, 12, "F4 ==> Spieler eingeben", &AddParticipant},
    {"F5", 20, 13, "F5 ==> Spieler ändern", &ChangeParticipant},
    {"F6", 20, 14, "F6 ==> Spieler löschen", &DeleteParticipant},
    {"F7", 20, 16, "F7 ==> Datumdateien einlesen", &ImportDateFiles},
    {"F8", 20, 17, "F8 ==> Datumdateien schreiben", &ExportDateFiles},
    {"F9", 20, 18, "F9 ==> Logfile löschen", &DeleteLogFile},
    {"F10", 19, 21, "F10 ==> Hauptmenü", nullptr},
}};

// The totals and places the actions rely on, with the participants in ID order.
void PrepareParticipants(Context& ctx) {
  ScoreParticipants(ctx.season, ctx.config, 1, kMatchdays);
  RankParticipants(ctx.season.players, RankKind::Total);
  SortParticipants(ctx.season.players, SortKey::Id);
}

}  // namespace

void AdministrationMenu(Context& ctx) {
  Console& con = ctx.con;
  KeyName last;
  for (;;) {
    const bool fullDraw = last != kNoKey;
    if (fullDraw) {
      ClearWorkArea(con);
      PrepareParticipants(ctx);
    }
    DrawHeader(con);
    DrawMenuEntries(con, kEntries);
    if (fullDraw) {
      ShowKeyHints(con, "<F1> <F2> <F3> <F4> <F5> <F6> <F7> <F8> <F9> <ESC> <F10>",
                   HintAlignment::Right);
    }
    const KeyName key = ReadKeyName(con);
    if (key == "F10" || key == "ESC") return;
    const MenuEntry* entry = ActionFor(kEntries, key);
    if (entry == nullptr) {
      // A key without an action sets kNoKey, so the next pass redraws only the header and entries
      // and leaves the work area and hints standing. After an action, last holds that key, which
      // forces a full redraw.
      last = kNoKey;
      continue;
    }
    ClearWorkArea(con);
    entry->action(ctx);
    last = key;
  }
}
