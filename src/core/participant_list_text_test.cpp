/*
 * Tests the participant text functions. Single lines must parse into nodes, including wrapped IDs,
 * kept trailing spaces and cut texts. Lines without a participant must be refused. Lines must be
 * merged into an existing season by ID, an empty list must get the results record, and the list
 * must be written back with and without umlauts.
 */
#include "core/participant_list_text.h"

#include <gtest/gtest.h>

#include "platform/cp437.h"
#include "support/season_builder.h"
#include "support/text_lines.h"

namespace {

TEST(ParticipantListText, LinesIntoNodes) {
  // Each case gives a line and the expected ID and texts; spaces before a name are skipped but
  // trailing ones stay, as in "Weiß " and "Hans-Peter ".
  const struct {
    std::string line;
    int id;
    std::string surname, firstName, comment;
  } cases[] = {
      {"Bäcker;Jürgen;1;2:2449/413.12", 1, "Bäcker", "Jürgen", "2:2449/413.12"},
      {"   Groß;   Hans-Peter ;2;", 2, "Groß", "Hans-Peter ", ""},
      {"Weiß ;Ulrich;300;x", 44, "Weiß ", "Ulrich", "x"},
      {"Lang;Anna; 5;x", 251, "Lang", "Anna", "x"},
      {"Zimmermann-Schulze;Anna;12;", 12, "Zimmermann-Schu", "Anna", ""},
      {"Kurz;K;7;mit;Semikolon", 7, "Kurz", "K", "mit"},
      {"Ohne;ID;;x", 0, "Ohne", "ID", "x"},
      {";;8;", 8, "", "", ""},
      {"Müller;Käthe;3;" + std::string(80, 'k'), 3, "Müller", "Käthe", std::string(15, 'k')},
  };
  for (const auto& c : cases) {
    const auto node = ParseParticipantLine(Cp437(c.line));
    ASSERT_TRUE(node.has_value()) << c.line;
    EXPECT_EQ(node->id, c.id) << c.line;
    EXPECT_EQ(node->surname, Cp437(c.surname)) << c.line;
    EXPECT_EQ(node->firstName, Cp437(c.firstName)) << c.line;
    EXPECT_EQ(node->comment, Cp437(c.comment)) << c.line;
    // A parsed node starts without tips.
    EXPECT_FALSE(node->tips[1].HasScore());
  }
}

TEST(ParticipantListText, LinesThatNameNoParticipantAreSkipped) {
  // "Name;Vorname;5" and "a;b" have too few ";", and "255;x" carries the ID of a node without ID.
  for (const std::string& line : std::vector<std::string>{"", "   ", "Name;Vorname;5", "a;b", "Name;Vorname;255;x",
                                 // the third ";" lies beyond the 78 characters read
                                 std::string(76, 'x') + ";;;"}) {
    EXPECT_FALSE(ParseParticipantLine(line).has_value()) << line;
  }
}

TEST(ParticipantListText, KnownIdsAreRenamedAndNewOnesAppended) {
  Season season = SeasonWith(3);
  // Tips are set on participant 2 before the text renames it, so the test can show that renaming
  // keeps them.
  SetMatchday(season.players[2], 1, "1:0 2:2 0:3 - - - - - 4:1");
  // The second line for ID 4 finds the node that the first one appended; the junk and empty lines
  // are skipped, and ID 0 renames the results.
  ApplyParticipantLines("Neu;Name;2;Kommentar\r\n"
                        "Vier;Name;4;\r\n"
                        "falsch\r\n"
                        "\r\n"
                        "Ergebnisse;Echt;0;\r\n"
                        "Vier;Zweiter;4;neu\r\n",
                        season.players);
  // ID 4 appears only once, so the second line for ID 4 did not append a second node.
  EXPECT_EQ(IdsInOrder(season.players), (std::vector<int>{0, 1, 2, 3, 4}));
  const PlayerNode& renamed = season.players[2];
  EXPECT_EQ(renamed.surname, "Neu");
  EXPECT_EQ(renamed.firstName, "Name");
  EXPECT_EQ(renamed.comment, "Kommentar");
  EXPECT_EQ(renamed.tips[1], Score("1:0"));
  EXPECT_EQ(renamed.tips[9], Score("4:1"));
  // A line with ID 0 renames the results record in place.
  EXPECT_EQ(season.players[0].surname, "Ergebnisse");
  EXPECT_EQ(season.players[4].firstName, "Zweiter");
  EXPECT_EQ(season.players[4].comment, "neu");
  // A node appended from text has no tip for any game.
  for (int game = 1; game <= kGames; ++game) EXPECT_FALSE(season.players[4].tips[game].HasScore());
}

TEST(ParticipantListText, AnEmptyListGetsTheResultsFirst) {
  PlayerList players;
  // The list is empty and the line's ID is not 0, so the default results record is put in first.
  ApplyParticipantLines("Erster;Tipper;5;\r\n", players);
  EXPECT_EQ(IdsInOrder(players), (std::vector<int>{0, 5}));
  EXPECT_EQ(players[0].firstName, "MASTER");
  EXPECT_EQ(players[0].surname, "TIPPER");
  // A list that begins with the results takes them as they are.
  players.clear();
  // The first line has ID 0 and becomes the results itself; no default record is added.
  ApplyParticipantLines("Echte;Ergebnisse;0;\r\nErster;Tipper;5;\r\n", players);
  EXPECT_EQ(IdsInOrder(players), (std::vector<int>{0, 5}));
  EXPECT_EQ(players[0].surname, "Echte");
}

TEST(ParticipantListText, WrittenLines) {
  Season season;
  season.players = {NewResultsNode(), Participant(12, Cp437("Müller"), Cp437("Jürgen"), "2:1/2.3"),
                    Participant(3, Cp437("Weiß"), "Anna", ""),
                    Participant(200, std::string(15, 'S'), std::string(15, 'V'),
                                Cp437("ÄÖÜäöüßßßßßßßßß"))};
  // Kept umlauts are written verbatim, the results node never appears, and every line ends with CR
  // LF.
  EXPECT_EQ(ParticipantLines(season.players, true),
            Cp437Lines({"Müller;Jürgen;12;2:1/2.3", "Weiß;Anna;3;",
                        "SSSSSSSSSSSSSSS;VVVVVVVVVVVVVVV;200;ÄÖÜäöüßßßßßßßßß"}));
  // Spelt out, the last line grows beyond 70 characters and is cut.
  const std::string spelt = "SSSSSSSSSSSSSSS;VVVVVVVVVVVVVVV;200;AeOeUeaeoeuessssssssssssssssss";
  // The expected last line goes through the same 70-character cut as the writer.
  EXPECT_EQ(ParticipantLines(season.players, false),
            "Mueller;Juergen;12;2:1/2.3\r\nWeiss;Anna;3;\r\n" + spelt.substr(0, 70) + "\r\n");
  // A list holding only the results and an empty list both give empty text.
  EXPECT_EQ(ParticipantLines({NewResultsNode()}, true), "");
  EXPECT_EQ(ParticipantLines({}, true), "");
}

}  // namespace
