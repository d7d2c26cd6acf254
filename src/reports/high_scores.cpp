#include "reports/high_scores.h"

#include <string>
#include <string_view>

#include "console/run_listings.h"
#include "console/screen.h"
#include "core/file_names.h"
#include "core/report_file.h"
#include "text/text.h"
#include "reports/high_score_lines.h"
#include "reports/report_box.h"
#include "reports/report_failure.h"
#include "reports/report_status.h"
#include "scoring/participant_order.h"
#include "scoring/ranking.h"
#include "scoring/scoring_engine.h"
#include "scoring/scoring_queries.h"

namespace {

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

// One file; `idOrder` is the list in ID order, which `lines` describes.
ReportOutcome WriteHighScoreFile(Context& ctx, SortKey order, int matchday,
                                 const ListOrder& idOrder, const HighScoreLines& lines) {
  Season& season = ctx.season;
  const Config& config = ctx.config;
  const std::string name = HighScoreFileName(matchday, static_cast<char>(order));
  ReportFile file(ctx.files, ReportPath(ctx.config.VHIGH, name), kHighScoreLineWidth);
  if (!file.Created()) return FileNotCreated(ctx.con, HighScoreFileFailure());
  ReportBox box(file, config, kHighScoreBoxWidth);
  WriteTitle(box, season, config, matchday);
  ClearRow(ctx.con, kOrderNameRow);
  ShowStatus(ctx.con, {kOrderNameRow, std::string(OrderName(order))});
  box.Line(Centred("Sortierung nach " + std::string(OrderName(order))));
  WriteColumnHeads(box);
  ListOrder ordered = idOrder;
  SortOrder(season.players, ordered, order);
  for (auto position = ordered.begin() + 1; position != ordered.end(); ++position) {
    file.Line(lines.participants[*position - 1]);
  }
  lines.tippersOfTheDay.WriteTo(file);
  box.BottomBorder();
  return FinishReport(ctx.con, file, OnFailure::Abandon);
}

// The run ends as its normal end would leave it, also when a file abandoned it: the
// list arranged as the rankings left the order, then in ID order.
ReportOutcome EndRun(Context& ctx, ListOrder& order, ReportOutcome outcome) {
  ClearRow(ctx.con, kMessageRow);
  MarkScoresStale(ctx.season);
  ArrangeParticipants(ctx.season.players, std::move(order));
  SortParticipants(ctx.season.players, SortKey::Id);
  return outcome;
}

}  // namespace

ReportOutcome WriteHighScores(Context& ctx, int matchday) {
  const RunListings listings(ctx);
  Season& season = ctx.season;
  const Config& config = ctx.config;
  // The rankings and sorts of the run rearrange this order; the nodes move once, at
  // the end.
  ListOrder order = CurrentOrder(season.players);
  ClearRow(ctx.con, kMessageRow);
  if (season.players.empty() || matchday < 0 || matchday > kMatchdays) {
    return EndRun(ctx, order, ReportOutcome::Written);
  }
  const int first = matchday == 0 ? 1 : matchday;
  const int last = matchday == 0 ? LastCountedMatchday(config, season.players.front()) : matchday;
  HighScoreLineBuilder builder(season, config);
  for (int md = first; md <= last; ++md) {
    if (!MatchdayCounts(config, season.players.front(), md)) continue;
    MarkScoresStale(season);
    ScoreParticipants(season, config, matchday == 0 ? md : 1, md);
    RankParticipants(season.players, order, RankKind::Both);
    // Every file lists the best participants in ID order; the files' own orders follow
    // from it, as stable sorts of the ID order.
    SortOrder(season.players, order, SortKey::Id);
    const int counted = CountedMatchdays(config, season.players.front(), md);
    const HighScoreLines lines = builder.Lines(order, md, counted);
    ShowStatus(ctx.con, HighScoreStatus(md));
    for (const Order& fileOrder : kOrders) {
      const ReportOutcome outcome = WriteHighScoreFile(ctx, fileOrder.key, md, order, lines);
      if (outcome == ReportOutcome::Abandoned) return EndRun(ctx, order, outcome);
    }
    ClearRow(ctx.con, kOrderNameRow);
  }
  return EndRun(ctx, order, ReportOutcome::Written);
}
