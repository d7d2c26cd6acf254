#include "reports/report_status.h"

#include <string_view>

#include "console/screen.h"
#include "platform/cp437.h"
#include "text/report_text.h"
#include "text/text.h"

void ShowStatus(Console& con, const StatusLine& status) {
  WriteCentred(con, status.row, status.text);
  // A long run reads no key, so the terminal is told that there is something to show.
  con.ShowProgress();
}

StatusLine HighScoreStatus(int matchday) {
  return {kMessageRow,
          "Schreibe Highscores des " + IntToText(matchday) + ". Spieltags, Sortierung nach: "};
}

StatusLine SimpleTableStatus(int id) {
  return {kMessageRow, "Schreibe einfache Tabelle von Spieler " + ZeroPadded(id, 3)};
}

StatusLine DetailedTableStatus(int id) {
  static const std::string kWords = Cp437("Schreibe ausführliche Tabellen von Spieler ");
  return {kMessageRow, kWords + ZeroPadded(id, 3)};
}

StatusLine TipListRunStatus() { return {10, "Schreibe Spielertips"}; }

StatusLine ParticipantTipsStatus(int id) {
  return {kMessageRow, "Schreibe Tips von Spieler " + ZeroPadded(id, 3)};
}

StatusLine MatchdayTipsStatus(int matchday) {
  return {kMessageRow, "Schreibe Tips von Spieltag " + ZeroPadded(matchday, 2)};
}

StatusLine DatabaseStatus(int id) {
  // Shown for every record of F8, so its text is made in one piece.
  static constexpr std::string_view kText = "Schreibe Datenbankimportdateien, aktueller Spieler: ";
  StatusLine status{kMessageRow, {}};
  status.text.reserve(kText.size() + 3);
  status.text = kText;
  AppendZeroPadded(status.text, id, 3);
  return status;
}
