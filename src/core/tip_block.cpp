/*
 * Builds the text lines of a tip form for one participant and matchday: an opening with league and
 * season, a matchday line, a tipper line, a blank line, then one line per game with the two teams
 * and either the tip or placeholders. XP message lines put a recipient, a subject filled from
 * placeholders and a fixed note in front of the same block.
 */
#include "core/tip_block.h"

#include "core/written_text.h"
#include "text/report_text.h"
#include "text/text.h"

std::vector<std::string> TipBlockLines(const Config& config, const Season& season,
                                       const PlayerNode& record, int matchday,
                                       TipColumns columns) {
  std::vector<std::string> lines = TipBlockOpening(config, columns);
  // Three opening lines, matchday, tipper and blank make 6, plus one line for each of the 9 games.
  lines.reserve(6 + kGamesPerMatchday);
  lines.push_back(TipBlockMatchdayLine(matchday));
  lines.push_back(TipBlockTipperLine(config, record));
  lines.emplace_back();
  for (int game = FirstGameOf(matchday); game <= LastGameOf(matchday); ++game) {
    std::string line = TipBlockTeams(config, season, game);
    // The score part of every game line starts from the same column, 53.
    PadToColumn(line, 53);
    const ScorePair tip = record.tips[static_cast<std::size_t>(game)];
    // A blank plan shows placeholders even where a tip exists; without a tip the placeholder gets
    // two leading spaces so its "#" lines up with a home score right-aligned to width 3.
    if (columns == TipColumns::BlankPlan) {
      line += "# : #";
    } else if (!tip.HasScore()) {
      line += "  # : #";
    } else {
      AppendRightAligned(line, tip.home, 3);
      line += " : ";
      AppendNumber(line, tip.away);
    }
    lines.push_back(std::move(line));
  }
  return lines;
}

std::vector<std::string> TipBlockOpening(const Config& config, TipColumns columns) {
  const std::string league =
      columns == TipColumns::BlankPlan && config.LIGA.size() == 1 ? "0" + config.LIGA : config.LIGA;
  return {config.START, "Liga     : ID(" + league + ")      " + config.LNAME,
          "Spieljahr: " + config.SJAHR};
}

std::string TipBlockMatchdayLine(int matchday) { return "Spieltag :" + RightAligned(matchday, 3); }

std::string TipBlockTipperLine(const Config& config, const PlayerNode& record) {
  return FileText(config, "Tipper   : ID(" + ZeroPadded(record.id, 4) + ")    " +
                              record.firstName + " " + record.surname);
}

std::string TipBlockTeams(const Config& config, const Season& season, int game) {
  const Fixture fixture = season.fixtures[static_cast<std::size_t>(game)];
  std::string line;
  line.reserve(64);
  line += "( ";
  // The game's number within its matchday: game 12 gives 12 - 10 + 1 = 3.
  AppendNumber(line, game - FirstGameOf(MatchdayOfGame(game)) + 1);
  line += ") ";
  AppendFileText(line, config, TeamName(season, fixture.home));
  // The away team starts at column 28 whatever the home name's length.
  PadToColumn(line, 28);
  line += "- ";
  AppendFileText(line, config, TeamName(season, fixture.away));
  return line;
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
    // Each placeholder found in the subject is replaced, in list order; for ID 7 "{ID}" becomes
    // "007".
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
  // The block uses the default tip columns of TipBlockLines, so games with a tip show their score.
  const std::vector<std::string> block = TipBlockLines(config, season, record, matchday);
  lines.insert(lines.end(), block.begin(), block.end());
  return lines;
}
