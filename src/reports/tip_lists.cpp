#include "reports/tip_lists.h"

#include <algorithm>
#include <vector>

#include "console/run_listings.h"
#include "console/screen.h"
#include "core/file_names.h"
#include "core/report_file.h"
#include "core/tip_block.h"
#include "core/written_text.h"
#include "reports/report_failure.h"
#include "text/text.h"
#include "reports/report_status.h"
#include "reports/skipped_files.h"
#include "scoring/scoring_queries.h"

namespace {

// The title of a list, centred on column 29 as far as it leaves room.
std::string TitleLine(const std::string& title) {
  return Spaces(29 - static_cast<int>(title.size()) / 2) + title;
}

void WriteBlock(ReportFile& file, const Context& ctx, const PlayerNode& record, int matchday) {
  for (const std::string& line :
       TipBlockLines(ctx.config, ctx.season, record, matchday, TipColumns::List)) {
    file.Line(line);
  }
}

void WriteParticipantList(Context& ctx, const PlayerNode& record, SkippedFiles& skipped) {
  const std::string name = ParticipantTipListName(ctx.config, record.id);
  ShowStatus(ctx.con, ParticipantTipsStatus(record.id));
  ReportFile file(ctx.files, ReportPath(ctx.config.VTIPS, name), kTipListLineWidth);
  if (file.Created()) {
    file.Line(TitleLine(
        FileText(ctx.config, "Tips von " + record.firstName + " " + record.surname)));
    file.Line("");
    for (int md = 1; md <= kMatchdays; ++md) {
      if (md > 1) file.Line("");
      WriteBlock(file, ctx, record, md);
    }
  }
  if (!file.Finish()) skipped.Skip(ctx.con, TipListFileFailure(name));
}

void WriteMatchdayList(Context& ctx, int matchday, SkippedFiles& skipped) {
  const std::string name = MatchdayTipListName(ctx.config, matchday);
  ShowStatus(ctx.con, MatchdayTipsStatus(matchday));
  ReportFile file(ctx.files, ReportPath(ctx.config.VSTAG, name), kTipListLineWidth);
  if (file.Created()) {
    file.Line(TitleLine("Tips vom " + IntToText(matchday) + ". Spieltag"));
    file.Line("");
    for (const PlayerNode& record : ctx.season.players) {
      WriteBlock(file, ctx, record, matchday);
      file.Line("");
    }
  }
  if (!file.Finish()) skipped.Skip(ctx.con, TipListFileFailure(name));
}

}  // namespace

ReportOutcome WriteTipLists(Context& ctx, int kind, int participant, int matchday) {
  const RunListings listings(ctx);
  const PlayerList& players = ctx.season.players;
  if (players.empty()) return ReportOutcome::Written;
  SkippedFiles skipped;
  ShowStatus(ctx.con, TipListRunStatus());
  if (kind == kTipsPerParticipant) {
    for (const PlayerNode& record : players) {
      if (participant < 0 || record.id == participant) {
        WriteParticipantList(ctx, record, skipped);
      }
    }
  } else if (kind == kTipsPerMatchday) {
    const int first = matchday == 0 ? 1 : matchday;
    const int last =
        matchday == 0 ? LastCountedMatchday(ctx.config, players.front()) : matchday;
    for (int md = std::max(first, 1); md <= std::min(last, kMatchdays); ++md) {
      WriteMatchdayList(ctx, md, skipped);
    }
  }
  ClearRow(ctx.con, TipListRunStatus().row);
  ClearRow(ctx.con, ParticipantTipsStatus(0).row);
  return skipped.EndRun(ctx.con);
}
