/*
 * Draws the shown matchday of the entry grid: the title in row 5, then one row per game with
 * label, date, teams and the working score. For a participant it also draws the real result and
 * day points. Results come from the first node of the player list. Points come from the stored
 * record, not the working copy, so they change only after a save.
 */
#include "entry/grid_rows.h"

#include "console/screen.h"
#include "entry/game_date_input.h"
#include "entry/score_input.h"
#include "scoring/scoring_engine.h"
#include "text/report_text.h"
#include "text/text.h"

namespace {

constexpr int kFirstGameRow = 7;

std::string ResultText(ScorePair result) {
  if (!result.HasScore()) return "(# : #)";
  return "(" + IntToText(result.home) + " : " + IntToText(result.away) + ")";
}

// The home goals of the result end in column 69; "(# : #)" starts in column 68.
int ResultColumn(ScorePair result) {
  return result.HasScore() ? 69 - static_cast<int>(IntToText(result.home).size()) : 68;
}

void DrawFixedColumns(Context& ctx, int game, int k, int row) {
  Console& con = ctx.con;
  const Fixture& fixture = ctx.season.fixtures[game];
  ClearRow(con, row);
  WriteAt(con, 3, row, "F" + IntToText(k));
  WriteAt(con, 6, row, GameDateText(ctx.season.gameDates[game]));
  WriteAt(con, 13, row, TeamName(ctx.season, fixture.home));
  WriteAt(con, 36, row, "-");
  WriteAt(con, 38, row, TeamName(ctx.season, fixture.away));
}

}  // namespace

int DayPoints(const Config& config, ScorePair tip, ScorePair result) {
  if (!tip.HasScore() || !result.HasScore()) return 0;
  const GamePoints points = PointsForGame(config, tip, result);
  return points.toto + points.difference + points.exact;
}

void DrawMatchdayTitle(Context& ctx, int matchday) {
  const MatchdayDate& date = ctx.season.matchdayDates[matchday];
  // Forty columns are blanked first so a shorter title leaves nothing of the last one.
  WriteAt(ctx.con, 20, 5, Spaces(40));
  WriteCentred(ctx.con, 5,
               (matchday < 10 ? " " : "") + IntToText(matchday) + ". Spieltag " +
                   ZeroPadded(date.day, 2) + "." + ZeroPadded(date.month, 2) + "." +
                   IntToText(date.year));
}

int DayPointSum(Context& ctx, const GridRows& rows) {
  const PlayerNode& results = ctx.season.players.front();
  int sum = 0;
  // Covers the nine consecutive games from firstGame; firstGame is assumed to begin a matchday.
  for (int game = rows.firstGame; game < rows.firstGame + kGamesPerMatchday; ++game) {
    sum += DayPoints(ctx.config, rows.stored.tips[game], results.tips[game]);
  }
  return sum;
}

void DrawGameRows(Context& ctx, const GridRows& rows, bool whole) {
  Console& con = ctx.con;
  const PlayerNode& results = ctx.season.players.front();
  if (whole) DrawMatchdayTitle(ctx, MatchdayOfGame(rows.firstGame));
  for (int k = 1; k <= kGamesPerMatchday; ++k) {
    const int game = rows.firstGame + k - 1;
    const int row = kFirstGameRow + k - 1;
    if (whole) {
      DrawFixedColumns(ctx, game, k, row);
    } else {
      // Columns 60..67 are blanked before the score is redrawn. This covers the seven score
      // columns and column 67, where a two-digit result's "(" may stand.
      WriteAt(con, 60, row, Spaces(8));
    }
    ShowScore(con, rows.workingCopy.tips[game], row);
    // Non-participants get only the score columns.
    if (!rows.participant) continue;
    const ScorePair result = results.tips[game];
    WriteAt(con, ResultColumn(result), row, ResultText(result));
    const int points = DayPoints(ctx.config, rows.stored.tips[game], results.tips[game]);
    WriteAt(con, 76, row, RightAligned(points, 3));
  }
}
