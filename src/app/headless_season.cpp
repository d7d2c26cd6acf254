/*
 * Builds the console, configuration and context that a command without the screen needs, then
 * loads the season into them.
 */
#include "app/headless_season.h"

#include "app/season_loading.h"
#include "app/startup.h"
#include "platform/cp437.h"
#include "platform/program_end.h"

// Members are built in declaration order: files_ comes first because the terminal's refusal check
// reads it, and the context takes the console, config and season built before it.
HeadlessSeason::HeadlessSeason(const HeadlessEnvironment& environment,
                               const std::string& programDirectory)
    : files_(environment.files),
      terminal_([this] { return files_.Refused(); },
                [&err = environment.err](std::string_view notice) {
                  err << Cp437ToUtf8(notice) << '\n';
                }),
      con_(terminal_, environment.freeMemory),
      config_(ReadConfiguration(con_, files_, programDirectory)),
      ctx_{con_, config_, season_, files_, environment.clock, programDirectory} {
  LoadSeason(ctx_);
}

void HeadlessSeason::RequireRecords() {
  if (!season_.players.empty()) return;
  EndProgram(1, "Die Datei " + config_.VDATA + config_.SNAME + " hat keinen Datensatz.");
}
