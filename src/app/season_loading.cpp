/*
 * Loads a season at start-up in a fixed order. It warns about configured directories that end in a
 * backslash, makes sure each working directory exists, takes the season lock, reads the
 * participant file, the fixture, team and matchday-date tables and the game dates, then checks the
 * default participant ID. A failure that stops the program shows its message and ends through
 * EndProgram with exit code 1, 2 or 97. EnsureDirectories adds the closing backslash only after
 * every check, so the later loads join VDATA with file names directly.
 */
#include "app/season_loading.h"

#include <algorithm>
#include <array>

#include "console/screen.h"
#include "core/file_names.h"
#include "text/text.h"
#include "core/player_file.h"
#include "core/season_tables.h"
#include "platform/cp437.h"
#include "platform/program_end.h"

namespace {

const std::string kLockName = "KORVANT.LCK";
// FreeMemory thresholds for CheckMemory's two warnings; below the first the warning speaks of a
// possible crash.
constexpr std::int32_t kVeryLittleMemory = 20000;
constexpr std::int32_t kLittleMemory = 50000;

// The six working directories in the order they are checked.
std::array<std::string*, 6> WorkingDirectories(Config& config) {
  // Pointers, so EnsureDirectories can append the closing backslash to the configuration in place.
  return {&config.VDATA, &config.VTIPS, &config.VTABS, &config.VHIGH, &config.VSTAG,
          &config.VDBSE};
}

// Must run before EnsureDirectories, which appends a backslash to every directory; afterwards all
// of them would end in one.
void WarnOfTrailingBackslashes(Context& ctx) {
  bool anyTrailing = false;
  for (const std::string* directory : WorkingDirectories(ctx.config)) {
    if (directory->ends_with('\\')) anyTrailing = true;
  }
  if (!anyTrailing) return;
  Console& con = ctx.con;
  const std::string lines[] = {Cp437("Überprüfen Sie Ihre Verzeichniseinträge in"),
                               ctx.programDirectory + kConfigFileName,
                               "Es darf kein '\\' am Ende stehen."};
  for (int i = 0; i < 3; ++i) WriteCentred(con, kMessageRow + 2 * i, lines[i]);
  // Only a warning: after the notice the cursor, colours and screen are restored and loading
  // continues.
  AwaitNotice(con, lines[0] + " " + lines[1] + ". " + lines[2]);
  RestoreCursor(con);
  con.RestoreStartupColours();
  ResetScreen(con);
}

// Each directory must exist or be made; the root of the file system is never one.
void EnsureDirectories(Context& ctx) {
  for (std::string* directory : WorkingDirectories(ctx.config)) {
    // Control characters end the program before any host path is built from the name.
    const bool control = std::any_of(directory->begin(), directory->end(),
                                     [](char ch) { return static_cast<unsigned char>(ch) < 32; });
    if (control) EndWithIoError(ctx.con, *directory, " kann nicht angelegt werden");
    const std::string host = ctx.files.HostPath(*directory);
    // An empty name, or one that maps to the root, is refused rather than created.
    if (directory->empty() || host == "/") {
      EndWithIoError(ctx.con, *directory, Cp437(" ist kein gültiges Verzeichnis"), host);
    }
    // An existing directory is left alone; only a missing one is made.
    if (ctx.files.Kind(host) == FileKind::Directory) continue;
    if (!ctx.files.MakeDirectory(host)) {
      EndWithIoError(ctx.con, *directory, " kann nicht angelegt werden", host);
    }
  }
  // A second pass, so the backslash is added only once every directory has passed the checks
  // above.
  for (std::string* directory : WorkingDirectories(ctx.config)) {
    EnsureClosingBackslash(*directory);
  }
}

// Ends with exit code 1, unlike EndWithIoError's 2; used when a required table file is missing.
[[noreturn]] void EndAtOnce(Console& con, const std::string& message,
                            const std::string& hostPath) {
  WriteCentred(con, kMessageRow, message);
  EndProgram(1, message, hostPath);
}

void CheckMemory(Console& con, std::size_t records) {
  // Needed bytes are computed in 64 bits, and a negative FreeMemory counts as 0, so any non-empty
  // file then fails.
  const auto needed = static_cast<std::uint64_t>(records) * sizeof(PlayerNode);
  if (needed > static_cast<std::uint64_t>(std::max(con.FreeMemory(), 0))) {
    const std::string message = "Nicht genug Speicher, um alle Daten zu laden.";
    ShowMessage(con, message);
    con.RestoreStartupColours();
    RestoreCursor(con);
    EndProgram(97, message);
  }
  const std::int32_t free = con.FreeMemory();
  const char* first = nullptr;
  const char* second = nullptr;
  // For example, a FreeMemory of 30000 is not below 20000 but below 50000, so the second warning
  // is shown.
  if (free < kVeryLittleMemory) {
    first = "ACHTUNG: Es ist sehr wenig Speicher frei,";
    second = "         ein Programmabsturz ist möglich.";
  } else if (free < kLittleMemory) {
    first = "ACHTUNG: Wahrscheinlich zu wenig freier Speicher,";
    second = "         um Ausgabe-Dateien komplett anzuzeigen!!";
  }
  if (first == nullptr) return;
  WriteCentred(con, kMessageRow, Cp437(first));
  WriteCentred(con, kMessageRow + 1, Cp437(second));
  // substr(8) drops eight of the second line's nine leading spaces, so the joined notice has one
  // space between the two halves.
  AwaitNotice(con, Cp437(first) + Cp437(std::string_view(second).substr(8)));
  ClearRow(con, kMessageRow);
  ClearRow(con, kMessageRow + 1);
}

void LoadParticipants(Context& ctx) {
  const std::string path = ctx.config.VDATA + ctx.config.SNAME;
  // A file of more records than a season can hold is no participant file; it is not
  // even read.
  const std::string host = ctx.files.HostPath(path);
  // The size is checked before reading so an oversized file is never loaded; if FileSize yields
  // nothing, ReadFile decides.
  if (const auto size = ctx.files.FileSize(host); size && HoldsTooManyRecords(*size)) {
    EndWithIoError(ctx.con, path, Cp437(" hat mehr als 255 Datensätze"), host);
  }
  const auto bytes = ctx.files.ReadFile(host);
  if (!bytes) {
    const std::string message = "Datei " + path + Cp437(" kann nicht geöffnet werden!!!");
    ShowMessage(ctx.con, message);
    EndProgram(1, message, host);
  }
  // Record count is the byte count divided by the record size, rounded down.
  CheckMemory(ctx.con, bytes->size() / kPlayerRecordSize);
  ctx.season.players = ParsePlayerFile(*bytes);
}

// One season table: its file must be there and hold a whole record.
template <typename Table>
void LoadTable(Context& ctx, const std::string& name, Table& table,
               bool (*parse)(std::string_view, Table&)) {
  const std::string path = ctx.config.VDATA + name;
  const auto bytes = ctx.files.ReadFile(ctx.files.HostPath(path));
  if (!bytes) {
    EndAtOnce(ctx.con, "Datei " + path + " konnte nicht gefunden werden!", ctx.files.HostPath(path));
  }
  // Parse functions return false when the file is too short for a whole record.
  if (!parse(*bytes, table)) EndWithIoError(ctx.con, path, " ist zu kurz");
}

void LoadGameDates(Context& ctx) {
  const std::string path = ctx.config.VDATA + ctx.config.SDAT2;
  const auto bytes = ctx.files.ReadFile(ctx.files.HostPath(path));
  if (!bytes) {
    // A missing game-dates file is not fatal; the dates are filled from the matchdays instead.
    FillGameDatesFromMatchdays(ctx.season);
    return;
  }
  if (!ParseGameDates(*bytes, ctx.season.gameDates)) {
    EndWithIoError(ctx.con, path, " ist zu kurz");
  }
}

void CheckDefaultParticipant(Context& ctx) {
  if (IdInList(ctx.season.players, ctx.config.STPID)) return;
  const std::string notice =
      "Tipper mit Default-ID " + IntToText(ctx.config.STPID) + " nicht vorhanden.";
  WriteCentred(ctx.con, kMessageRow, notice);
  // Reset to 0 before the notice, so the rest of the run uses no default participant.
  ctx.config.STPID = 0;
  AwaitNotice(ctx.con, notice);
  ClearRow(ctx.con, kMessageRow);
}

}  // namespace

void EndWithIoError(Console& con, const std::string& file, const std::string& cause,
                    const std::string& hostPath) {
  // Exit code 2, with the cause appended directly to the file name.
  const std::string message = "E/A-Fehler: " + file + cause;
  WriteCentred(con, kMessageRow, message);
  EndProgram(2, message, hostPath);
}

void HoldSeason(Context& ctx) {
  // An already held lock returns at once, so a second call takes nothing new.
  if (ctx.seasonLock) return;
  std::string directory = ctx.config.VDATA;
  // VDATA normally already ends in a backslash after EnsureDirectories; one is added only if it is
  // missing.
  if (!directory.ends_with('\\')) directory += '\\';
  const std::string path = directory + kLockName;
  switch (ctx.files.LockFile(ctx.files.HostPath(path), ctx.seasonLock)) {
    case LockResult::Held:
      return;
    // The folder gets row 14 of its own, and the program ends with code 1 after the answer.
    case LockResult::Busy: {
      // The folder gets a row of its own, so a long one does not hide the message.
      WriteCentred(ctx.con, 12, Cp437("Diese Saison ist schon in einem anderen korvant geöffnet:"));
      WriteCentred(ctx.con, 14, directory);
      const std::string message =
          "Die Saison in " + directory + Cp437(" ist schon in einem anderen korvant geöffnet.");
      AwaitAnswer(ctx.con, message);
      EndProgram(1, message);
    }
    // A lock file that cannot be created ends as an I/O error with code 2.
    case LockResult::Failed:
      EndWithIoError(ctx.con, path, " kann nicht angelegt werden");
  }
}

void LoadSeason(Context& ctx) {
  WarnOfTrailingBackslashes(ctx);
  ShowKeyHints(ctx.con, "Lade Daten", HintAlignment::Centred);
  EnsureDirectories(ctx);
  HoldSeason(ctx);
  LoadParticipants(ctx);
  LoadTable(ctx, ctx.config.SGAME, ctx.season.fixtures, &ParseFixturePlan);
  LoadTable(ctx, ctx.config.STEAM, ctx.season.teamNames, &ParseTeamNames);
  LoadTable(ctx, ctx.config.SDATE, ctx.season.matchdayDates, &ParseMatchdayDates);
  LoadGameDates(ctx);
  // Every load starts with a default report period.
  ctx.season.reportPeriod = ReportPeriod{};
  // Last, because it looks the ID up in the participants loaded above.
  CheckDefaultParticipant(ctx);
}
