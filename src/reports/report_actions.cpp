/*
 * Maps the output menu's keys F1 to F9 to report writers and runs them. Each entry of kWriterKeys
 * pairs a key with a writer, which takes what it needs of the participant and matchday choice, and
 * says whether the run goes through RunRehearsed or stays on this thread. OpenReports scores the
 * season and sorts by ID, and RunReportKey restores that ID order after every writer. IsReportKey
 * must hold for a key before it reaches RunReportKey, which uses the lookup without a check.
 */
#include "reports/report_actions.h"

#include "console/screen.h"
#include "reports/all_reports.h"
#include "reports/database_files.h"
#include "reports/high_scores.h"
#include "reports/rehearsed_run.h"
#include "reports/league_table_files.h"
#include "reports/submission_statistics.h"
#include "reports/tip_lists.h"
#include "reports/tip_statistics.h"
#include "scoring/participant_order.h"
#include "scoring/scoring_engine.h"
#include "scoring/scoring_queries.h"

namespace {

// A writer gets the chosen participant's ID (-1 for all) and the chosen matchday (0 for
// all) and takes what it needs of them.
using Writer = ReportOutcome (*)(Context& ctx, int participant, int matchday);

// Runs that write many files are rehearsed on a second thread (rehearsed_run.h); a run
// of one or two files is over before a second thread would be under way.
enum class Threads { One, Rehearsed };

// One menu key, the writer behind it, and whether its run is rehearsed on a second thread.
struct WriterKey {
  std::string_view key;
  Writer writer;
  Threads threads;
};

// F1 and F2 differ only in the tip list kind, and F3 and F4 in the table kind; F9 needs no adapter
// because WriteAllReports already has the Writer signature.
const WriterKey kWriterKeys[] = {
    {"F1",
     [](Context& ctx, int id, int md) { return WriteTipLists(ctx, kTipsPerParticipant, id, md); },
     Threads::Rehearsed},
    {"F2", [](Context& ctx, int id, int md) { return WriteTipLists(ctx, kTipsPerMatchday, id, md); },
     Threads::Rehearsed},
    {"F3", [](Context& ctx, int id, int) { return WriteLeagueTables(ctx, kSimpleTable, id); },
     Threads::Rehearsed},
    {"F4", [](Context& ctx, int id, int) { return WriteLeagueTables(ctx, kDetailedTables, id); },
     Threads::Rehearsed},
    {"F5", [](Context& ctx, int, int matchday) { return WriteHighScores(ctx, matchday); },
     Threads::Rehearsed},
    {"F6", [](Context& ctx, int, int) { return WriteSubmissionStatistics(ctx); }, Threads::One},
    {"F7", [](Context& ctx, int id, int) { return WriteTipStatistics(ctx, id); }, Threads::One},
    {"F8", [](Context& ctx, int, int) { return WriteDatabaseFiles(ctx); }, Threads::One},
    {"F9", &WriteAllReports, Threads::Rehearsed},
};

// Searches the table in order and returns the first matching entry; any other key gives nullptr.
const WriterKey* FindWriterKey(std::string_view key) {
  for (const WriterKey& writerKey : kWriterKeys) {
    if (key == writerKey.key) return &writerKey;
  }
  return nullptr;
}

}  // namespace

void OpenReports(Context& ctx) {
  PlayerList& players = ctx.season.players;
  // Scores from matchday 1 up to the last matchday that counts for the first record, so the list
  // must not be empty.
  ScoreParticipants(ctx.season, ctx.config, 1, LastCountedMatchday(ctx.config, players.front()));
  SortParticipants(players, SortKey::Id);
}

const PlayerNode& ReferenceRecord(const PlayerList& players, int participant) {
  const auto found = FindParticipant(players, participant);
  // Falls back to the first record whenever no record has the ID, for example -1 for all
  // participants.
  return found == players.end() ? players.front() : *found;
}

bool MatchdayOffered(const Config& config, const PlayerNode& reference, int matchday) {
  // Matchday 0, meaning all, is false here, and anything above kMatchdays is refused before
  // MatchdayCounts is asked.
  return matchday >= 1 && matchday <= kMatchdays && MatchdayCounts(config, reference, matchday);
}

bool IsReportKey(std::string_view key) { return FindWriterKey(key) != nullptr; }

ReportOutcome RunReportKey(Context& ctx, std::string_view key, const ReportChoice& choice) {
  ClearWorkArea(ctx.con);
  ShowKeyHints(ctx.con, "", HintAlignment::Right);
  const WriterKey& found = *FindWriterKey(key);
  // Captures found and choice by reference; both RunRehearsed paths join the rehearsal thread
  // before returning, so the references stay valid.
  const auto run = [&](Context& runCtx) {
    return found.writer(runCtx, choice.participant, choice.matchday);
  };
  const ReportOutcome outcome =
      found.threads == Threads::Rehearsed ? RunRehearsed(ctx, run) : run(ctx);
  // Writers may leave the list in another order, and the menu expects ID order.
  SortParticipants(ctx.season.players, SortKey::Id);
  return outcome;
}
