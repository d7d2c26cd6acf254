/*
 * Checks every status builder's row and text, including zero padding to three digits for
 * participants and two for matchdays, and that ShowStatus centres its text over the row without
 * clearing it.
 */
#include "reports/report_status.h"

#include <gtest/gtest.h>

#include "platform/cp437.h"
#include "support/test_console.h"

namespace {

TEST(ReportStatus, TextsAndRows) {
  const struct {
    StatusLine status;
    int row;
    const char* text;
  } cases[] = {
      {HighScoreStatus(5), 12, "Schreibe Highscores des 5. Spieltags, Sortierung nach: "},
      {SimpleTableStatus(5), 12, "Schreibe einfache Tabelle von Spieler 005"},
      {DetailedTableStatus(42), 12, "Schreibe ausführliche Tabellen von Spieler 042"},
      {TipListRunStatus(), 10, "Schreibe Spielertips"},
      {ParticipantTipsStatus(123), 12, "Schreibe Tips von Spieler 123"},
      {MatchdayTipsStatus(5), 12, "Schreibe Tips von Spieltag 05"},
      {DatabaseStatus(0), 12, "Schreibe Datenbankimportdateien, aktueller Spieler: 000"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.status.row, c.row) << c.text;
    // Compared after Cp437ToUtf8, because the detailed-table text is stored converted and holds an
    // umlaut.
    EXPECT_EQ(Cp437ToUtf8(c.status.text), c.text);
  }
}

TEST(ReportStatus, WrittenCentredOverWhatTheRowHolds) {
  TestScreen s;
  ShowStatus(s.con, {12, "Schreibe Tips von Spieler 123"});
  // Nothing clears row 12 between the two calls, so the longer first text stays visible at both
  // ends.
  ShowStatus(s.con, {12, "Schreibe Tips von Spieler 7"});
  // 29 characters start in column 27, 27 in column 28: the first text shows at both ends.
  EXPECT_EQ(s.Text(12, 27, 55), "SSchreibe Tips von Spieler 73");
}

}  // namespace
