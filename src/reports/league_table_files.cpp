#include "reports/league_table_files.h"

#include <array>
#include <charconv>
#include <functional>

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

// The value followed by blanks up to the width.
void AppendLeftAligned(std::string& line, int value, int width) {
  const std::size_t start = line.size();
  AppendNumber(line, value);
  AppendSpaces(line, width - static_cast<int>(line.size() - start));
}

std::string Title(const Config& config, const std::string& words, const PlayerNode& node) {
  return FileText(config, words + node.firstName + " " + node.surname);
}

// What the files of one run share, so that no line builds a text of its own: the basis
// of every table, the places as the layout shows them in front of a team ("    1. " in
// the simple table, "  1. " in the detailed ones), a line buffer, and each team's
// figures as the detailed files show them behind the place.
struct TableFilesRun {
  TableFilesRun(Context& context, int layout)
      : ctx(context),
        basis(MakeTableBasis(ctx.season, ctx.config, !IsWholeSeason(ctx.season.reportPeriod))) {
    for (int place = 1; place <= kTeams; ++place) {
      AppendRightAligned(places[place], place, layout == kSimpleTable ? 5 : 3);
      places[place] += ". ";
    }
  }

  Context& ctx;
  TableBasis basis;
  std::array<std::string, kTeams + 1> places;
  std::string line;
  std::array<std::string, kTeams + 1> detailedRows;
};

void WriteSimpleLines(ReportFile& file, TableFilesRun& run, const PlayerNode& node,
                      const LeagueTable& table) {
  ReportBox box(file, run.ctx.config, kSimpleBoxWidth);
  box.TopBorder();
  const std::string title = Title(run.ctx.config, "Tabelle nach Tips von ", node);
  std::string& line = run.line;
  line.clear();
  AppendSpaces(line, (49 - static_cast<int>(title.size())) / 2);
  line += title;
  box.Line(line);
  box.EmptyLine();
  for (int place = 1; place <= kTeams; ++place) {
    const TablePosition& team = table.positions[place];
    // The place and the padded name reach column 30 of the framed line.
    line = run.places[place];
    line += run.basis.teamNames[team.team];
    AppendRightAligned(line, team.games[kTotal], 2);
    AppendGoalDifferenceField(line, team.GoalDifference(kTotal));
    AppendRightAligned(line, team.goalsFor[kTotal], 4);
    line += ':';
    AppendNumber(line, team.goalsAgainst[kTotal]);
    PadContentToColumn(line, 44);
    AppendRightAligned(line, team.points[kTotal], 3);
    AppendSpaces(line, 3);
    box.Line(line);
  }
  box.BottomBorder();
}

// Games, goal difference, goals and points of one variant, appended to the line.
void AppendDetailedGroup(std::string& line, const TablePosition& team, int variant) {
  AppendRightAligned(line, team.games[variant], 2);
  AppendGoalDifferenceField(line, team.GoalDifference(variant));
  line += ' ';
  AppendRightAligned(line, team.goalsFor[variant], 3);
  line += ':';
  AppendLeftAligned(line, team.goalsAgainst[variant], 4);
  AppendRightAligned(line, team.points[variant], 3);
}

// Each team's row behind its place: the three detailed files rank the same figures
// differently, so the rows are built once for all three.
void BuildDetailedRows(TableFilesRun& run, const LeagueTable& table) {
  for (int place = 1; place <= kTeams; ++place) {
    const TablePosition& team = table.positions[place];
    std::string& row = run.detailedRows[team.team];
    row = run.basis.teamNames[team.team];
    AppendDetailedGroup(row, team, kTotal);
    AppendSpaces(row, 4);
    AppendDetailedGroup(row, team, kHome);
    AppendSpaces(row, 4);
    AppendDetailedGroup(row, team, kAway);
  }
}

void WriteDetailedLines(ReportFile& file, TableFilesRun& run, const std::string& titleLine,
                        const LeagueTable& table) {
  static const std::string kHeads = Spaces(33) + "gesamt" + Spaces(17) + "heim" + Spaces(18) + "ausw";
  file.Line(titleLine);
  file.Line("");
  file.Line(kHeads);
  file.Line("");
  std::string& line = run.line;
  for (int place = 1; place <= kTeams; ++place) {
    line = run.places[place];
    line += run.detailedRows[table.positions[place].team];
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
ReportOutcome WriteNodeTables(TableFilesRun& run, int layout, const PlayerNode& node,
                              LeagueTable& table) {
  Context& ctx = run.ctx;
  const Config& config = ctx.config;
  if (layout == kSimpleTable) {
    ShowStatus(ctx.con, SimpleTableStatus(node.id));
    RankLeagueTable(table, kTotal);
    return WriteTableFile(ctx, LeagueTableFileName(config, node.id, TableFile::Short),
                          [&](ReportFile& file) { WriteSimpleLines(file, run, node, table); });
  }
  const std::string title = Title(config, "Tabelle nach den Tips von ", node);
  const std::string titleLine = Spaces((kDetailedWidth - static_cast<int>(title.size())) / 2) + title;
  BuildDetailedRows(run, table);
  for (const DetailedFile& detailed : kDetailedFiles) {
    ShowStatus(ctx.con, DetailedTableStatus(node.id));
    RankLeagueTable(table, detailed.variant);
    const ReportOutcome outcome = WriteTableFile(
        ctx, LeagueTableFileName(config, node.id, detailed.file),
        [&](ReportFile& file) { WriteDetailedLines(file, run, titleLine, table); });
    if (outcome == ReportOutcome::Abandoned) return outcome;
  }
  return ReportOutcome::Written;
}

}  // namespace

void AppendGoalDifferenceField(std::string& line, int difference) {
  char digits[12];
  char* end = std::to_chars(digits, digits + sizeof digits, difference).ptr;
  AppendSpaces(line, 3 - static_cast<int>(end - digits));
  line += difference > 0 ? '+' : ' ';
  line.append(digits, end);
}

ReportOutcome WriteLeagueTables(Context& ctx, int layout, int participant) {
  const RunListings listings(ctx);
  TableFilesRun run(ctx, layout);
  ReportOutcome outcome = ReportOutcome::Written;
  for (const PlayerNode& node : ctx.season.players) {
    if (participant != -1 && node.id != participant) continue;
    LeagueTable table = BuildLeagueTable(run.basis, node);
    outcome = WriteNodeTables(run, layout, node, table);
    if (outcome == ReportOutcome::Abandoned) break;
  }
  ClearRow(ctx.con, kMessageRow);
  return outcome;
}
