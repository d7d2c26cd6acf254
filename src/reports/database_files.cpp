#include "reports/database_files.h"

#include <initializer_list>

#include "console/run_listings.h"
#include "console/screen.h"
#include "core/file_names.h"
#include "core/report_file.h"
#include "text/text.h"
#include "core/season_years.h"
#include "reports/report_failure.h"
#include "reports/report_status.h"
#include "reports/skipped_files.h"
#include "scoring/scoring_queries.h"
#include "text/report_text.h"

namespace {

std::string Joined(std::initializer_list<std::string> fields) {
  std::string line;
  bool first = true;
  for (const std::string& field : fields) {
    if (!first) line += ';';
    line += field;
    first = false;
  }
  return line;
}

std::string Flag(bool met) { return met ? "+" : "-"; }

// The date of a game with the year its month falls in (July in the second calendar
// year); a game without a date gives "00.00." and the second year.
std::string GameDateText(const Config& config, const GameDate& date) {
  return ZeroPadded(date.day, 2) + "." + ZeroPadded(date.month, 2) + "." +
         FullYear(YearDigitsJulyInSecondYear(config.SJAHR, date.month));
}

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

std::string DatabaseGameLine(const Config& config, const Season& season, int game) {
  const Fixture fixture = season.fixtures[static_cast<std::size_t>(game)];
  const ScorePair result = season.players.front().tips[static_cast<std::size_t>(game)];
  const bool played = result.HasScore();
  return Joined({IntToText(game), IntToText(MatchdayOfGame(game)),
                 GameDateText(config, season.gameDates[static_cast<std::size_t>(game)]),
                 IntToText(fixture.home), IntToText(fixture.away),
                 played ? IntToText(result.home) : "", played ? IntToText(result.away) : ""});
}

std::string DatabaseTipLine(const Config& config, const Season& season, const PlayerNode& record,
                            int game) {
  const Fixture fixture = season.fixtures[static_cast<std::size_t>(game)];
  const ScorePair result = season.players.front().tips[static_cast<std::size_t>(game)];
  const ScorePair tip = record.tips[static_cast<std::size_t>(game)];
  std::string tendency;
  std::string difference;
  std::string exact;
  if (result.HasScore()) {
    // A game without a tip earns nothing, so its flags claim nothing either.
    const bool tipped = tip.HasScore();
    tendency = Flag(tipped && Tendency(tip.home, tip.away) == Tendency(result.home, result.away));
    difference = Flag(tipped && tip.home - tip.away == result.home - result.away &&
                      (config.SUNEN || result.home != result.away));
    exact = Flag(tipped && tip == result);
  }
  // Some 80,000 of these lines make DB_TIPS, so the fields go straight into the line.
  std::string line;
  line.reserve(48);
  for (const int number : {game, MatchdayOfGame(game), int{fixture.home}, int{fixture.away},
                           int{record.id}, int{tip.home}, int{tip.away}}) {
    AppendNumber(line, number);
    line += ';';
  }
  line += tendency;
  line += ';';
  line += difference;
  line += ';';
  line += exact;
  return line;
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
    for (int game = 1; game <= kGames; ++game) {
      file.Line(DatabaseGameLine(ctx.config, season, game));
    }
  });
  WriteDatabaseFile(ctx, ctx.config.STIPS, skipped, [&](ReportFile& file) {
    for (const PlayerNode& record : season.players) {
      ShowStatus(ctx.con, DatabaseStatus(record.id));
      for (int game = 1; game <= kGames; ++game) {
        file.Line(DatabaseTipLine(ctx.config, season, record, game));
      }
    }
  });
  ClearRow(ctx.con, DatabaseStatus(0).row);
  return skipped.EndRun(ctx.con);
}
