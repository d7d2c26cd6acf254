/*
 * Checks each report's failure text, row and follow-up against literal values; the database case
 * shows that a path with a backslash stays unchanged in the message.
 */
#include "reports/report_failure.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(ReportFailure, MessagesOfTheReportFiles) {
  const struct {
    FileFailure failure;
    std::string message;
    int row;
    OnFailure then;
  } cases[] = {
      {HighScoreFileFailure(), "Fehler beim Erstellen einer Statistik-Datei!", 10,
       OnFailure::Abandon},
      {TableFileFailure("0059899.TAB"), "Konnte Datei 0059899.TAB nicht anlegen!!!", 12,
       OnFailure::Abandon},
      {TipListFileFailure("12_9899.tag"), "Datei 12_9899.tag konnte nicht angelegt werden", 12,
       OnFailure::Skip},
      {DatabaseFileFailure("DATABASE\\DB_SPIEL.ASC"),
       "Datei DATABASE\\DB_SPIEL.ASC konnte nicht angelegt werden", 12, OnFailure::Skip},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.failure.message, c.message);
    // The message is streamed with the row and outcome checks so that a failure names its case.
    EXPECT_EQ(c.failure.row, c.row) << c.message;
    EXPECT_EQ(c.failure.then, c.then) << c.message;
  }
}

}  // namespace
