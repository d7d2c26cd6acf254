/*
 * Checks the key test screen's frame and list through scripted key presses. The finished screen is
 * checked, and so are the screens captured before each key read. A key pushed after F10 shows that
 * reading stops there.
 */
#include "console/key_test_screen.h"

#include <gtest/gtest.h>

#include "support/test_console.h"

namespace {

std::string Repeat(const std::string& glyph, int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += glyph;
  return text;
}

TEST(KeyTestScreen, ListsEveryKeyWithNameAndCodesUntilF10) {
  TestScreen s({"F1", "A", "SPACE", "Ü"});
  s.backend.Push({0, 16});    // Alt+Q, which has no name
  s.backend.Push({224, 75});  // Left of the separate cursor block
  s.backend.Push(KeyPressFor("F10"));
  // This key must stay unread after F10.
  s.backend.Push(KeyPressFor("a"));
  RunKeyTest(s.con);
  EXPECT_FALSE(s.backend.ScriptDone()) << "a key after F10 was read";

  EXPECT_EQ(s.Row(1), "╔" + Repeat("═", 78) + "╗");
  EXPECT_EQ(s.Row(25), "╚" + Repeat("═", 78) + "╝");
  EXPECT_NE(s.Row(2).find("KORVANT 1.16"), std::string::npos);
  EXPECT_NE(s.Row(5).find("Tastentest"), std::string::npos);
  EXPECT_NE(s.Row(7).find("F10 beendet den Test."), std::string::npos);
  EXPECT_EQ(s.Text(24, 75, 80), "<F10>║");

  EXPECT_EQ(s.Text(9, 21, 58), "  Nr.   Name       Zeichen   Erweitert");
  const char* const expected[] = {
      "    1   \"F1\"             0          59",  //
      "    2   \"a\"             65           0",  // the capital, named in lower case
      "    3   \"\"              32           0",  // the empty name shows as ""
      "    4   \"ü\"            154           0",  //
      "    5   \"?????\"          0          16",  //
      "    6   \"LEFT\"         224          75",
  };
  for (int i = 0; i < 6; ++i) EXPECT_EQ(s.Text(10 + i, 21, 58), expected[i]) << i;
  // Only six keys were listed, so row 16 stays blank.
  EXPECT_EQ(s.Text(16, 2, 79), std::string(78, ' '));
}

TEST(KeyTestScreen, ShowsEachKeyBeforeTheNextIsRead) {
  TestScreen s({"F1", "j", "F10"});
  RunKeyTest(s.con);
  const auto& screens = s.backend.ScreensAtKeys();
  // Three keys were read, so three screens were captured. The first, taken before any key, shows
  // an empty list.
  ASSERT_EQ(screens.size(), 3u);
  EXPECT_EQ(TextAt(screens[0], 10, 21, 58), std::string(38, ' '));
  EXPECT_EQ(TextAt(screens[1], 10, 21, 58), "    1   \"F1\"             0          59");
  EXPECT_EQ(TextAt(screens[2], 11, 21, 58), "    2   \"j\"            106           0");
}

TEST(KeyTestScreen, TheListKeepsTheLatestTwelveKeys) {
  TestScreen s;
  // Fourteen keys fill twelve rows, so keys 1 and 2 are dropped and the list runs from 3 at row 10
  // to 14 at row 21.
  for (char key = 'a'; key <= 'n'; ++key) s.backend.Push({static_cast<std::uint8_t>(key), 0});
  s.backend.Push(KeyPressFor("F10"));
  RunKeyTest(s.con);
  EXPECT_EQ(s.Text(10, 21, 58), "    3   \"c\"             99           0");
  EXPECT_EQ(s.Text(21, 21, 58), "   14   \"n\"            110           0");
  EXPECT_EQ(s.Text(22, 2, 79), std::string(78, ' '));
}

}  // namespace
