#pragma once
// The entries of a menu as data: the key, where its text stands, and the action it
// starts. The menus walk their tables to draw themselves and to find a key's action.

#include <span>

#include "console/context.h"
#include "console/keys.h"

struct MenuEntry {
  const char* key;
  int column;
  int row;
  const char* text;  // UTF-8
  // What the key starts; nullptr for keys that leave the menu or only redraw it.
  void (*action)(Context&);
};

// Every entry's text at its place, in the normal colours.
void DrawMenuEntries(Console& con, std::span<const MenuEntry> entries);

// The entry with an action for the key, or nullptr.
const MenuEntry* ActionFor(std::span<const MenuEntry> entries, const KeyName& key);
