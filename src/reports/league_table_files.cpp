#include "reports/league_table_files.h"

#include <functional>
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
#include "text/report_text.h"

namespace {

constexpr int kSimpleBoxWidth = 51;
constexpr int kDetailedWidth = 90;

// The detailed files in the order they are written, with the variant each is ranked in.
struct DetailedFile {
  TableFile file;
  int variant;
};
constexpr DetailedFile kDetailedFiles[] = {
    {TableFile::Total, kTotal}, {TableFile::Home, kHome}, {TableFile::Away, kAway}};

std::string LeftAligned(int value, int width) {
  const std::string text = IntToText(value);
  return text + Spaces(width - static_cast<int>(text.size()));
}

std::string Title(const Config& config, const std::string& words, const PlayerNode& node) {
  return FileText(config, words + node.firstName + " " + node.surname);
}

void WriteSimpleLines(ReportFile& file, const Config& config, const PlayerNode& node,
                      const LeagueTable& table) {
  ReportBox box(file, config, kSimpleBoxWidth);
  box.TopBorder();
  const std::string title = Title(config, "Tabelle nach Tips von ", node);
  box.Line(Spaces((49 - static_cast<int>(title.size())) / 2) + title);
  box.EmptyLine();
  for (int place = 1; place <= kTeams; ++place) {
    const TablePosition& team = table.positions[place];
    std::string content = RightAligned(place, 5) + ". " + team.teamName;
    PadContentToColumn(content, 30);
    content += RightAligned(team.games[kTotal], 2) + GoalDifferenceField(team.GoalDifference(kTotal)) +
               RightAligned(team.goalsFor[kTotal], 4) + ":" + IntToText(team.goalsAgainst[kTotal]);
    PadContentToColumn(content, 44);
    content += RightAligned(team.points[kTotal], 3) + Spaces(3);
    box.Line(content);
  }
  box.BottomBorder();
}

// Games, goal difference, goals and points of one variant, appended to the line.
void AppendDetailedGroup(std::string& line, const TablePosition& team, int variant) {
  AppendRightAligned(line, team.games[variant], 2);
  line += GoalDifferenceField(team.GoalDifference(variant));
  line += ' ';
  AppendRightAligned(line, team.goalsFor[variant], 3);
  line += ':';
  line += LeftAligned(team.goalsAgainst[variant], 4);
  AppendRightAligned(line, team.points[variant], 3);
}

void WriteDetailedLines(ReportFile& file, const Config& config, const PlayerNode& node,
                        const LeagueTable& table) {
  const std::string title = Title(config, "Tabelle nach den Tips von ", node);
  file.Line(Spaces((kDetailedWidth - static_cast<int>(title.size())) / 2) + title);
  file.Line("");
  file.Line(Spaces(33) + "gesamt" + Spaces(17) + "heim" + Spaces(18) + "ausw");
  file.Line("");
  for (int place = 1; place <= kTeams; ++place) {
    const TablePosition& team = table.positions[place];
    std::string line;
    line.reserve(kDetailedWidth);
    AppendRightAligned(line, place, 3);
    line += ". ";
    line += team.teamName;
    AppendSpaces(line, 22 - static_cast<int>(team.teamName.size()));
    AppendDetailedGroup(line, team, kTotal);
    AppendSpaces(line, 4);
    AppendDetailedGroup(line, team, kHome);
    AppendSpaces(line, 4);
    AppendDetailedGroup(line, team, kAway);
    file.Line(line);
  }
}

ReportOutcome WriteTableFile(Context& ctx, const std::string& name,
                             const std::function<void(ReportFile&)>& writeLines) {
  ReportFile file(ctx.files, ReportPath(ctx.config.VTABS, name), kTableLineWidth);
  if (!file.Created()) return FileNotCreated(ctx.con, TableFileFailure(name));
  writeLines(file);
  return FinishReport(ctx.con, file, OnFailure::Abandon);
}

// The node's files of one layout, from a table built once; the detailed rankings each
// start from the order the one before left.
ReportOutcome WriteNodeTables(Context& ctx, int layout, const PlayerNode& node,
                              LeagueTable& table) {
  const Config& config = ctx.config;
  if (layout == kSimpleTable) {
    ShowStatus(ctx.con, SimpleTableStatus(node.id));
    RankLeagueTable(table, kTotal);
    return WriteTableFile(ctx, LeagueTableFileName(config, node.id, TableFile::Short),
                          [&](ReportFile& file) { WriteSimpleLines(file, config, node, table); });
  }
  for (const DetailedFile& detailed : kDetailedFiles) {
    ShowStatus(ctx.con, DetailedTableStatus(node.id));
    RankLeagueTable(table, detailed.variant);
    const ReportOutcome outcome =
        WriteTableFile(ctx, LeagueTableFileName(config, node.id, detailed.file),
                       [&](ReportFile& file) { WriteDetailedLines(file, config, node, table); });
    if (outcome == ReportOutcome::Abandoned) return outcome;
  }
  return ReportOutcome::Written;
}

}  // namespace

std::string GoalDifferenceField(int difference) {
  const std::string digits = IntToText(difference);
  return Spaces(3 - static_cast<int>(digits.size())) + (difference > 0 ? "+" : " ") + digits;
}

ReportOutcome WriteLeagueTables(Context& ctx, int layout, int participant) {
  const RunListings listings(ctx);
  const bool limited = !IsWholeSeason(ctx.season.reportPeriod);
  ReportOutcome outcome = ReportOutcome::Written;
  for (const PlayerNode& node : ctx.season.players) {
    if (participant != -1 && node.id != participant) continue;
    LeagueTable table = BuildLeagueTable(ctx.season, ctx.config, node, limited);
    outcome = WriteNodeTables(ctx, layout, node, table);
    if (outcome == ReportOutcome::Abandoned) break;
  }
  ClearRow(ctx.con, kMessageRow);
  return outcome;
}
