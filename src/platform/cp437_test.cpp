#include "platform/cp437.h"

#include <gtest/gtest.h>

namespace {

// The code page as printed in the PC's technical reference, 16 glyphs a line, written
// out independently of the table in the code. Code 0 shows as a blank.
const char* const kCodePage[16] = {
    " ☺☻♥♦♣♠•◘○◙♂♀♪♫☼", "►◄↕‼¶§▬↨↑↓→←∟↔▲▼", " !\"#$%&'()*+,-./", "0123456789:;<=>?",
    "@ABCDEFGHIJKLMNO",  "PQRSTUVWXYZ[\\]^_", "`abcdefghijklmno", "pqrstuvwxyz{|}~⌂",
    "ÇüéâäàåçêëèïîìÄÅ",  "ÉæÆôöòûùÿÖÜ¢£¥₧ƒ", "áíóúñÑªº¿⌐¬½¼¡«»", "░▒▓│┤╡╢╖╕╣║╗╝╜╛┐",
    "└┴┬├─┼╞╟╚╔╩╦╠═╬╧",  "╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀", "αßΓπΣσµτΦΘΩδ∞φε∩", "≡±≥≤⌠⌡÷≈°∙·√ⁿ²■\u00A0",
};

TEST(Cp437, EveryCodeHasItsGlyph) {
  for (int line = 0; line < 16; ++line) {
    std::string bytes;
    for (int i = 0; i < 16; ++i) bytes.push_back(static_cast<char>(line * 16 + i));
    EXPECT_EQ(Cp437ToUtf8(bytes), kCodePage[line]) << "line " << line;
  }
}

TEST(Cp437, GlyphsGoBackToTheirCodes) {
  for (int code = 1; code < 256; ++code) {
    EXPECT_EQ(Cp437Code(Cp437Glyph(static_cast<std::uint8_t>(code))), code) << code;
  }
  EXPECT_EQ(Cp437Code(U' '), 32);  // the blank of code 0 reads back as the space
}

TEST(Cp437, LiteralsBecomeCp437Bytes) {
  EXPECT_EQ(Cp437("äöüÄÖÜß"), "\x84\x94\x81\x8E\x99\x9A\xE1");
  EXPECT_EQ(Cp437("╔═╗"), "\xC9\xCD\xBB");
  EXPECT_EQ(Cp437("Preis 5€"), "Preis 5?");  // no euro sign in code page 437
  EXPECT_EQ(Cp437Code(U'€'), -1);
}

TEST(Cp437, MalformedUtf8NeverReadsPastTheEnd) {
  EXPECT_EQ(Cp437("a\xC3"), "a?");
  EXPECT_EQ(Cp437("\xE2\x95"), "??");
  EXPECT_EQ(Cp437("\xFFx"), "?x");
}

}  // namespace
