#include "reports/database_files.h"

#include <initializer_list>
#include <memory>

#include "console/run_listings.h"
#include "console/screen.h"
#include "core/file_names.h"
#include "core/report_file.h"
#include "text/text.h"
#include "core/season_years.h"
#include "reports/database_tips_text.h"
#include "reports/report_failure.h"
#include "reports/report_status.h"
#include "reports/skipped_files.h"

namespace {

// Writes the file's lines through `write`, or passes it over when it cannot be created
// or written.
template <typename WriteLines>
void WriteDatabaseFile(Context& ctx, std::string_view name, SkippedFiles& skipped,
                       WriteLines write) {
  const std::string path = ReportPath(ctx.config.VDBSE, name);
  ReportFile file(ctx.files, path, kDatabaseLineWidth);
  if (file.Created()) write(file);
  if (!file.Finish()) skipped.Skip(ctx.con, DatabaseFileFailure(path));
}

}  // namespace

std::string DatabaseGamesText(const Config& config, const Season& season) {
  const PlayerNode& results = season.players.front();
  std::string text;
  text.reserve(kGames * 32);
  // The year goes by the month; it is worked out again only where the month changes.
  int yearsMonth = -1;
  std::string year;
  for (int game = 1; game <= kGames; ++game) {
    const Fixture fixture = season.fixtures[static_cast<std::size_t>(game)];
    const ScorePair result = results.tips[static_cast<std::size_t>(game)];
    const GameDate date = season.gameDates[static_cast<std::size_t>(game)];
    if (date.month != yearsMonth) {
      yearsMonth = date.month;
      year = FullYear(YearDigitsJulyInSecondYear(config.SJAHR, date.month));
    }
    for (const int number : {game, MatchdayOfGame(game)}) {
      AppendNumber(text, number);
      text += ';';
    }
    AppendZeroPadded(text, date.day, 2);
    text += '.';
    AppendZeroPadded(text, date.month, 2);
    text += '.';
    text += year;
    for (const int number : {int{fixture.home}, int{fixture.away}}) {
      text += ';';
      AppendNumber(text, number);
    }
    text += ';';
    if (result.HasScore()) AppendNumber(text, result.home);
    text += ';';
    if (result.HasScore()) AppendNumber(text, result.away);
    text += "\r\n";
  }
  return text;
}

MatchdayHits HitsOf(const Config& config, const PlayerNode& record, int matchday) {
  const auto md = static_cast<std::size_t>(matchday);
  const auto hits = [](int points, int perHit) { return perHit == 0 ? 0 : points / perHit; };
  return {hits(record.totoPoints[md], config.STPKT),
          hits(record.differencePoints[md], config.SDPKT),
          hits(record.exactPoints[md], config.SEPKT)};
}

std::string DatabaseStatLine(const PlayerNode& record, int matchday, int place,
                             const MatchdayHits& hits, int points, const std::string& average) {
  // Some 8,600 of these lines make the statistics file of a full season, so the fields
  // go straight into the line.
  std::string line;
  line.reserve(40);
  for (const int number : {int{record.id}, matchday, place, hits.toto, hits.difference,
                           hits.exact, points}) {
    AppendNumber(line, number);
    line += ';';
  }
  line += std::string_view(average).substr(average.starts_with(' ') ? 1 : 0);
  return line;
}

ReportOutcome WriteDatabaseFiles(Context& ctx) {
  const RunListings listings(ctx);
  const Season& season = ctx.season;
  if (season.players.empty()) return ReportOutcome::Written;
  SkippedFiles skipped;
  WriteDatabaseFile(ctx, kDatabaseGamesName, skipped, [&](ReportFile& file) {
    file.Lines(DatabaseGamesText(ctx.config, season));
  });
  WriteDatabaseFile(ctx, ctx.config.STIPS, skipped, [&](ReportFile& file) {
    // The whole file is built before it is written, so that the file system learns its
    // size first (some 2 MB for a full season). Its room is not filled beforehand: the
    // records write every byte that is handed on.
    const DatabaseTipsText tips(ctx.config, season);
    const auto text =
        std::make_unique_for_overwrite<char[]>(season.players.size() * DatabaseTipsText::kRecordRoom);
    char* end = text.get();
    for (const PlayerNode& record : season.players) {
      ShowStatus(ctx.con, DatabaseStatus(record.id));
      end = tips.Write(end, record);
    }
    file.LastLines({text.get(), end});
  });
  ClearRow(ctx.con, DatabaseStatus(0).row);
  return skipped.EndRun(ctx.con);
}
