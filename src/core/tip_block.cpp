#include "core/tip_block.h"

#include "core/written_text.h"
#include "text/report_text.h"
#include "text/text.h"

namespace {

std::string ScoreLine(const Config& config, const Season& season, const PlayerNode& record,
                      int matchday, int k, TipColumns columns) {
  const int game = FirstGameOf(matchday) + k - 1;
  const Fixture fixture = season.fixtures[static_cast<std::size_t>(game)];
  std::string line;
  line.reserve(64);
  line += "( ";
  line += IntToText(k);
  line += ") ";
  AppendFileText(line, config, TeamName(season, fixture.home));
  PadToColumn(line, 28);
  line += "- ";
  AppendFileText(line, config, TeamName(season, fixture.away));
  if (columns == TipColumns::BlankPlan) {
    PadToColumn(line, 53);
    return line + "# : #";
  }
  const ScorePair tip = record.tips[static_cast<std::size_t>(game)];
  const std::string home = tip.HasScore() ? IntToText(tip.home) : "#";
  if (columns == TipColumns::Mail) {
    PadToColumn(line, 53);
    line += RightAligned(home, 3);
  } else {
    PadToColumn(line, 56 - static_cast<int>(home.size()));
    line += home;
  }
  line += " : ";
  line += tip.HasScore() ? IntToText(tip.away) : "#";
  return line;
}

}  // namespace

std::vector<std::string> TipBlockLines(const Config& config, const Season& season,
                                       const PlayerNode& record, int matchday,
                                       TipColumns columns) {
  const std::string league =
      columns == TipColumns::BlankPlan && config.LIGA.size() == 1 ? "0" + config.LIGA : config.LIGA;
  std::vector<std::string> lines;
  lines.reserve(6 + kGamesPerMatchday);
  lines.push_back(config.START);
  lines.push_back("Liga     : ID(" + league + ")      " + config.LNAME);
  lines.push_back("Spieljahr: " + config.SJAHR);
  lines.push_back("Spieltag :" + RightAligned(matchday, 3));
  lines.push_back(FileText(config, "Tipper   : ID(" + ZeroPadded(record.id, 4) + ")    " +
                                       record.firstName + " " + record.surname));
  lines.emplace_back();
  for (int k = 1; k <= kGamesPerMatchday; ++k) {
    lines.push_back(ScoreLine(config, season, record, matchday, k, columns));
  }
  return lines;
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
