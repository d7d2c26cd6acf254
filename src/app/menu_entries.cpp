/*
 * Draws a menu table with each text converted to CP437, and finds the entry for a key. Entries
 * with a null action are never returned, so such keys start nothing.
 */
#include "app/menu_entries.h"

#include "console/screen.h"
#include "platform/cp437.h"

void DrawMenuEntries(Console& con, std::span<const MenuEntry> entries) {
  UseNormalColours(con);
  for (const MenuEntry& entry : entries) WriteAt(con, entry.column, entry.row, Cp437(entry.text));
}

const MenuEntry* ActionFor(std::span<const MenuEntry> entries, const KeyName& key) {
  for (const MenuEntry& entry : entries) {
    if (key == entry.key && entry.action != nullptr) return &entry;
  }
  return nullptr;
}
