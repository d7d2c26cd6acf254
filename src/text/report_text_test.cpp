/*
 * Tests of the report text routines. The numeric ones check padding, alignment and column filling,
 * and widths the value already exceeds. The umlaut ones check ReplaceUmlauts against its full
 * replacement table over every byte value, on sample names, and on the cut to 255.
 */
#include "text/report_text.h"

#include <gtest/gtest.h>

#include "platform/cp437.h"

namespace {

TEST(ReportText, NumbersAndPadding) {
  EXPECT_EQ(ZeroPadded(5, 3), "005");
  EXPECT_EQ(ZeroPadded(42, 3), "042");
  EXPECT_EQ(ZeroPadded(123, 3), "123");
  EXPECT_EQ(ZeroPadded(1234, 2), "1234");
  EXPECT_EQ(ZeroPadded(0, 2), "00");
  EXPECT_EQ(RightAligned(5, 3), "  5");
  EXPECT_EQ(RightAligned(-12, 3), "-12");
  // A text wider than the field gets no blanks and is not shortened.
  EXPECT_EQ(RightAligned("abcd", 3), "abcd");
  std::string line = "ab";
  PadToColumn(line, 5);
  EXPECT_EQ(line, "ab   ");
  // The line already holds 5 characters, past column 4, so nothing is added and nothing is cut.
  PadToColumn(line, 4);
  EXPECT_EQ(line, "ab   ");
}

// Numbers right-aligned behind what the line holds, however long they are.
TEST(ReportText, NumbersAppendedRightAligned) {
  // {12345, 3} shows a number wider than its field written in full. The lowest int is spelled
  // -2147483647 - 1 because 2147483648 alone is no int literal; its 11 characters exactly fill
  // width 11.
  const struct {
    int value;
    int width;
    const char* appended;
  } cases[] = {
      {7, 4, "   7"}, {0, 1, "0"}, {-12, 4, " -12"}, {12345, 3, "12345"},
      {-2147483647 - 1, 11, "-2147483648"},
  };
  for (const auto& c : cases) {
    // The "x;" prefix checks that the number is appended behind what the line holds instead of
    // replacing it.
    std::string line = "x;";
    AppendRightAligned(line, c.value, c.width);
    EXPECT_EQ(line, std::string("x;") + c.appended) << c.value;
  }
}

TEST(ReportText, ReplaceUmlautsFollowsItsTable) {
  const struct {
    unsigned char code;
    const char* replacement;
  } table[] = {
      {129, "ue"}, {130, "e"},  {131, "a"},  {132, "ae"}, {133, "a"},  {134, "a"},  {135, "c"},
      {136, "e"},  {137, "e"},  {138, "e"},  {139, "i"},  {140, "i"},  {141, "i"},  {142, "Ae"},
      {143, "A"},  {145, "ae"}, {147, "o"},  {148, "oe"}, {149, "o"},  {150, "u"},  {151, "u"},
      {152, "y"},  {153, "Oe"}, {154, "Ue"}, {160, "a"},  {161, "i"},  {162, "o"},  {163, "u"},
      {164, "n"},  {165, "N"},  {225, "ss"},
  };
  std::string everyCode;
  std::string expected;
  // Builds the 256 byte values in order, each next to the text expected for it: the table's
  // replacement, or else the byte itself.
  for (int code = 0; code < 256; ++code) {
    everyCode += static_cast<char>(code);
    std::string replacement(1, static_cast<char>(code));
    for (const auto& entry : table) {
      if (entry.code == code) replacement = entry.replacement;
    }
    expected += replacement;
  }
  // Every code in one text: the table's codes replaced, all others (Ç, É, Æ among them)
  // copied; the result is cut to 255.
  EXPECT_EQ(ReplaceUmlauts(everyCode), expected.substr(0, 255));
  // Codes 0 to 127 each give one character, so the expected text from position 128 on is exactly
  // what codes 128 to 255 produce.
  EXPECT_EQ(ReplaceUmlauts(everyCode.substr(128)), expected.substr(128, 255));
}

TEST(ReportText, ReplaceUmlautsOnNames) {
  const struct {
    const char* name;
    const char* written;
  } cases[] = {
      {"Müller", "Mueller"},     {"Weiß", "Weiss"}, {"Gonçalves", "Goncalves"},
      {"Ñúñez", "Nunez"},        {"Çelik", "Çelik"}, {"Émile", "Émile"},
      {"ÄÖÜäöü", "AeOeUeaeoeue"}, {"", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ReplaceUmlauts(Cp437(c.name)), Cp437(c.written)) << c.name;
  }
  // 200 bytes of a two-letter replacement would give 400 characters; the result stops at 255.
  EXPECT_EQ(ReplaceUmlauts(std::string(200, '\x81')).size(), 255u);
}

}  // namespace
