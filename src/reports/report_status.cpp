#include "reports/report_status.h"

#include <string_view>

#include "console/screen.h"
#include "platform/cp437.h"
#include "text/report_text.h"
#include "text/text.h"

namespace {

// Words and a zero-padded number on the message row, made in one piece: runs show one
// for every participant or matchday they write.
StatusLine NumberedStatus(std::string_view words, int number, int digits) {
  StatusLine status{kMessageRow, {}};
  status.text.reserve(words.size() + static_cast<std::size_t>(digits));
  status.text = words;
  AppendZeroPadded(status.text, number, digits);
  return status;
}

}  // namespace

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
  return NumberedStatus("Schreibe einfache Tabelle von Spieler ", id, 3);
}

StatusLine DetailedTableStatus(int id) {
  static const std::string kWords = Cp437("Schreibe ausführliche Tabellen von Spieler ");
  return NumberedStatus(kWords, id, 3);
}

StatusLine TipListRunStatus() { return {10, "Schreibe Spielertips"}; }

StatusLine ParticipantTipsStatus(int id) {
  return NumberedStatus("Schreibe Tips von Spieler ", id, 3);
}

StatusLine MatchdayTipsStatus(int matchday) {
  return NumberedStatus("Schreibe Tips von Spieltag ", matchday, 2);
}

StatusLine DatabaseStatus(int id) {
  return NumberedStatus("Schreibe Datenbankimportdateien, aktueller Spieler: ", id, 3);
}
