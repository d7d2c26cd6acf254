/*
 * Runs the tip import on a loaded season. Each failed block is printed as its tip-file line
 * number, its log line and the text of its rule, all converted from CP437 to UTF-8. The line, tip,
 * okay and error counters follow. The season is saved silently only when the run stored a tip.
 */
#include "app/headless_import.h"

#include <ostream>

#include "app/season_saving.h"
#include "mail/tip_import.h"
#include "platform/cp437.h"
#include "platform/program_end.h"

int ImportWithoutScreen(const HeadlessEnvironment& environment,
                        const std::string& programDirectory) {
  HeadlessSeason loaded(environment, programDirectory);
  loaded.RequireRecords();
  Context& ctx = loaded.ctx();
  std::ostream& out = environment.out;
  const TipImportRun run = RunTipImport(ctx, [&out](const TipFailure& failure) {
    out << "Zeile " << failure.line << ": " << Cp437ToUtf8(failure.logLine) << ' '
        << Cp437ToUtf8(TipRuleText(failure.rule)) << '\n';
  });
  switch (run.end) {
    case TipImportEnd::Read:
      break;
    case TipImportEnd::TipFileMissing:
      EndProgram(1, run.message, run.hostPath);
    case TipImportEnd::NoRecords:
    case TipImportEnd::Abandoned:
      // Both were refused or ended before: a run without the screen gets here only if
      // the import reported a failure without its message.
      EndProgram(1, "Die Tip-Datei wurde nicht eingelesen.");
  }
  out << "Zeile  " << run.counts.lines << '\n'
      << "Tips   " << run.counts.blocks << '\n'
      << "Okay   " << run.counts.taken << '\n'
      << "Fehler " << run.counts.errors << '\n';
  std::string failure;
  // A failing save ends the program with the message that SaveSeason filled in.
  if (run.tipsStored && !SaveSeason(ctx, SaveMode::Silent, &failure)) EndProgram(1, failure);
  return 0;
}
