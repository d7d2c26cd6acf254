/*
 * Drives one run of the program: it reads the configuration, sets the colours and builds the
 * shared Context over a fresh Season. A new season that comes back as Stop is saved once and the
 * run ends. Otherwise the run greets, loads the season and loops the main menu until an
 * interactive save succeeds. The termination handler is handed to the sink only after LoadSeason,
 * so the silent save it runs always has a loaded season behind it.
 */
#include "app/startup.h"

#include "app/greetings.h"
#include "app/main_menu.h"
#include "app/new_season.h"
#include "app/season_loading.h"
#include "app/season_saving.h"
#include "console/frame.h"
#include "console/screen.h"
#include "core/config_file.h"
#include "core/file_names.h"
#include "platform/cp437.h"
#include "platform/program_end.h"

Config ReadConfiguration(Console& con, FileSystem& files, const std::string& programDirectory) {
  // The program directory is set before HostPath is asked, so the bare config file name is
  // resolved against it.
  files.SetProgramDirectory(programDirectory);
  const std::string path = programDirectory + kConfigFileName;
  const std::string host = files.HostPath(kConfigFileName);
  const auto bytes = files.ReadFile(host);
  // On a missing or unreadable file the frame is drawn and the message shown with a key wait.
  // Cursor, startup colours and screen are then restored before EndProgram ends with code 1, the
  // message and the host path.
  if (!bytes) {
    DrawFrame(con);
    const std::string message = "Die Datei " + path + Cp437(" kann nicht geöffnet werden!");
    ShowMessage(con, message);
    RestoreCursor(con);
    con.RestoreStartupColours();
    ResetScreen(con);
    EndProgram(1, message, host);
  }
  return ParseConfiguration(*bytes);
}

namespace {

void ApplyColours(Console& con, Config& config) {
  // Only the normal pair is clamped, each value to at most 15: colo1=20 becomes 7 and colo2=9
  // stays. The highlight pair is taken as configured.
  if (config.COLO1 > 15) config.COLO1 = 7;
  if (config.COLO2 > 15) config.COLO2 = 0;
  con.normal = {config.COLO1, config.COLO2};
  con.highlight = {config.COLO3, config.COLO4};
}

void EndScreen(Console& con) {
  RestoreCursor(con);
  con.RestoreStartupColours();
  con.ClearScreen();
}

}  // namespace

int RunKorvant(Console& con, FileSystem& files, Clock& clock, const ProgramArguments& arguments,
               const TerminationHandlerSink& deferTermination) {
  HideCursor(con);
  Config config = ReadConfiguration(con, files, arguments.programDirectory);
  Season season;
  MarkScoresStale(season);
  ApplyColours(con, config);
  Context ctx{con, config, season, files, clock, arguments.programDirectory};

  if (NewSeasonCheck(ctx, arguments.firstArgument) == SeasonStart::Stop) {
    // The season just built is written once more into its directory; the setting came
    // back without its closing backslash, which the path needs.
    EnsureClosingBackslash(config.VDATA);
    std::string failure;
    // Here a failed save ends the program with code 1 and the failure message, because there is no
    // menu to return to.
    if (!SaveSeason(ctx, SaveMode::Interactive, &failure)) EndProgram(1, failure);
    EndScreen(con);
    return 0;
  }
  UseNormalColours(con);
  ShowGreetings(con, clock.Today());
  LoadSeason(ctx);
  // A signal saves without drawing and ends with 128 plus its number, e.g. 15 gives 143.
  deferTermination([&ctx](int signal) {
    SaveSeason(ctx, SaveMode::Silent);
    EndProgram(128 + signal);
  });
  // The menu reopens after each failed interactive save, so F10 can be retried once the operator
  // fixes the cause; only a successful save reaches EndScreen.
  do {
    MainMenu(ctx);
  } while (!SaveSeason(ctx, SaveMode::Interactive));
  EndScreen(con);
  return 0;
}
