/*
 * Writes the tip statistics in two passes over the season. Scoring matchdays 1 to the last counted
 * one feeds the overall table, which sums every participant's hits matchday by matchday.
 * FindPlaces then scores again matchday by matchday to note each participant's place. The
 * participant tables read that history and send each line to the database statistics file too;
 * that file is created before the tables and finished after them. EndRun leaves one final state on
 * every path: message row cleared, scores marked stale, participants sorted by ID.
 */
#include "reports/tip_statistics.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "console/frame.h"
#include "console/run_listings.h"
#include "console/screen.h"
#include "core/file_names.h"
#include "core/report_file.h"
#include "core/written_text.h"
#include "text/text.h"
#include "reports/database_files.h"
#include "reports/report_box.h"
#include "reports/report_status.h"
#include "scoring/participant_order.h"
#include "scoring/ranking.h"
#include "scoring/scoring_engine.h"
#include "scoring/scoring_queries.h"
#include "text/report_text.h"

namespace {

// The width of every box line of the overall and the participant table.
constexpr int kOverallWidth = 43;
constexpr int kParticipantWidth = 48;
constexpr int kAllParticipants = -1;
// The statistics files hold their lines whole, as the database files do.
constexpr std::size_t kStatisticsLineWidth = kDatabaseLineWidth;

// Every file of the run shares this message, and failing to create any of them abandons the run.
FileFailure StatisticsFileFailure() {
  return {"Kann Datei nicht erstellen!", kMessageRow, OnFailure::Abandon};
}

// Each participant's place after each matchday, by ID; matchday 0 holds 0.
using PlaceHistory = std::vector<std::array<std::uint16_t, kMatchdays + 1>>;

// Hit counts and points summed over matchdays or participants.
struct Sums {
  // count holds tips in the overall table and counted matchdays in a participant's. Only the
  // participant table fills points; the overall table values its hits through HitPoints instead.
  int count = 0;
  int toto = 0;
  int difference = 0;
  int exact = 0;
  int points = 0;

  // Adds hits only: a matchday's points are added on their own, because they are kept even for
  // matchdays that do not count.
  void Add(const MatchdayHits& hits) {
    toto += hits.toto;
    difference += hits.difference;
    exact += hits.exact;
  }
  void Add(const Sums& other) {
    count += other.count;
    toto += other.toto;
    difference += other.difference;
    exact += other.exact;
    points += other.points;
  }
};

// The points the hits are worth, one hit of each kind valued as for a win.
int HitPoints(const Config& config, const Sums& sums) {
  // With STPKT 2, SDPKT 1 and SEPKT 1, hits of 12, 5 and 6 give 24 + 5 + 6 = 35.
  return config.STPKT * sums.toto + config.SDPKT * sums.difference + config.SEPKT * sums.exact;
}

void AppendHitColumns(std::string& line, int toto, int difference, int exact, int points) {
  for (const int value : {toto, difference, exact, points}) AppendRightAligned(line, value, 6);
}

std::string OverallLine(const Config& config, const std::string& start, const Sums& sums) {
  const int points = HitPoints(config, sums);
  std::string line = start;
  AppendRightAligned(line, sums.count, 5);
  AppendHitColumns(line, sums.toto, sums.difference, sums.exact, points);
  // The points over the tip count, in seven columns.
  AppendRightAligned(line, AverageOfSum(config, points, sums.count), 7);
  return line;
}

ReportOutcome WriteOverallTable(Context& ctx, int last) {
  const Config& config = ctx.config;
  const PlayerList& players = ctx.season.players;
  ShowStatus(ctx.con, {kMessageRow, "Schreibe Tip-Statistiken gesamt"});
  ReportFile file(ctx.files, ReportPath(ctx.config.VDBSE, OverallStatisticsFileName(config)),
                  kStatisticsLineWidth);
  if (!file.Created()) return FileNotCreated(ctx.con, StatisticsFileFailure());
  ReportBox box(file, config, kOverallWidth);
  box.TopBorder();
  box.EmptyLine();
  box.Line(Spaces(10) + "Tip-Statistik gesamt" + Spaces(11));
  box.EmptyLine();
  box.Line("Stg Tips  Toto  Diff   Erg   Pkt Pkt/Tip ");
  box.EmptyLine();
  Sums total;
  // Matchdays after last get no line; with last 0 only the totals line remains.
  for (int md = 1; md <= last; ++md) {
    Sums matchday;
    // Starts after the front record, the results, and counts only participants whose matchday
    // counts.
    for (auto node = players.begin() + 1; node != players.end(); ++node) {
      if (!MatchdayCounts(config, *node, md)) continue;
      ++matchday.count;
      matchday.Add(HitsOf(config, *node, md));
    }
    // Points are recomputed from the hits, so the totals line's points equal the sum of the
    // matchday lines' points.
    box.Line(OverallLine(config, " " + ZeroPadded(md, 2), matchday));
    total.Add(matchday);
  }
  box.EmptyLine();
  box.Line(OverallLine(config, " --", total));
  box.EmptyLine();
  box.BottomBorder();
  return FinishReport(ctx.con, file, OnFailure::Abandon);
}

// Scores the participants matchday by matchday and notes each one's place after it,
// growing a dot behind "Berechne Daten" for every matchday.
PlaceHistory FindPlaces(Context& ctx, int last) {
  // Indexed by ID up to kFreshId and value-initialised, so matchday 0 and any unset place read 0.
  Season& season = ctx.season;
  PlaceHistory places(kFreshId + 1);
  DrawHeader(ctx.con);
  WriteAt(ctx.con, 20, kMessageRow, "Berechne Daten");
  MarkScoresStale(season);
  // The rankings rearrange this order; the nodes move once, at the end.
  ListOrder order = CurrentOrder(season.players);
  for (int md = 1; md <= last; ++md) {
    ScoreParticipants(season, ctx.config, md, md);
    MarkScoresStale(season);
    // One dot behind the text per matchday, shown at once.
    ctx.con.Write(".");
    ctx.con.ShowProgress();
    // Ranks by total, then puts the order back into ID order, so each matchday's ranking and the
    // final arrangement start from ID order.
    RankParticipants(season.players, order, RankKind::Total);
    SortOrder(season.players, order, SortKey::Id);
    // Starts at the second position, past the results record, which comes first in ID order.
    for (auto position = order.begin() + 1; position != order.end(); ++position) {
      const PlayerNode& node = season.players[*position];
      places[node.id][static_cast<std::size_t>(md)] = node.rank;
    }
  }
  // Moves the nodes into ID order, the order WriteParticipantTables walks.
  ArrangeParticipants(season.players, std::move(order));
  ClearRow(ctx.con, kMessageRow);
  return places;
}

std::string NameLine(const Config& config, const PlayerNode& participant) {
  const std::string name = FileText(config, participant.firstName + " " + participant.surname);
  const int length = static_cast<int>(name.size());
  // Centres the name in 46 characters: the halves always add to 46 minus the length, and an odd
  // blank goes right. "Anna Berg" (9) gets 18 blanks before it and 19 after.
  return Spaces((46 - length) / 2) + name + Spaces((47 - length) / 2);
}

ReportOutcome WriteParticipantTable(Context& ctx, const PlayerNode& participant, int last,
                                    const PlaceHistory& places, ReportFile& database) {
  const Config& config = ctx.config;
  ShowStatus(ctx.con, {kMessageRow, "Schreibe Tip-Statistik von Spieler " +
                                       ZeroPadded(participant.id, 3)});
  const std::string name = ParticipantStatisticsFileName(config, participant.id);
  ReportFile file(ctx.files, ReportPath(ctx.config.VTABS, name), kStatisticsLineWidth);
  if (!file.Created()) return FileNotCreated(ctx.con, StatisticsFileFailure());
  const auto& place = places[participant.id];
  ReportBox box(file, config, kParticipantWidth);
  box.TopBorder();
  box.EmptyLine();
  box.Line(Spaces(14) + "Tip-Statistik von" + Spaces(15));
  box.Line(NameLine(config, participant));
  box.EmptyLine();
  box.Line("Stg  Tip  Pos  Toto  Diff   Erg   Pkt Pkt/Stg ");
  box.EmptyLine();
  // Counted matchdays and their hits; the points of every matchday, counted or not.
  Sums running;
  // The average shown when no matchday is played.
  std::string average = AverageOfSum(config, 0, 0);
  std::string line;
  for (int md = 1; md <= last; ++md) {
    const MatchdayHits hits = HitsOf(config, participant, md);
    // Points add whether or not the matchday counts, but hits only for counted ones. Uncounted 10
    // points on matchday 1 give 10 over 0, shown 0.00; 16 more on a counted matchday 2 give 26
    // over 1.
    const int points = MatchdayPoints(participant, md);
    const bool counts = MatchdayCounts(config, participant, md);
    if (counts) {
      ++running.count;
      running.Add(hits);
    }
    running.points += points;
    average = AverageOfSum(config, running.points, running.count);
    const int placeAfter = place[static_cast<std::size_t>(md)];
    // The reused line restarts with one blank for each matchday.
    line.assign(1, ' ');
    line += ZeroPadded(md, 2);
    line += counts ? "    +" : "    -";
    AppendRightAligned(line, placeAfter, 5);
    AppendHitColumns(line, hits.toto, hits.difference, hits.exact, points);
    AppendRightAligned(line, average, 7);
    box.Line(line);
    // Each matchday line goes to the database file too, in table order.
    database.Line(DatabaseStatLine(participant, md, placeAfter, hits, points, average));
  }
  box.EmptyLine();
  // Totals: counted matchdays, the place after the last matchday, hits of counted matchdays only,
  // and the points of all.
  line = " --";
  AppendRightAligned(line, running.count, 5);
  AppendRightAligned(line, place[static_cast<std::size_t>(last)], 5);
  AppendHitColumns(line, running.toto, running.difference, running.exact, running.points);
  AppendRightAligned(line, average, 7);
  box.Line(line);
  box.EmptyLine();
  box.BottomBorder();
  return FinishReport(ctx.con, file, OnFailure::Abandon);
}

ReportOutcome WriteParticipantTables(Context& ctx, int participant, int last,
                                     const PlaceHistory& places) {
  ReportFile database(ctx.files, ReportPath(ctx.config.VDBSE, ctx.config.SSTAT),
                      kStatisticsLineWidth);
  // Created before any table, so it exists, empty, even when no record matches, as with
  // participant 0.
  if (!database.Created()) return FileNotCreated(ctx.con, StatisticsFileFailure());
  const PlayerList& players = ctx.season.players;
  for (auto node = players.begin() + 1; node != players.end(); ++node) {
    // An ID that no record has writes no table.
    if (participant != kAllParticipants && node->id != participant) continue;
    const ReportOutcome outcome = WriteParticipantTable(ctx, *node, last, places, database);
    // Only an abandoned table stops the loop.
    if (outcome == ReportOutcome::Abandoned) return outcome;
  }
  return FinishReport(ctx.con, database, OnFailure::Abandon);
}

// The state every run leaves, however it ended.
ReportOutcome EndRun(Context& ctx, ReportOutcome outcome) {
  ClearRow(ctx.con, kMessageRow);
  MarkScoresStale(ctx.season);
  SortParticipants(ctx.season.players, SortKey::Id);
  return outcome;
}

}  // namespace

ReportOutcome WriteTipStatistics(Context& ctx, int participant) {
  const RunListings listings(ctx);
  Season& season = ctx.season;
  // With no record at all nothing is written, not even the database file.
  if (season.players.empty()) return ReportOutcome::Written;
  const int last = LastCountedMatchday(ctx.config, season.players.front());
  // The tables read the points of every matchday up to the last played one.
  ScoreParticipants(season, ctx.config, 1, last);
  // The results ID asks for the overall table alone; the loop over participants then matches no
  // record.
  if (participant == kAllParticipants || participant == kResultsId) {
    const ReportOutcome outcome = WriteOverallTable(ctx, last);
    // An abandoned overall table skips the place search and every participant file.
    if (outcome == ReportOutcome::Abandoned) return EndRun(ctx, outcome);
  }
  // Places are always found for everyone, so a single table equals the same table in a run for
  // all.
  const PlaceHistory places = FindPlaces(ctx, last);
  const ReportOutcome outcome = WriteParticipantTables(ctx, participant, last, places);
  EndRun(ctx, outcome);
  // The header is redrawn only here; an abandoned overall table returns without it.
  DrawHeader(ctx.con);
  return outcome;
}
