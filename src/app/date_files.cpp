/*
 * Moves the season's date tables between memory and the season directory. The matchday text is
 * merged into a copy of the dates in memory and saved as the SDATE file; the game date text goes
 * straight into memory; export writes both tables back as text. The matchday reading must succeed
 * before the game dates are touched. Its failure either ends the program or shows the message and
 * returns to the menu.
 */
#include "app/date_files.h"

#include <string>

#include "console/context.h"
#include "console/screen.h"
#include "core/date_text.h"
#include "core/file_names.h"
#include "core/season_tables.h"
#include "platform/program_end.h"
#include "platform/small_files.h"

namespace {

// With EndsProgram the message is only written centred, without a key wait, before EndProgram is
// called; otherwise it is shown with a prompt and false is handed back for the caller to return.
bool Fail(Context& ctx, FatalFailure onFailure, const std::string& message, int row) {
  if (onFailure == FatalFailure::EndsProgram) {
    WriteCentred(ctx.con, row, message);
    EndProgram(1, message);
  }
  ShowMessage(ctx.con, message, row);
  return false;
}

}  // namespace

bool ReadMatchdayDateFile(Context& ctx, FatalFailure onFailure) {
  const std::string& directory = ctx.config.VDATA;
  const auto text = ReadSmallFile(ctx.files, ctx.files.HostPath(directory + ctx.config.SDATS));
  if (!text) return Fail(ctx, onFailure, "Datumsdatei nicht gefunden!", 14);
  // A copy, so the dates in memory stay unchanged; the text only overrides the matchdays it names.
  MatchdayDateTable dates = ctx.season.matchdayDates;
  ApplyMatchdayDateLines(*text, dates);
  const std::string path = directory + ctx.config.SDATE;
  if (WriteDosPathSafely(ctx.files, path, SerialiseMatchdayDates(dates)) != WriteResult::Ok) {
    return Fail(ctx, onFailure, "Kann Datei " + path + " nicht anlegen!", kMessageRow);
  }
  return true;
}

void ReadGameDateFile(Context& ctx) {
  const auto text = ReadSmallFile(ctx.files, ctx.files.HostPath(ctx.config.VDATA + kGameDateTextName));
  if (text) ApplyGameDateLines(*text, ctx.season.gameDates);
}

void ImportDateFiles(Context& ctx) {
  if (!ReadMatchdayDateFile(ctx, FatalFailure::ReturnsToMenu)) return;
  ReadGameDateFile(ctx);
  ShowClosingMessage(ctx.con, "Daten wurden eingelesen", "F3");
}

void ExportDateFiles(Context& ctx) {
  const Config& config = ctx.config;
  // Each entry pairs a name from config with its text and the row its failure message uses; game
  // dates are written first.
  const struct {
    const std::string& name;
    std::string text;
    int failureRow;
  } files[] = {
      {config.SDNE2, GameDateLines(ctx.season.gameDates, config.SJAHR), 14},
      {config.SDNEU, MatchdayDateLines(ctx.season.matchdayDates), 10},
  };
  for (const auto& file : files) {
    const std::string path = config.VDATA + file.name;
    if (WriteDosPathSafely(ctx.files, path, file.text) != WriteResult::Ok) {
      ShowMessage(ctx.con, "Kann Datumsdatei " + path + " nicht anlegen", file.failureRow);
    }
  }
  ShowClosingMessage(ctx.con, "Daten wurden geschrieben", "F4");
}
