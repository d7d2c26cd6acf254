#include "app/headless_reports.h"

#include <filesystem>
#include <map>
#include <ostream>

#include "platform/cp437.h"
#include "platform/program_end.h"
#include "text/text.h"

namespace {

// The menu offers a participant with a record and, for it, the matchdays that count for
// its record (for all participants: for the real results).
void CheckChoice(const Context& ctx, const ReportChoice& choice) {
  const PlayerList& players = ctx.season.players;
  if (choice.participant >= 0 && !IdInList(players, choice.participant)) {
    EndProgram(1, "Tipper mit ID " + IntToText(choice.participant) + " nicht vorhanden.");
  }
  if (choice.matchday == 0 ||
      MatchdayOffered(ctx.config, ReferenceRecord(players, choice.participant), choice.matchday)) {
    return;
  }
  const std::string whose = choice.participant < 0
                                ? std::string("die Ergebnisse")
                                : "Tipper " + IntToText(choice.participant);
  EndProgram(1, "Spieltag " + IntToText(choice.matchday) + Cp437(" zählt für ") + whose +
                    Cp437(" nicht und kann nicht gewählt werden."));
}

void Write(Context& ctx, std::string_view key, const ReportChoice& choice) {
  // A writer that fails shows its message with "<Taste>", which ends a run without the
  // screen with that message; only a failure without a message comes back here.
  if (RunReportKey(ctx, key, choice) != ReportOutcome::Written) {
    EndProgram(1, "Die Berichte wurden nicht alle geschrieben.");
  }
}

}  // namespace

int ReportsWithoutScreen(const HeadlessEnvironment& environment,
                         const std::string& programDirectory, const ReportChoice& choice,
                         bool database) {
  HeadlessSeason loaded(environment, programDirectory);
  loaded.RequireRecords();
  Context& ctx = loaded.ctx();
  OpenReports(ctx);
  CheckChoice(ctx, choice);
  Write(ctx, "F9", choice);
  if (database) Write(ctx, "F8", choice);

  const auto written = loaded.WrittenFiles();
  std::map<std::string, int> perFolder;
  for (const std::string& path : written) {
    ++perFolder[AbsolutePath(std::filesystem::path(path).parent_path().string())];
  }
  std::ostream& out = environment.out;
  out << written.size() << " Dateien geschrieben:\n";
  for (const auto& [folder, count] : perFolder) out << "  " << count << " in " << folder << '\n';
  return 0;
}
