/*
 * Tests the main menu with a scripted backend. The fixture counts header drawings through the
 * console's callback, which returns a fixed value on every call. The tests check the entries'
 * places and texts, the right-aligned key hints, and that only function keys lead to a redraw.
 */
#include "app/main_menu.h"

#include <gtest/gtest.h>

#include "platform/posix_files.h"
#include "support/test_console.h"

namespace {

struct MenuFixture {
  explicit MenuFixture(std::initializer_list<std::string_view> keys)
      : backend(KeyScript(keys)), con(backend, [this] {
          ++headerDraws;
          return 400000;
        }) {}
  void Run() {
    Context ctx{con, config, season, RealFileSystem(), clock, ""};
    MainMenu(ctx);
  }
  TestBackend backend;
  int headerDraws = 0;
  Console con;
  Config config;
  Season season;
  FixedClock clock{{2026, 6, 1, 1}};
};

TEST(MainMenu, ShowsElevenEntriesAtTheirPlaces) {
  MenuFixture m({"F10"});
  m.Run();
  // The first screen captured is the one at which F10 was read.
  const ScreenCells& shown = m.backend.ScreensAtKeys().at(0);
  const struct {
    int column, row;
    std::string text;
  } entries[] = {
      {22, 5, "F1 ==> Mitspieler/Highscores"}, {22, 6, "F2 ==> Ergebniseingabe"},
      {22, 8, "F3 ==> Tipeingabe"},            {22, 9, "F4 ==> Tips aus Datei einlesen"},
      {22, 11, "F5 ==> Datenausgabe"},         {22, 12, "F6 ==> Datenanzeige"},
      {22, 14, "F7 ==> Tipmail erzeugen"},     {22, 16, "F8 ==> Verwaltung"},
      {22, 17, "F9 ==> Konfiguration"},        {21, 19, "F10 ==> Programm beenden"},
      {21, 21, "F11 ==> Kurzanleitung"},
  };
  for (const auto& e : entries) {
    // Example: F1's text starts at column 22 and is 28 characters long, so it ends at 49. One
    // blank cell is checked on each side of it.
    const int last = e.column + static_cast<int>(e.text.size()) - 1;
    EXPECT_EQ(TextAt(shown, e.row, e.column - 1, last + 1), " " + e.text + " ");
  }
  const std::string hints = "<F1> <F2> <F3> <F4> <F5> <F6> <F7> <F8> <F9> <F11> <F10>";
  // The hint line is 56 characters long, so right alignment puts it at columns 24 to 79.
  EXPECT_EQ(TextAt(shown, 24, 80 - static_cast<int>(hints.size()), 79), hints);
  EXPECT_EQ(TextAt(shown, 2, 2, 13), "KORVANT 1.16");
}

TEST(MainMenu, OtherKeysNeitherRedrawNorEnd) {
  MenuFixture m({"a", "ESC", "RET", "F10"});
  m.Run();
  // None of a, ESC and RET is a function key, so none of them redraws the menu.
  EXPECT_EQ(m.headerDraws, 1);  // drawn once on entry only
  EXPECT_EQ(m.backend.ScreensAtKeys().size(), 4u);
  EXPECT_TRUE(m.backend.ScriptDone());
}

TEST(MainMenu, FunctionKeysClearAndRedraw) {
  MenuFixture m({"F12", "x", "F12", "F10"});
  m.Run();
  // One drawing on entry plus one after each F12 makes 3. The x in between does not redraw, and
  // F10 ends the loop before any redraw.
  EXPECT_EQ(m.headerDraws, 3);
  // Screen 1 is captured when x is read, after the first F12 has cleared the work area and redrawn
  // the menu.
  const ScreenCells& afterF12 = m.backend.ScreensAtKeys().at(1);
  EXPECT_EQ(TextAt(afterF12, 5, 22, 49), "F1 ==> Mitspieler/Highscores");
}

}  // namespace
