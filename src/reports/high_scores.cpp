#include "reports/high_scores.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "console/run_listings.h"
#include "console/screen.h"
#include "core/file_names.h"
#include "core/report_file.h"
#include "core/written_text.h"
#include "text/text.h"
#include "reports/report_box.h"
#include "reports/report_failure.h"
#include "reports/report_status.h"
#include "scoring/participant_order.h"
#include "scoring/ranking.h"
#include "scoring/scoring_engine.h"
#include "scoring/scoring_queries.h"
#include "text/report_text.h"

namespace {

constexpr int kBoxWidth = 70;
constexpr int kOrderNameRow = 14;

// The five files of a matchday in the order they are written, with the name of their
// order in the file and on the screen.
struct Order {
  SortKey key;
  std::string_view name;
};
constexpr Order kOrders[] = {
    {SortKey::Id, "ID"},
    {SortKey::Name, "Namen"},
    {SortKey::Total, "Punkten"},
    {SortKey::Average, "Durchschnitt"},
    {SortKey::MatchdayPoints, "letztem Tip"},
};

std::string_view OrderName(SortKey key) {
  for (const Order& order : kOrders) {
    if (order.key == key) return order.name;
  }
  return {};
}

std::string Centred(const std::string& text) {
  return Spaces(34 - static_cast<int>(text.size()) / 2) + text;
}

std::string FullName(const Config& config, const PlayerNode& node) {
  return FileText(config, node.firstName + " " + node.surname);
}

void WriteTitle(ReportBox& box, const Season& season, const Config& config, int matchday) {
  const MatchdayDate& date = season.matchdayDates[static_cast<std::size_t>(matchday)];
  box.TopBorder();
  if (config.SRAHM) box.EmptyLine();
  box.Line(Centred("Ergebnistipspiel zur " + config.LNAME));
  box.EmptyLine();
  box.Line(Centred("Auswertung nach dem " + IntToText(matchday) + ". Spieltag am " +
                   IntToText(date.day) + "." + IntToText(date.month) + "." +
                   IntToText(date.year)));
  box.EmptyLine();
}

void WriteColumnHeads(ReportBox& box) {
  box.Line(Spaces(49) + "Punkte");
  box.Line(Spaces(4) + "Platz" + Spaces(4) + "ID" + Spaces(2) + "Name" + Spaces(27) + "akt" +
           Spaces(2) + "ges" + Spaces(1) + "Tips" + Spaces(2) + "P/T");
  box.EmptyLine();
}

void WriteParticipantLine(ReportBox& box, const Config& config, const PlayerNode& node,
                          int matchday, int counted) {
  std::string content;
  content.reserve(kBoxWidth);
  AppendRightAligned(content, node.rank, 4);
  content += '.';
  AppendRightAligned(content, "(" + IntToText(node.previousRank) + ".)", 6);
  AppendRightAligned(content, node.id, 4);
  AppendSpaces(content, 2);
  AppendFileText(content, config, node.firstName + " " + node.surname);
  PadContentToColumn(content, 49);
  AppendRightAligned(content, MatchdayPoints(node, matchday), 3);
  AppendRightAligned(content, node.totalPoints, 5);
  AppendRightAligned(content, CountedMatchdays(config, node, counted), 4);
  AppendSpaces(content, 2);
  content += node.averageText;
  box.Line(content);
}

std::string TipText(ScorePair tip) {
  if (!tip.HasScore()) return "  # : #";
  return RightAligned(tip.home, 3) + " : " + IntToText(tip.away);
}

std::string ResultText(ScorePair result) {
  if (!result.HasScore()) return "  (#:#)";
  return "  (" + IntToText(result.home) + ":" + IntToText(result.away) + ")";
}

void WriteGameLines(ReportBox& box, const Season& season, const Config& config,
                    const PlayerNode& node, int matchday) {
  const PlayerNode& results = season.players.front();
  for (int k = 1; k <= kGamesPerMatchday; ++k) {
    const int game = FirstGameOf(matchday) + k - 1;
    const Fixture fixture = season.fixtures[static_cast<std::size_t>(game)];
    std::string content = " ( " + IntToText(k) + ") ";
    AppendFileText(content, config, TeamName(season, fixture.home));
    PadContentToColumn(content, 28);
    content += "- ";
    AppendFileText(content, config, TeamName(season, fixture.away));
    PadContentToColumn(content, 53);
    content += TipText(node.tips[static_cast<std::size_t>(game)]) +
               ResultText(results.tips[static_cast<std::size_t>(game)]);
    box.Line(content);
  }
}

void WritePointsLines(ReportBox& box, const PlayerNode& node, int matchday) {
  const auto md = static_cast<std::size_t>(matchday);
  box.Line(Spaces(29) + "Toto-Punkte: " + IntToText(node.totoPoints[md]));
  box.Line(Spaces(24) + "Differenz-Punkte: " + IntToText(node.differencePoints[md]));
  box.Line(Spaces(25) + "Ergebnis-Punkte: " + IntToText(node.exactPoints[md]));
  box.Line(Spaces(27) + "Gesamt-Punkte: " + IntToText(node.matchdayPoints));
}

// Every participant with the best points of the matchday, in list order.
void WriteBestOfMatchday(ReportBox& box, const Season& season, const Config& config,
                         int matchday) {
  const PlayerList& players = season.players;
  std::uint16_t best = 0;
  for (auto node = players.begin() + 1; node != players.end(); ++node) {
    best = std::max(best, node->matchdayPoints);
  }
  for (auto node = players.begin() + 1; node != players.end(); ++node) {
    if (node->matchdayPoints != best) continue;
    box.EmptyLine();
    box.Line(Spaces(19) + "ID(" + ZeroPadded(node->id, 4) + ") " + FullName(config, *node));
    box.EmptyLine();
    WriteGameLines(box, season, config, *node, matchday);
    box.EmptyLine();
    WritePointsLines(box, *node, matchday);
    box.EmptyLine();
  }
}

// The run ends as its normal end would leave it, also when a file abandoned it.
ReportOutcome EndRun(Context& ctx, ReportOutcome outcome) {
  ClearRow(ctx.con, kMessageRow);
  MarkScoresStale(ctx.season);
  SortParticipants(ctx.season.players, SortKey::Id);
  return outcome;
}

}  // namespace

ReportOutcome WriteHighScoreFile(Context& ctx, SortKey order, int matchday, int counted) {
  Season& season = ctx.season;
  const Config& config = ctx.config;
  if (season.players.empty() || matchday < 1 ||
      LastCountedMatchday(config, season.players.front()) < matchday) {
    return ReportOutcome::Skipped;
  }
  const std::string name = HighScoreFileName(matchday, static_cast<char>(order));
  ReportFile file(ctx.files, ReportPath(ctx.config.VHIGH, name), kHighScoreLineWidth);
  if (!file.Created()) return FileNotCreated(ctx.con, HighScoreFileFailure());
  const std::vector<const PlayerNode*> ordered = OrderedParticipants(season.players, order);
  ReportBox box(file, config, kBoxWidth);
  WriteTitle(box, season, config, matchday);
  ClearRow(ctx.con, kOrderNameRow);
  ShowStatus(ctx.con, {kOrderNameRow, std::string(OrderName(order))});
  box.Line(Centred("Sortierung nach " + std::string(OrderName(order))));
  WriteColumnHeads(box);
  for (const PlayerNode* node : ordered) WriteParticipantLine(box, config, *node, matchday, counted);
  box.EmptyLine();
  box.Line(Spaces(9) + "Tipper des Tages:" + Spaces(42));
  box.EmptyLine();
  SortParticipants(season.players, SortKey::Id);
  WriteBestOfMatchday(box, season, config, matchday);
  box.BottomBorder();
  return FinishReport(ctx.con, file, OnFailure::Abandon);
}

ReportOutcome WriteHighScores(Context& ctx, int matchday) {
  const RunListings listings(ctx);
  Season& season = ctx.season;
  const Config& config = ctx.config;
  ClearRow(ctx.con, kMessageRow);
  if (season.players.empty() || matchday < 0 || matchday > kMatchdays) {
    return EndRun(ctx, ReportOutcome::Written);
  }
  const int first = matchday == 0 ? 1 : matchday;
  const int last = matchday == 0 ? LastCountedMatchday(config, season.players.front()) : matchday;
  for (int md = first; md <= last; ++md) {
    if (!MatchdayCounts(config, season.players.front(), md)) continue;
    MarkScoresStale(season);
    ScoreParticipants(season, config, matchday == 0 ? md : 1, md);
    RankParticipants(season.players, RankKind::Both);
    const int counted = CountedMatchdays(config, season.players.front(), md);
    ShowStatus(ctx.con, HighScoreStatus(md));
    for (const Order& order : kOrders) {
      const ReportOutcome outcome = WriteHighScoreFile(ctx, order.key, md, counted);
      if (outcome == ReportOutcome::Abandoned) return EndRun(ctx, outcome);
    }
    ClearRow(ctx.con, kOrderNameRow);
  }
  return EndRun(ctx, ReportOutcome::Written);
}
