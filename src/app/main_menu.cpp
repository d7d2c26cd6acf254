/*
 * Runs the main menu as a loop over a fixed table of eleven entries: it reads a key, runs that
 * key's action if it has one, and repeats until F10. The menu is redrawn only after a function
 * key, because function keys are the ones that clear the work area. Other keys leave the screen as
 * it was. Drawing, key lookup and the entry layout all come from the shared menu-entry helpers.
 */
#include "app/main_menu.h"

#include <array>

#include "app/administration_menu.h"
#include "app/configuration_screen.h"
#include "app/menu_entries.h"
#include "console/frame.h"
#include "console/keys.h"
#include "console/screen.h"
#include "display/display_menu.h"
#include "entry/entry_grid.h"
#include "mail/tip_import.h"
#include "mail/write_tip_mails.h"
#include "reports/output_menu.h"
#include "scoring/participant_list_screen.h"

namespace {

const std::array<MenuEntry, 11> kEntries = {{
    {"F1", 22, 5, "F1 ==> Mitspieler/Highscores", &ShowParticipants},
    {"F2", 22, 6, "F2 ==> Ergebniseingabe", &EnterResults},
    {"F3", 22, 8, "F3 ==> Tipeingabe", &EnterTips},
    {"F4", 22, 9, "F4 ==> Tips aus Datei einlesen", &ImportTips},
    {"F5", 22, 11, "F5 ==> Datenausgabe", &OutputMenu},
    {"F6", 22, 12, "F6 ==> Datenanzeige", &DisplayMenu},
    {"F7", 22, 14, "F7 ==> Tipmail erzeugen", &WriteTipMails},
    {"F8", 22, 16, "F8 ==> Verwaltung", &AdministrationMenu},
    {"F9", 22, 17, "F9 ==> Konfiguration", &ConfigurationScreen},
    {"F10", 21, 19, "F10 ==> Programm beenden", nullptr},
    {"F11", 21, 21, "F11 ==> Kurzanleitung", &ShowHelpFile},
}};

// All of F1 to F12 count, including F12, which has no entry: it clears the work area and redraws
// the menu without running anything.
bool IsFunctionKey(const KeyName& key) {
  for (int number = 1; number <= 12; ++number) {
    if (key == "F" + std::to_string(number)) return true;
  }
  return false;
}

void DrawMenu(Console& con) {
  DrawHeader(con);
  ClearWorkArea(con);
  DrawMenuEntries(con, kEntries);
  ShowKeyHints(con, "<F1> <F2> <F3> <F4> <F5> <F6> <F7> <F8> <F9> <F11> <F10>",
               HintAlignment::Right);
}

}  // namespace

void MainMenu(Context& ctx) {
  KeyName last;
  KeyName key;
  do {
    // The menu is drawn on the first pass and after each function key; after any other key last is
    // kNoKey, so nothing is redrawn.
    if (last != kNoKey) DrawMenu(ctx.con);
    key = ReadKeyName(ctx.con);
    const bool functionKey = IsFunctionKey(key);
    if (functionKey) ClearWorkArea(ctx.con);
    // F10's entry has a null action, so ActionFor returns nothing for it; the loop condition is
    // what ends the menu, right after F10 has cleared the work area.
    if (const MenuEntry* entry = ActionFor(kEntries, key)) entry->action(ctx);
    // Example: F12 sets last to "F12", so the next pass redraws; "a" sets kNoKey, so it does not.
    last = functionKey ? key : kNoKey;
  } while (key != "F10");
}
