/*
 * Tests of the text.h routines at their edges: zero and negative counts, the widest int32 values,
 * overflow while reading digits, empty fields, case only for a to z, the 78-character pattern
 * limit and the 255 cut. The Append forms are checked behind an existing prefix to show they
 * extend the line.
 */
#include "text/text.h"

#include <gtest/gtest.h>

namespace {

TEST(Text, Spaces) {
  EXPECT_EQ(Spaces(0), "");
  EXPECT_EQ(Spaces(-2), "");
  EXPECT_EQ(Spaces(3), "   ");
  // 300 blanks are asked for; the count is capped at 255.
  EXPECT_EQ(Spaces(300).size(), 255u);
}

TEST(Text, IntToText) {
  EXPECT_EQ(IntToText(-5), "-5");
  EXPECT_EQ(IntToText(0), "0");
  EXPECT_EQ(IntToText(2147483647), "2147483647");
  EXPECT_EQ(IntToText(-2147483647 - 1), "-2147483648");
  std::string line = "ID;";
  AppendNumber(line, -12);
  EXPECT_EQ(line, "ID;-12");
}

TEST(Text, ZeroPaddedFillsUpToTheWidthOnly) {
  const struct {
    std::int32_t value;
    int digits;
    const char* expected;
  } cases[] = {{5, 3, "005"}, {42, 3, "042"}, {123, 3, "123"}, {1234, 3, "1234"},
               {0, 2, "00"},  {7, 0, "7"},    {-5, 3, "-005"}};
  for (const auto& c : cases) {
    EXPECT_EQ(ZeroPadded(c.value, c.digits), c.expected) << c.value;
    // The prefix checks that zeros are inserted after what the line already holds, not at the
    // start of the line.
    std::string line = "15.";
    AppendZeroPadded(line, c.value, c.digits);
    EXPECT_EQ(line, std::string("15.") + c.expected) << c.value;
  }
}

// "2147483648" is one above the int32 maximum and gives -1. "000000000000001" has many digits but
// a small value, so it reads as 1.
TEST(Text, DigitsToNumberReadsEveryDigitAsOneNumber) {
  const struct {
    const char* text;
    std::int32_t expected;
  } cases[] = {
      {"12a3", 123},       {" 7 ", 7},           {"007", 7},         {"-5", 5},
      {"abc", -1},         {"", -1},             {"2147483647", 2147483647},
      {"2147483648", -1},  {"99999999999", -1},  {"F1", 1},          {"000000000000001", 1},
  };
  for (const auto& c : cases) EXPECT_EQ(DigitsToNumber(c.text), c.expected) << c.text;
}

TEST(Text, TakeFieldSplitsOffUpToTheSeparator) {
  // The two separators in a row yield an empty field, and the separator at the end leaves rest
  // empty. A further call on an empty rest gives an empty field.
  std::string_view rest = "a;;b c;";
  EXPECT_EQ(TakeField(rest, ';'), "a");
  EXPECT_EQ(rest, ";b c;");
  EXPECT_EQ(TakeField(rest, ';'), "");
  EXPECT_EQ(TakeField(rest, ';'), "b c");
  EXPECT_EQ(rest, "");
  EXPECT_EQ(TakeField(rest, ';'), "");
  rest = "no separator";
  EXPECT_EQ(TakeField(rest, ';'), "no separator");
  EXPECT_EQ(rest, "");
}

TEST(Text, UpperCaseLeavesUmlauts) {
  EXPECT_EQ(UpperCase("tips.asc"), "TIPS.ASC");
  // The byte 0x81 is outside a to z and stays unchanged.
  EXPECT_EQ(UpperCase("m\x81ller"), "M\x81LLER");
  EXPECT_EQ(UpperCase(" a "), " A ");
}

TEST(Text, SameIgnoringCase) {
  EXPECT_TRUE(SameIgnoringCase("Content-Type", "CONTENT-type"));
  EXPECT_TRUE(SameIgnoringCase("", ""));
  EXPECT_FALSE(SameIgnoringCase("base64", "base6"));
  EXPECT_FALSE(SameIgnoringCase("utf-8", "utf_8"));
  // Only a-z have capitals: umlauts differ as they are.
  EXPECT_FALSE(SameIgnoringCase("\x84", "\x8E"));
}

TEST(Text, CountChar) {
  EXPECT_EQ(CountChar("a;b;;c", ';'), 3);
  // 255 as uint8_t matches the 0xFF bytes of the text.
  EXPECT_EQ(CountChar("\xFF\xFF", 255), 2);
  EXPECT_EQ(CountChar("", ';'), 0);
}

TEST(Text, FindText) {
  EXPECT_EQ(FindText("xxabc", "abc"), 3);
  EXPECT_EQ(FindText("xxab", "abc"), 0);
  EXPECT_EQ(FindText("ab", "abc"), 0);
  EXPECT_EQ(FindText("Abc", "abc"), 0);
  EXPECT_EQ(FindText("abc", ""), 0);
  // Only the first 78 characters of a pattern take part.
  const std::string text = std::string(78, 'x') + "y";
  // The pattern is cut to its 78 x characters, so its z never takes part and the match is at
  // position 1.
  EXPECT_EQ(FindText(text, std::string(78, 'x') + "z"), 1);
}

TEST(Text, ReplaceFirstReplacesOnlyTheFirst) {
  EXPECT_EQ(ReplaceFirst("Nr. {ID} und {ID}", "{ID}", "17"), "Nr. 17 und {ID}");
  EXPECT_EQ(ReplaceFirst("{ID}", "{ID}", ""), "");
  // 250 characters plus 10 replacement characters make 260; the result has 255.
  EXPECT_EQ(ReplaceFirst(std::string(250, 'a') + "{X}", "{X}", "0123456789").size(), 255u);
}

}  // namespace
