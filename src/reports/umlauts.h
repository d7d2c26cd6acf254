#pragma once
// Umlauts and accented letters spelt out for readers whose files are not code page 437:
// the files of the program do this when "Umlaute in Dateien" (SAUSG) is off.

#include <string>
#include <string_view>

// The text with every umlaut, ß and accented vowel, ç and ñ spelt out (ü gives "ue", ß
// "ss", é "e", Ñ "N"); Ç, É and Æ and every other character stay. Cut to 255 characters.
std::string ReplaceUmlauts(std::string_view text);
