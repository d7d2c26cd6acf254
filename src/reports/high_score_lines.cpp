#include "reports/high_score_lines.h"

#include <algorithm>
#include <array>
#include <string>

#include "core/written_text.h"
#include "reports/report_box.h"
#include "scoring/scoring_queries.h"
#include "text/report_text.h"
#include "text/text.h"

namespace {

// The texts of one line, reused from line to line so that no line allocates its own.
struct LineBuffers {
  std::string content;
  std::string field;
};

// firstName + " " + surname as the files write it, appended to the content.
void AppendFullName(LineBuffers& buffers, const Config& config, const PlayerNode& node) {
  buffers.field.assign(node.firstName).append(1, ' ').append(node.surname);
  AppendFileText(buffers.content, config, buffers.field);
}

void AddParticipantLine(FramedLines& lines, LineBuffers& buffers, const Config& config,
                        const PlayerNode& node, int matchday, int counted) {
  std::string& content = buffers.content;
  content.clear();
  AppendRightAligned(content, node.rank, 4);
  content += '.';
  buffers.field.assign(1, '(');
  AppendNumber(buffers.field, node.previousRank);
  buffers.field += ".)";
  AppendRightAligned(content, buffers.field, 6);
  AppendRightAligned(content, node.id, 4);
  AppendSpaces(content, 2);
  AppendFullName(buffers, config, node);
  PadContentToColumn(content, 49);
  AppendRightAligned(content, MatchdayPoints(node, matchday), 3);
  AppendRightAligned(content, node.totalPoints, 5);
  AppendRightAligned(content, CountedMatchdays(config, node, counted), 4);
  AppendSpaces(content, 2);
  content += node.averageText;
  lines.Line(content);
}

// The part of a game line before the tip: the game's number and its teams, the same for
// every best participant of the matchday.
using GameHeads = std::array<std::string, kGamesPerMatchday>;

GameHeads GameHeadsOf(const Season& season, const Config& config, int matchday) {
  GameHeads heads;
  for (int k = 1; k <= kGamesPerMatchday; ++k) {
    const Fixture fixture = season.fixtures[static_cast<std::size_t>(FirstGameOf(matchday) + k - 1)];
    std::string& head = heads[static_cast<std::size_t>(k - 1)];
    head = " ( ";
    AppendNumber(head, k);
    head += ") ";
    AppendFileText(head, config, TeamName(season, fixture.home));
    PadContentToColumn(head, 28);
    head += "- ";
    AppendFileText(head, config, TeamName(season, fixture.away));
    PadContentToColumn(head, 53);
  }
  return heads;
}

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

void AddGameLines(FramedLines& lines, LineBuffers& buffers, const Season& season,
                  const GameHeads& heads, const PlayerNode& node, int matchday) {
  const PlayerNode& results = season.players.front();
  for (int k = 1; k <= kGamesPerMatchday; ++k) {
    const auto game = static_cast<std::size_t>(FirstGameOf(matchday) + k - 1);
    std::string& content = buffers.content;
    content = heads[static_cast<std::size_t>(k - 1)];
    AppendTip(content, node.tips[game]);
    AppendResult(content, results.tips[game]);
    lines.Line(content);
  }
}

void AddPointsLines(FramedLines& lines, LineBuffers& buffers, const PlayerNode& node,
                    int matchday) {
  const auto md = static_cast<std::size_t>(matchday);
  // Each label ends in the same column.
  const struct {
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
    std::string& content = buffers.content;
    content.clear();
    AppendSpaces(content, row.indent);
    content += row.label;
    AppendNumber(content, row.points);
    lines.Line(content);
  }
}

// Every participant with the best points of the matchday, in list order.
void AddTippersOfTheDay(FramedLines& lines, LineBuffers& buffers, const Season& season,
                        const Config& config, int matchday) {
  lines.EmptyLine();
  lines.Line(Spaces(9) + "Tipper des Tages:" + Spaces(42));
  lines.EmptyLine();
  const PlayerList& players = season.players;
  std::uint16_t best = 0;
  for (auto node = players.begin() + 1; node != players.end(); ++node) {
    best = std::max(best, node->matchdayPoints);
  }
  const GameHeads heads = GameHeadsOf(season, config, matchday);
  for (auto node = players.begin() + 1; node != players.end(); ++node) {
    if (node->matchdayPoints != best) continue;
    lines.EmptyLine();
    std::string& content = buffers.content;
    content.assign(19, ' ');
    content += "ID(";
    content += ZeroPadded(node->id, 4);
    content += ") ";
    AppendFullName(buffers, config, *node);
    lines.Line(content);
    lines.EmptyLine();
    AddGameLines(lines, buffers, season, heads, *node, matchday);
    lines.EmptyLine();
    AddPointsLines(lines, buffers, *node, matchday);
    lines.EmptyLine();
  }
}

}  // namespace

HighScoreLines HighScoreLinesOf(const Season& season, const Config& config, int matchday,
                                int counted) {
  HighScoreLines lines{FramedLines(config, kHighScoreBoxWidth),
                       FramedLines(config, kHighScoreBoxWidth)};
  if (season.players.empty()) return lines;
  LineBuffers buffers;
  for (auto node = season.players.begin() + 1; node != season.players.end(); ++node) {
    AddParticipantLine(lines.participants, buffers, config, *node, matchday, counted);
  }
  AddTippersOfTheDay(lines.tippersOfTheDay, buffers, season, config, matchday);
  return lines;
}
