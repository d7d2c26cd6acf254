/*
 * Writes the participant list and, when game dates exist, the game dates into the season's data
 * directory, each through WriteDosPathSafely. SaveSeason takes from its mode whether to draw
 * anything and sends every failure through Fail. Fail shows the message only when interactive and
 * also hands it to the caller's optional out-parameter. The first failure ends the save, so when
 * the participant file fails the game dates are not tried.
 */
#include "app/season_saving.h"

#include "console/screen.h"
#include "core/player_file.h"
#include "core/season_tables.h"
#include "platform/cp437.h"

namespace {

// Always returns false, so each failure branch can return Fail's result directly; a null failure
// pointer just drops the message.
bool Fail(Context& ctx, bool interactive, const std::string& message, std::string* failure) {
  if (interactive) ShowMessage(ctx.con, message);
  if (failure != nullptr) *failure = message;
  return false;
}

}  // namespace

bool SaveSeason(Context& ctx, SaveMode mode, std::string* failure) {
  const bool interactive = mode == SaveMode::Interactive;
  if (interactive) ShowKeyHints(ctx.con, "Speichere Daten", HintAlignment::Centred);
  const std::string participantPath = ctx.config.VDATA + ctx.config.SNAME;
  // Create and write failures share the "kann nicht erstellt werden" message; a failed rename gets
  // the "geschlossen" one.
  switch (WriteDosPathSafely(ctx.files, participantPath, SerialisePlayerFile(ctx.season.players))) {
    case WriteResult::Ok:
      break;
    case WriteResult::CreateFailed:
    case WriteResult::WriteFailed:
      return Fail(ctx, interactive,
                  "Datei " + participantPath + " kann nicht erstellt werden!!!", failure);
    case WriteResult::RenameFailed:
      return Fail(ctx, interactive,
                  "Datei " + participantPath + " kann nicht geschlossen werden", failure);
  }
  // A zero day in game date 1 counts as no game dates: only the participant file is written, and
  // the save still succeeds.
  if (ctx.season.gameDates[1].day == 0) return true;
  const std::string datesPath = ctx.config.VDATA + ctx.config.SDAT2;
  if (WriteDosPathSafely(ctx.files, datesPath, SerialiseGameDates(ctx.season.gameDates)) !=
      WriteResult::Ok) {
    return Fail(ctx, interactive, "Kann Datei " + datesPath + " nicht anlegen!", failure);
  }
  return true;
}
