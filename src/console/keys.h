#pragma once
// The key reader: every key press becomes a short key name ("F1", "ESC", "RET", "a",
// "ü", "CLEFT") that screens compare exactly; unknown keys give "" or "?????".

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "console/console.h"

using KeyName = std::string;  // at most 5 characters, CP437

// The name of a character code (capitals already folded); "" when it has none.
const std::string& CharacterKeyName(std::uint8_t code);
// The name of an extended code; "?????" when it has none.
const std::string& ExtendedKeyName(std::uint8_t code);

// The name of one key press, as ReadKeyName gives it.
KeyName KeyPressName(KeyPress key);

// Waits for one key press and names it.
KeyName ReadKeyName(Console& con);
// Waits for one key press and drops it: the "<Taste>" prompts.
void WaitForKey(Console& con);
// Reads key names until one of the answers comes, and gives it: the questions that
// take only their own keys.
KeyName ReadOneOf(Console& con, std::initializer_list<std::string_view> answers);

// A five-letter text that no key name equals: menus start their loops with it and store
// it after a key that changes nothing, so the next pass does not redraw.
inline const KeyName kNoKey = "-----";
