/*
 * Builds the text of one participant's tips for a matchday. TipBlockLines puts header lines from
 * the config and the record above one ScoreLine per game, and XpMessageLines sets that block under
 * the recipient and subject lines of a message for the XP interface. TipMailFileName and XpSubject
 * give the file name and subject for such a mail.
 */
#include "mail/tip_block.h"

#include "console/text.h"
#include "reports/report_text.h"

namespace {

std::string ScoreLine(const Config& config, const Season& season, const PlayerNode& record,
                      int matchday, int k, TipColumns columns) {
  // k counts from 1, so k = 1 is FirstGameOf(matchday); the same index selects both the fixture
  // and the tip.
  const int game = FirstGameOf(matchday) + k - 1;
  const Fixture fixture = season.fixtures[static_cast<std::size_t>(game)];
  std::string line = "( " + IntToText(k) + ") " + FileText(config, TeamName(season, fixture.home));
  PadToColumn(line, 28);
  line += "- " + FileText(config, TeamName(season, fixture.away));
  const bool mail = columns == TipColumns::Mail;
  // After padding, three places past 53 or five past 51 end at the same point, and so do the two
  // or four blanks before "#". Both layouts therefore put the home goals, or the "#", in the same
  // spot.
  PadToColumn(line, mail ? 53 : 51);
  const ScorePair tip = record.tips[static_cast<std::size_t>(game)];
  if (!tip.HasScore()) return line + (mail ? "  " : "    ") + "# : #";
  return line + RightAligned(tip.home, mail ? 3 : 5) + " : " + IntToText(tip.away);
}

}  // namespace

std::vector<std::string> TipBlockLines(const Config& config, const Season& season,
                                       const PlayerNode& record, int matchday,
                                       TipColumns columns) {
  // The Liga, Spieltag and Tipper labels keep a blank before their colon, so HeaderFieldName takes
  // none of those lines for a header field.
  std::vector<std::string> lines = {
      config.START,
      "Liga     : ID(" + config.LIGA + ")      " + config.LNAME,
      "Spieljahr: " + config.SJAHR,
      "Spieltag :" + RightAligned(matchday, 3),
      FileText(config, "Tipper   : ID(" + ZeroPadded(record.id, 4) + ")    " + record.firstName +
                           " " + record.surname),
      "",
  };
  for (int k = 1; k <= kGamesPerMatchday; ++k) {
    lines.push_back(ScoreLine(config, season, record, matchday, k, columns));
  }
  return lines;
}

std::string TipMailFileName(int id, int matchday, std::string_view extension) {
  return ZeroPadded(id, 3) + "-ST" + ZeroPadded(matchday, 2) + std::string(extension);
}

std::string XpSubject(const Config& config, const PlayerNode& record, int matchday) {
  std::string subject = config.SBETR;
  const std::pair<std::string_view, std::string> placeholders[] = {
      {"{SPIELTAG}", ZeroPadded(matchday, 2)},
      {"{ID}", ZeroPadded(record.id, 3)},
      {"{VORNAME}", record.firstName},
      {"{NACHNAME}", record.surname},
  };
  for (const auto& [placeholder, value] : placeholders) {
    // Each placeholder is replaced at most once, in the order listed.
    if (FindText(subject, placeholder) > 0) subject = ReplaceFirst(subject, placeholder, value);
  }
  return subject;
}

std::vector<std::string> XpMessageLines(const Config& config, const Season& season,
                                        const PlayerNode& record, int matchday) {
  std::vector<std::string> lines = {
      "Empfaenger: " + config.LAKA,
      Cut("Betreff: " + XpSubject(config, record, matchday), 78),
      "",
      "Automatisch erstellter Tip via XP-Schnittstelle von KORVANT 1.16",
      "",
  };
  const std::vector<std::string> block = TipBlockLines(config, season, record, matchday);
  lines.insert(lines.end(), block.begin(), block.end());
  return lines;
}
