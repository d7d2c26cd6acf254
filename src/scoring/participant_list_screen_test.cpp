/*
 * Drives the participant list with scripted keys and inspects the screens that the test console
 * records at each key read; screen n is the picture at the n-th read, counting from 0. ListScreen
 * keeps the console, configuration, season and a fixed clock, and Show builds a Context over them,
 * so the season a test built is the one that gets scored, ranked and sorted.
 */
#include "platform/posix_files.h"
#include "scoring/participant_list_screen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/cp437.h"
#include "support/season_builder.h"
#include "support/test_console.h"

namespace {

struct PlacedText {
  int column;
  int row;
  std::string_view text;
};

struct ListScreen {
  explicit ListScreen(std::initializer_list<std::string_view> keys, Season start)
      : s(keys), season(std::move(start)) {}

  void Show() {
    Context ctx{s.con, config, season, RealFileSystem(), clock, ""};
    ShowParticipants(ctx);
  }
  // The positions shown in rows first..last of the screen at a key read.
  std::vector<int> Positions(std::size_t screen, int first, int last) const {
    std::vector<int> positions;
    for (int row = first; row <= last; ++row) {
      // Columns 2..4 hold the right-aligned Pos number; std::stoi skips the leading blanks, so "
      // 12" reads as 12.
      positions.push_back(std::stoi(TextAt(s.backend.ScreensAtKeys().at(screen), row, 2, 4)));
    }
    return positions;
  }
  std::string TextAtKey(std::size_t screen, int row, int first, int last) const {
    return TextAt(s.backend.ScreensAtKeys().at(screen), row, first, last);
  }
  // Each text (UTF-8) stands from its column on in its row of the screen at a key read.
  void ExpectTexts(std::size_t screen, std::initializer_list<PlacedText> texts) const {
    for (const PlacedText& t : texts) {
      // Counts the bytes that are not UTF-8 continuation bytes, so the width matches the screen
      // columns: "ESC ==> Hauptmenü" is 18 bytes but 17 columns.
      const int glyphs = static_cast<int>(
          std::count_if(t.text.begin(), t.text.end(), [](char ch) { return (ch & 0xC0) != 0x80; }));
      EXPECT_EQ(TextAtKey(screen, t.row, t.column, t.column + glyphs - 1), t.text)
          << "row " << t.row << ", column " << t.column;
    }
  }

  TestScreen s;
  Config config;
  Season season;
  FixedClock clock{Date{1999, 3, 1, 1}};
};

std::vector<int> Range(int first, int last) {
  std::vector<int> values;
  for (int v = first; v <= last; ++v) values.push_back(v);
  return values;
}

TEST(ShowParticipants, OrderMenuAtItsPlaces) {
  ListScreen l({"a", "F11", "ESC"}, SeasonWith(2));
  l.Show();
  const auto& screens = l.s.backend.ScreensAtKeys();
  ASSERT_EQ(screens.size(), 3u);  // other keys leave the menu waiting
  l.ExpectTexts(0, {
                       {27, 8, "Sortierung nach"},
                       {20, 10, "F1 ==> Identifikationsnummer (ID)"},
                       {20, 11, "F2 ==> Name"},
                       {20, 12, "F3 ==> Kommentar"},
                       {20, 13, "F4 ==> getippten Spieltagen"},
                       {20, 14, "F5 ==> Gesamtpunkten"},
                       {20, 15, "F6 ==> Punktedurchschnitt"},
                       {19, 20, "ESC ==> Hauptmenü"},
                       {45, 24, "<F1> <F2> <F3> <F4> <F5> <F6> <ESC>"},
                   });
  // The hint, 35 characters from column 45, ends at column 79, so columns 2..44 of row 24 stay
  // blank.
  EXPECT_EQ(l.TextAtKey(0, 24, 2, 44), std::string(43, ' '));
  // Opening the screen scored and ranked the participants.
  EXPECT_FALSE(l.season.scoresStale);
  EXPECT_EQ(l.season.players[1].rank, 1);
  EXPECT_EQ(l.season.players[1].averageText, " 0.00");
}

TEST(ShowParticipants, WithoutParticipantsReturnsAtOnce) {
  // No key is scripted: reading one would throw.
  for (Season season : {Season{}, SeasonWith(0)}) {
    ListScreen l({}, season);
    l.Show();
    EXPECT_TRUE(l.s.backend.ScreensAtKeys().empty());
    // Season{} has no nodes and SeasonWith(0) has only the real results; both have fewer than two
    // nodes, so ShowParticipants returns before scoring and scoresStale stays set.
    EXPECT_TRUE(l.season.scoresStale);
  }
}

TEST(ShowParticipants, RowsShowEveryColumnAtItsPlace) {
  Season season = SeasonWith(0);
  season.players.push_back(Participant(7, "Mustermann", "Erika", "2:2449/1.5"));
  season.players.push_back(Participant(12, Cp437("Müller"), "Hans", "abc"));
  season.players.push_back(
      Participant(254, "Langnamiger-Typ", "Maximilianus-Jo", "Kommentar-lang"));
  FillMatchdays(season.players[0], 1, 4, {2, 1});
  FillMatchdays(season.players[1], 1, 4, {2, 1});  // 4 points a game
  FillMatchdays(season.players[2], 1, 4, {3, 0});  // 2 points a game
  SetMatchday(season.players[3], 1, "2:1");
  ListScreen l({"F1", "ESC", "ESC"}, std::move(season));
  l.Show();
  // Screen 1 is at the first ESC, with the list shown; the 42-character title centred in columns
  // 2..79 leaves 18 blanks on each side.
  EXPECT_EQ(l.TextAtKey(1, 4, 2, 79),
            "                  Sortierung nach Identifikationsnummer (ID)                  ");
  EXPECT_EQ(l.TextAtKey(1, 5, 2, 79),
            " Pos Platz ID  Vorname        Nachname        Kommentar        Tage Pkt  P/T  ");
  EXPECT_EQ(l.TextAtKey(1, 6, 2, 79), std::string(78, ' '));
  // 144 points over 4 matchdays show as 36.00, and in the next row 72 points show as 18.00.
  EXPECT_EQ(l.TextAtKey(1, 7, 2, 79),
            "  1)   1.   7  Erika          Mustermann      2:2449/1.5         4  144 36.00 ");
  // A comment of three characters is not shown.
  EXPECT_EQ(l.TextAtKey(1, 8, 2, 79),
            "  2)   2.  12  Hans           Müller                             4   72 18.00 ");
  EXPECT_EQ(l.TextAtKey(1, 9, 2, 79),
            "  3)   3. 254  Maximilianus-JoLangnamiger-Typ Kommentar-lang     0    4  0.00 ");
  EXPECT_EQ(l.TextAtKey(1, 10, 2, 79), std::string(78, ' '));
  EXPECT_EQ(l.TextAtKey(1, 24, 69, 79), "<ESC> <F10>");
  EXPECT_EQ(l.TextAtKey(1, 24, 2, 68), std::string(67, ' '));
  // ESC went back to the order menu on a blank work area.
  EXPECT_EQ(l.TextAtKey(2, 10, 20, 52), "F1 ==> Identifikationsnummer (ID)");
  for (int row : {4, 5, 7, 9, 16, 21, 22}) {
    // The title, header and list rows are cleared before the menu is drawn again on screen 2.
    EXPECT_EQ(l.TextAtKey(2, row, 2, 79), std::string(78, ' ')) << row;
  }
}

TEST(ShowParticipants, MatchdaysColumnCountsAmongThePlayedMatchdays) {
  // Results for matchdays 1 to 10 except 5: nine played, the last one is 10.
  Season season = SeasonWith(1);
  FillMatchdays(season.players[0], 1, 10, {1, 1});
  FillMatchdays(season.players[0], 5, 5, {});
  FillMatchdays(season.players[1], 1, 10, {0, 0});
  ListScreen l({"F4", "F10"}, std::move(season));
  l.Show();
  // The scored field counts 10 matchdays, and F4 sorts by it, while the column counts only among
  // the nine matchdays played in the real results and shows 9.
  EXPECT_EQ(l.season.players[1].countedMatchdays, 10);
  EXPECT_EQ(l.TextAtKey(1, 7, 64, 67), "   9");
  // The 36-character title centred in 78 columns starts 21 blanks in, at column 23.
  EXPECT_EQ(l.TextAtKey(1, 4, 23, 58), "Sortierung nach getippten Spieltagen");
}

TEST(ShowParticipants, ExactlyNineParticipantsNeedNoScrolling) {
  ListScreen l({"F1", "DOWN", "F10"}, SeasonWith(9));
  l.Show();
  // Nine participants are not enough for the scrolling list, so the three screens are F1 at the
  // menu, then DOWN and F10 while the list waits.
  ASSERT_EQ(l.s.backend.ScreensAtKeys().size(), 3u);
  EXPECT_EQ(l.Positions(1, 7, 15), Range(1, 9));
  EXPECT_EQ(l.TextAtKey(1, 15, 17, 24), "Vorname9");
  EXPECT_EQ(l.Positions(2, 7, 15), Range(1, 9));  // DOWN is no key here
  // A short list gets no scroll help, so these rows stay blank.
  for (int row : {16, 18, 19, 20, 22}) {
    EXPECT_EQ(l.TextAtKey(1, row, 2, 79), std::string(78, ' ')) << row;
  }
}

TEST(ShowParticipants, TwelveParticipantsScrollWithWrapAround) {
  ListScreen l({"F1", "UP", "END", "HOME", "PGUP", "HOME", "PGDN", "DOWN", "x", "F10"},
               SeasonWith(12));
  l.Show();
  // One screen is for F1 at the menu and nine are for the keys read while scrolling, F10 included.
  ASSERT_EQ(l.s.backend.ScreensAtKeys().size(), 10u);
  // The tops traced with a count of 12: UP from 1 gives 0, which wraps to 12; END gives 12 - 9 =
  // 3; PGUP from 1 gives -9 + 12 = 3; PGDN from 1 gives 11; DOWN from 11 gives 12.
  const std::vector<int> from12 = {12, 1, 2, 3, 4, 5, 6, 7, 8, 9};
  EXPECT_EQ(l.Positions(1, 7, 16), Range(1, 10));
  EXPECT_EQ(l.Positions(2, 7, 16), from12);        // UP from the top
  EXPECT_EQ(l.Positions(3, 7, 16), Range(3, 12));  // END
  EXPECT_EQ(l.Positions(4, 7, 16), Range(1, 10));  // HOME
  EXPECT_EQ(l.Positions(5, 7, 16), Range(3, 12));  // PGUP from 1
  EXPECT_EQ(l.Positions(6, 7, 16), Range(1, 10));  // HOME
  EXPECT_EQ(l.Positions(7, 7, 16), (std::vector<int>{11, 12, 1, 2, 3, 4, 5, 6, 7, 8}));
  EXPECT_EQ(l.Positions(8, 7, 16), from12);  // DOWN
  EXPECT_EQ(l.Positions(9, 7, 16), from12);  // another key changes nothing
  EXPECT_EQ(l.TextAtKey(2, 7, 11, 30), "  12  Vorname12     ");
  EXPECT_EQ(l.TextAtKey(1, 17, 2, 79), std::string(78, ' '));
  // The 50-character hint line starts at column 30 and ends at column 79.
  l.ExpectTexts(1, {
                       {17, 18, "UP ==> 1 nach oben"},
                       {45, 18, "DOWN ==> 1 nach unten"},
                       {15, 19, "PGUP ==> 10 nach oben"},
                       {45, 19, "PGDN ==> 10 nach unten"},
                       {15, 20, "HOME ==> Zum Anfang"},
                       {46, 20, "END ==> Ans Ende"},
                       {16, 22, "ESC ==> Untermenü"},
                       {46, 22, "F10 ==> Hauptmenü"},
                       {30, 24, "<HOME> <END> <UP> <DOWN> <PGUP> <PGDN> <ESC> <F10>"},
                   });
}

TEST(ShowParticipants, ListStaysInTheChosenOrder) {
  Season season = SeasonWith(0);
  season.players.push_back(Participant(3, "Zorn", "Eva"));
  season.players.push_back(Participant(1, "Bauer", "Udo"));
  season.players.push_back(Participant(2, "Adam", "Ina"));
  FillMatchdays(season.players[0], 1, 1, {1, 0});
  FillMatchdays(season.players[2], 1, 1, {1, 0});  // ID 1: 36 points
  FillMatchdays(season.players[3], 1, 1, {2, 0});  // ID 2: 18 points
  ListScreen l({"F2", "ESC", "F5", "F10"}, std::move(season));
  l.Show();
  // Screen 1 shows the F2 order: Adam (ID 2) comes first by name but is placed 2nd, since ID 1
  // scored 36 points and ID 2 scored 18.
  EXPECT_EQ(l.TextAtKey(1, 7, 32, 35), "Adam");
  EXPECT_EQ(l.TextAtKey(1, 7, 2, 10), "  1)   2.");
  // Screen 3 is at F10, after the F5 choice; the 29-character title is centred among 49 blanks.
  EXPECT_EQ(l.TextAtKey(3, 4, 2, 79),
            "                         Sortierung nach Gesamtpunkten                        ");
  EXPECT_EQ(l.TextAtKey(3, 9, 2, 10), "  3)   3.");
  // Sorted by ID and then by total, the points 36, 18 and 0 fall into ID order, and the season
  // keeps that order after the screen closes.
  EXPECT_EQ(IdsInOrder(l.season.players), (std::vector<int>{0, 1, 2, 3}));
  EXPECT_EQ(l.season.players[3].listMark, 3);
}

}  // namespace
