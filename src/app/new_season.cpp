/*
 * Builds a new season when the first argument is exactly "new". It refuses an empty or root season
 * directory, then resets the player list to the results record. Next it reads the team-name and
 * blank-plan texts and writes the readable plan, team names and fixture plan, then the date files
 * and participant list are read. Finally it saves the season and waits for ENTER or ESC. A text
 * that cannot be read, or a season file that cannot be written, ends the program at once with exit
 * code 1 and its message.
 */
#include "app/new_season.h"

#include "app/date_files.h"
#include "app/participant_lists.h"
#include "app/season_loading.h"
#include "app/season_saving.h"
#include "console/context.h"
#include "console/frame.h"
#include "console/keys.h"
#include "console/screen.h"
#include "core/file_names.h"
#include "core/fixture_text.h"
#include "core/participant_list_text.h"
#include "core/season_tables.h"
#include "platform/cp437.h"
#include "platform/program_end.h"

namespace {

// Writes the message on the message row, then ends the program with code 1 without waiting for a
// key.
[[noreturn]] void EndAtOnce(Console& con, const std::string& message,
                            const std::string& hostPath) {
  WriteCentred(con, kMessageRow, message);
  EndProgram(1, message, hostPath);
}

std::string ReadSeasonText(Context& ctx, const std::string& name) {
  const std::string path = ctx.config.VDATA + name;
  const std::string host = ctx.files.HostPath(path);
  auto text = ctx.files.ReadFile(host);
  // Both texts are required here. For example, a missing TEAMS.ASC ends with "Kann Datei
  // <VDATA>TEAMS.ASC nicht öffnen!".
  if (!text) EndAtOnce(ctx.con, "Kann Datei " + path + Cp437(" nicht öffnen!"), host);
  return *text;
}

void WriteSeasonFile(Context& ctx, const std::string& name, const std::string& bytes) {
  const std::string path = ctx.config.VDATA + name;
  // Any result other than Ok ends the program, for example when a directory stands where the file
  // should be.
  if (WriteDosPathSafely(ctx.files, path, bytes) != WriteResult::Ok) {
    EndAtOnce(ctx.con, "Kann Datei " + path + " nicht anlegen!", ctx.files.HostPath(path));
  }
}

// Team names and fixture plan from their texts, written as TEAMS.DAT and TIPPLAN.DAT
// with the readable plan beside them.
void BuildFixture(Context& ctx) {
  Config& config = ctx.config;
  // This may add the closing backslash to config.VDATA itself, so file names can be appended
  // directly; NewSeasonCheck puts the original value back afterwards.
  EnsureClosingBackslash(config.VDATA);
  TeamNameTable names{};
  ApplyTeamNameLines(ReadSeasonText(ctx, config.STBLN), names);
  FixtureTable fixtures{};
  ApplyBlankPlanLines(ReadSeasonText(ctx, config.SBLNK), fixtures);
  HoldSeason(ctx);
  ctx.season.teamNames = names;
  ctx.season.fixtures = fixtures;
  // The files are written in this order, so a failure at a later one leaves the earlier ones on
  // disk.
  WriteSeasonFile(ctx, config.SPLAN, ReadableFixturePlan(fixtures, names));
  WriteSeasonFile(ctx, config.STEAM, SerialiseTeamNames(names));
  WriteSeasonFile(ctx, config.SGAME, SerialiseFixturePlan(fixtures));
}

}  // namespace

SeasonStart NewSeasonCheck(Context& ctx, const std::string& firstArgument) {
  if (firstArgument != "new") return SeasonStart::GoOn;
  Console& con = ctx.con;
  DrawFrame(con);
  ShowKeyHints(con, "Bitte warten...", HintAlignment::Centred);
  const std::string seasonDirectory = ctx.config.VDATA;
  // Files in the root of the file system are refused, as at every load.
  const std::string host = ctx.files.HostPath(seasonDirectory);
  // An empty directory, or one whose host path is "/", ends the program through EndWithIoError
  // before anything is written.
  if (seasonDirectory.empty() || host == "/") {
    EndWithIoError(con, seasonDirectory, Cp437(" ist kein gültiges Verzeichnis"));
  }

  WriteCentred(con, 5, "Neue Saison wird erstellt");
  WriteCentred(con, 7, "Neue Spielerliste wird angelegt");
  // Any old list is replaced by the results record alone. ImportParticipantList adds the listed
  // participants behind it.
  ctx.season.players = {NewResultsNode()};
  WriteCentred(con, 8, "Neuer Spielplan wird erzeugt");
  BuildFixture(ctx);
  WriteCentred(con, 9, "Datumsdateien werden erzeugt");
  // Missing matchday dates end the program; missing game dates do not.
  ReadMatchdayDateFile(ctx, FatalFailure::EndsProgram);
  ReadGameDateFile(ctx);
  WriteCentred(con, 10, "Spielerliste wird eingelesen");
  ImportParticipantList(ctx, false);
  WriteCentred(con, 11, "Spielerdatei " + ctx.config.VDATA + ctx.config.SNAME + " wird geschrieben");
  std::string failure;
  // SaveSeason's failure text becomes the end message, with exit code 1.
  if (!SaveSeason(ctx, SaveMode::Interactive, &failure)) EndProgram(1, failure);

  WriteCentred(con, 14, "Neue Saison erfolgreich erzeugt");
  WriteCentred(con, 17, "Bitte das Programm ab jetzt ohne Parameter 'new' aufrufen");
  WriteAt(con, 20, 19, "ENTER ==> Programmstart");
  WriteAt(con, 22, 20, "ESC ==> Programmende");
  ShowKeyHints(con, "<ENTER> <ESC>", HintAlignment::Right);
  // Restores VDATA to its form before BuildFixture, for example still without the closing
  // backslash.
  ctx.config.VDATA = seasonDirectory;
  // Any key other than RET and ESC is ignored.
  for (;;) {
    const KeyName key = ReadKeyName(con);
    if (key == "RET") return SeasonStart::GoOn;
    if (key == "ESC") return SeasonStart::Stop;
  }
}
