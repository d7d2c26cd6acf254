#pragma once
// The one crossing between the program's code page 437 bytes and the Unicode of the
// terminal, the source code and stdout. Every one of the 256 codes has its glyph,
// control codes included, so no byte of a file or a name reaches the terminal raw.

#include <cstdint>
#include <string>
#include <string_view>

// The Unicode glyph of a CP437 code.
char32_t Cp437Glyph(std::uint8_t code);

// The CP437 code of a Unicode character, or -1 when code page 437 has none.
int Cp437Code(char32_t glyph);

// CP437 bytes to UTF-8 text (for the terminal, stdout and tests).
std::string Cp437ToUtf8(std::string_view cp437);

// UTF-8 text to CP437 bytes; a character without a CP437 code becomes "?".
// This is how every German literal of the program is written in the source.
std::string Cp437(std::string_view utf8);

// Appends the UTF-8 form of one character.
void AppendUtf8(std::string& out, char32_t c);

// Decodes the next UTF-8 character at pos and advances pos; a malformed byte gives
// U+FFFD and advances by one.
char32_t NextUtf8(std::string_view text, std::size_t& pos);
