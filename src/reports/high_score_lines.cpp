/*
 * Builds, for one matchday, the framed lines that the five high-score files share: one line per
 * participant in list position order, and the closing tippers-of-the-day section. The constructor
 * caches each node's written name and a running count of its counting matchdays. Lines then fills
 * two FramedLines through the reused content_ and field_ buffers. AddTippersOfTheDay finds the
 * best matchday points, prepares one head per game, then writes game and points lines for each
 * participant who reached those points.
 */
#include "reports/high_score_lines.h"

#include <algorithm>

#include "core/written_text.h"
#include "reports/report_box.h"
#include "scoring/scoring_queries.h"
#include "text/report_text.h"
#include "text/text.h"

namespace {

// The home score is right-aligned in 3 places, then " : " and the away score, so 1 and 2 give "  1
// : 2"; a tip without a score gives "  # : #", the same 7 places when the away score has one
// digit.
void AppendTip(std::string& line, ScorePair tip) {
  if (!tip.HasScore()) {
    line += "  # : #";
    return;
  }
  AppendRightAligned(line, tip.home, 3);
  line += " : ";
  AppendNumber(line, tip.away);
}

void AppendResult(std::string& line, ScorePair result) {
  if (!result.HasScore()) {
    line += "  (#:#)";
    return;
  }
  line += "  (";
  AppendNumber(line, result.home);
  line += ':';
  AppendNumber(line, result.away);
  line += ')';
}

}  // namespace

HighScoreLineBuilder::HighScoreLineBuilder(const Season& season, const Config& config)
    : season_(season), config_(config) {
  for (const PlayerNode& node : season.players) {
    names_.push_back(FileText(config, node.firstName + " " + node.surname));
    // emplace_back value-initialises the array, so entry 0 is 0 and entry md adds 1 when matchday
    // md counts for the node: with 1, 2 and 4 counting, entries 1 to 4 are 1, 2, 2, 3.
    auto& counted = countedUpTo_.emplace_back();
    for (int md = 1; md <= kMatchdays; ++md) {
      const bool counts = MatchdayCounts(config, node, md);
      counted[static_cast<std::size_t>(md)] =
          static_cast<std::uint8_t>(counted[static_cast<std::size_t>(md - 1)] + counts);
    }
  }
}

HighScoreLines HighScoreLineBuilder::Lines(const ListOrder& order, int matchday, int counted) {
  HighScoreLines lines{FramedLines(config_, kHighScoreBoxWidth),
                       FramedLines(config_, kHighScoreBoxWidth)};
  // Position 0 holds the real results, so the node at position p becomes line p - 1 of
  // participants.
  for (std::size_t position = 1; position < season_.players.size(); ++position) {
    AddParticipantLine(lines.participants, position, matchday, counted);
  }
  AddTippersOfTheDay(lines.tippersOfTheDay, order, matchday);
  return lines;
}

void HighScoreLineBuilder::AddParticipantLine(FramedLines& lines, std::size_t position,
                                              int matchday, int counted) {
  const PlayerNode& node = season_.players[position];
  content_.clear();
  AppendRightAligned(content_, node.rank, 4);
  content_ += '.';
  // The previous rank is built in field_ first so that the whole "(4.)" is right-aligned in 6
  // places, e.g. "   4.  (4.)".
  field_.assign(1, '(');
  AppendNumber(field_, node.previousRank);
  field_ += ".)";
  AppendRightAligned(content_, field_, 6);
  AppendRightAligned(content_, node.id, 4);
  AppendSpaces(content_, 2);
  content_ += names_[position];
  PadContentToColumn(content_, 49);
  AppendRightAligned(content_, MatchdayPoints(node, matchday), 3);
  AppendRightAligned(content_, node.totalPoints, 5);
  // At matchday 4, with 1, 2 and 4 counting for the results, counted is 3, so the column shows the
  // node's entry 3.
  AppendRightAligned(content_, countedUpTo_[position][static_cast<std::size_t>(counted)], 4);
  AppendSpaces(content_, 2);
  content_ += node.averageText;
  lines.Line(content_);
}

// Every participant with the best points of the matchday, in the order.
void HighScoreLineBuilder::AddTippersOfTheDay(FramedLines& lines, const ListOrder& order,
                                              int matchday) {
  lines.EmptyLine();
  // 9 + 17 + 42 = 68 places, the inner width of the 70-wide box.
  lines.Line(Spaces(9) + "Tipper des Tages:" + Spaces(42));
  lines.EmptyLine();
  const PlayerList& players = season_.players;
  // best starts at 0 and skips the results node, so when nobody scored, every participant equals
  // best and gets a block.
  std::uint16_t best = 0;
  for (auto node = players.begin() + 1; node != players.end(); ++node) {
    best = std::max(best, node->matchdayPoints);
  }
  for (int k = 1; k <= kGamesPerMatchday; ++k) {
    const Fixture fixture =
        season_.fixtures[static_cast<std::size_t>(FirstGameOf(matchday) + k - 1)];
    std::string& head = gameHeads_[static_cast<std::size_t>(k - 1)];
    head = " ( ";
    AppendNumber(head, k);
    head += ") ";
    AppendFileText(head, config_, TeamName(season_, fixture.home));
    PadContentToColumn(head, 28);
    head += "- ";
    AppendFileText(head, config_, TeamName(season_, fixture.away));
    PadContentToColumn(head, 53);
  }
  for (auto position = order.begin() + 1; position != order.end(); ++position) {
    const PlayerNode& node = players[*position];
    if (node.matchdayPoints != best) continue;
    lines.EmptyLine();
    content_.assign(19, ' ');
    content_ += "ID(";
    content_ += ZeroPadded(node.id, 4);
    content_ += ") ";
    content_ += names_[*position];
    lines.Line(content_);
    lines.EmptyLine();
    AddGameLines(lines, node, matchday);
    lines.EmptyLine();
    AddPointsLines(lines, node, matchday);
    lines.EmptyLine();
  }
}

void HighScoreLineBuilder::AddGameLines(FramedLines& lines, const PlayerNode& node,
                                        int matchday) {
  // The front node holds the real results as its tips, so one game index reads both the
  // participant's tip and the result.
  const PlayerNode& results = season_.players.front();
  for (int k = 1; k <= kGamesPerMatchday; ++k) {
    const auto game = static_cast<std::size_t>(FirstGameOf(matchday) + k - 1);
    content_ = gameHeads_[static_cast<std::size_t>(k - 1)];
    AppendTip(content_, node.tips[game]);
    AppendResult(content_, results.tips[game]);
    lines.Line(content_);
  }
}

void HighScoreLineBuilder::AddPointsLines(FramedLines& lines, const PlayerNode& node,
                                          int matchday) {
  const auto md = static_cast<std::size_t>(matchday);
  // Each label ends in the same column.
  const struct {
    // The indents make every label end at 42: 29 + 13, 24 + 18, 25 + 17 and 27 + 15.
    int indent;
    const char* label;
    int points;
  } rows[] = {
      {29, "Toto-Punkte: ", node.totoPoints[md]},
      {24, "Differenz-Punkte: ", node.differencePoints[md]},
      {25, "Ergebnis-Punkte: ", node.exactPoints[md]},
      {27, "Gesamt-Punkte: ", node.matchdayPoints},
  };
  for (const auto& row : rows) {
    content_.assign(static_cast<std::size_t>(row.indent), ' ');
    content_ += row.label;
    AppendNumber(content_, row.points);
    lines.Line(content_);
  }
}
