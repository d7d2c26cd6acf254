/*
 * Writes the tip lists: per participant, a file with a title and every matchday's block; per
 * matchday, a file with every record's block. One TipListRun carries the prebuilt text, the single
 * buffer and the record of skipped files through all files of a run. Each file gets its lines
 * through the buffer and the rest with HandOver, then Finish. A failed file is passed over with
 * its message, and the run goes on.
 */
#include "reports/tip_lists.h"

#include <algorithm>
#include <vector>

#include "console/run_listings.h"
#include "console/screen.h"
#include "core/file_names.h"
#include "core/report_file.h"
#include "core/written_text.h"
#include "reports/report_failure.h"
#include "reports/report_pieces.h"
#include "text/text.h"
#include "reports/report_status.h"
#include "reports/skipped_files.h"
#include "reports/tip_list_text.h"
#include "scoring/scoring_queries.h"

namespace {

// The title of a list, centred on column 29 as far as it leaves room.
std::string TitleLine(const std::string& title) {
  // "Tips vom 5. Spieltag" has 20 characters, so it gets 29 - 10 = 19 blanks in front.
  return Spaces(29 - static_cast<int>(title.size()) / 2) + title;
}

// What every file of a run works with: the blocks' parts made once, and one buffer.
struct TipListRun {
  Context& ctx;
  const TipListText text;
  // Built with kBlockRoom, the most that a block or a line writes between two calls of Filled.
  ReportPieces pieces;
  SkippedFiles skipped;
};

void WriteLine(TipListRun& run, ReportFile& file, std::string_view line) {
  run.pieces.Filled(file, TipListText::Line(run.pieces.End(), line));
}

void WriteBlock(TipListRun& run, ReportFile& file, std::size_t position, int matchday) {
  run.pieces.Filled(file, run.text.Block(run.pieces.End(), position, matchday));
}

void WriteParticipantList(TipListRun& run, std::size_t position) {
  Context& ctx = run.ctx;
  const PlayerNode& record = ctx.season.players[position];
  const std::string name = ParticipantTipListName(ctx.config, record.id);
  ShowStatus(ctx.con, ParticipantTipsStatus(record.id));
  ReportFile file(ctx.files, ReportPath(ctx.config.VTIPS, name), kTipListLineWidth);
  if (file.Created()) {
    WriteLine(run, file,
              TitleLine(FileText(ctx.config, "Tips von " + record.firstName + " " + record.surname)));
    WriteLine(run, file, "");
    for (int md = 1; md <= kMatchdays; ++md) {
      // A blank line goes between matchday blocks, but none before the first.
      if (md > 1) WriteLine(run, file, "");
      WriteBlock(run, file, position, md);
    }
    // The rest goes to the file before Finish, which also leaves the buffer empty for the next
    // file.
    run.pieces.HandOver(file);
  }
  if (!file.Finish()) run.skipped.Skip(ctx.con, TipListFileFailure(name));
}

void WriteMatchdayList(TipListRun& run, int matchday) {
  Context& ctx = run.ctx;
  const std::string name = MatchdayTipListName(ctx.config, matchday);
  ShowStatus(ctx.con, MatchdayTipsStatus(matchday));
  ReportFile file(ctx.files, ReportPath(ctx.config.VSTAG, name), kTipListLineWidth);
  if (file.Created()) {
    WriteLine(run, file, TitleLine("Tips vom " + IntToText(matchday) + ". Spieltag"));
    WriteLine(run, file, "");
    for (std::size_t position = 0; position < ctx.season.players.size(); ++position) {
      WriteBlock(run, file, position, matchday);
      WriteLine(run, file, "");
    }
    run.pieces.HandOver(file);
  }
  if (!file.Finish()) run.skipped.Skip(ctx.con, TipListFileFailure(name));
}

}  // namespace

ReportOutcome WriteTipLists(Context& ctx, int kind, int participant, int matchday) {
  const RunListings listings(ctx);
  const PlayerList& players = ctx.season.players;
  if (players.empty()) return ReportOutcome::Written;
  TipListRun run{ctx, TipListText(ctx.config, ctx.season), ReportPieces(TipListText::kBlockRoom),
                 SkippedFiles()};
  ShowStatus(ctx.con, TipListRunStatus());
  if (kind == kTipsPerParticipant) {
    for (std::size_t position = 0; position < players.size(); ++position) {
      // A negative participant writes every record's list; any other value writes only the lists
      // of records with that ID.
      if (participant < 0 || players[position].id == participant) {
        WriteParticipantList(run, position);
      }
    }
  } else if (kind == kTipsPerMatchday) {
    // Matchday 0 means from 1 to the first record's last counted matchday; the clamps to
    // 1..kMatchdays make an out-of-range value, such as 40 or -3, write nothing.
    const int first = matchday == 0 ? 1 : matchday;
    const int last =
        matchday == 0 ? LastCountedMatchday(ctx.config, players.front()) : matchday;
    for (int md = std::max(first, 1); md <= std::min(last, kMatchdays); ++md) {
      WriteMatchdayList(run, md);
    }
  }
  // Both row 10 of the run's status and row 12 of each file's status are cleared.
  ClearRow(ctx.con, TipListRunStatus().row);
  ClearRow(ctx.con, ParticipantTipsStatus(0).row);
  return run.skipped.EndRun(ctx.con);
}
