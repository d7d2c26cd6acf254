// How long the big steps take on a full season: 254 participants with names of 15
// characters, teams of 22, every game of the 34 matchdays with a result and every
// participant with tips. The season is written to a temporary directory with the
// program's own writers and then loaded, scored, reported, imported into and saved as
// the program does it. Each figure is the median of several runs. The figures of the
// other benchmarks follow.
//
// Run with `make bench`; not part of the tests.

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "app/season_loading.h"
#include "app/season_saving.h"
#include "bench/bench.h"
#include "core/config_file.h"
#include "core/player_file.h"
#include "core/season_tables.h"
#include "mail/tip_block.h"
#include "mail/tip_import.h"
#include "reports/all_reports.h"
#include "reports/database_files.h"
#include "scoring/scoring_engine.h"
#include "support/temp_dir.h"
#include "support/test_console.h"

namespace {

constexpr int kParticipants = 254;
const char* const kReportFolders[] = {"TIPS", "TABELLEN", "HISCORE", "SPIELTAG", "DATABASE"};

// A name of exactly 15 characters that differs with the number.
std::string LongName(const char* stem, int number) {
  char text[32];
  std::snprintf(text, sizeof text, "%s%03d", stem, number);
  return text;
}

// Weekly matchdays from 15 August 1998 on.
MatchdayDate MatchdayDateOf(int matchday) {
  using namespace std::chrono;
  const year_month_day day{sys_days{1998y / August / 15} + days{7 * (matchday - 1)}};
  return {static_cast<std::uint8_t>(static_cast<unsigned>(day.day())),
          static_cast<std::uint8_t>(static_cast<unsigned>(day.month())),
          static_cast<std::uint16_t>(static_cast<int>(day.year()))};
}

// Every team meets every other twice: the first half by the circle method, the second
// half the same games with home and away swapped.
void FillFixturePlan(Season& season) {
  constexpr int rounds = kTeams - 1;
  for (int round = 0; round < rounds; ++round) {
    int game = FirstGameOf(round + 1);
    auto add = [&](int a, int b) {
      const bool swap = round % 2 == 1;
      const Fixture first{static_cast<std::uint8_t>((swap ? b : a) + 1),
                          static_cast<std::uint8_t>((swap ? a : b) + 1)};
      season.fixtures[game] = first;
      season.fixtures[game + rounds * kGamesPerMatchday] = {first.away, first.home};
      ++game;
    };
    add(round, kTeams - 1);
    for (int k = 1; k < kTeams / 2; ++k) add((round + k) % rounds, (round - k + rounds) % rounds);
  }
}

Season FullSeason() {
  Season season;
  for (int team = 1; team <= kTeams; ++team) {
    char name[32];
    std::snprintf(name, sizeof name, "Fussballverein Team %02d", team);
    season.teamNames[team] = name;
  }
  FillFixturePlan(season);
  for (int matchday = 1; matchday <= kMatchdays; ++matchday) {
    season.matchdayDates[matchday] = MatchdayDateOf(matchday);
  }
  for (int game = 1; game <= kGames; ++game) {
    const MatchdayDate date = season.matchdayDates[MatchdayOfGame(game)];
    season.gameDates[game] = {date.day, date.month};
  }
  PlayerNode results;
  results.id = kResultsId;
  results.surname = "TIPPER";
  results.firstName = "MASTER";
  season.players.push_back(results);
  for (int id = 1; id <= kParticipants; ++id) {
    PlayerNode node;
    node.id = static_cast<std::uint8_t>(id);
    node.surname = LongName("Langnachname", id);
    node.firstName = LongName("Langvorname-", id);
    node.comment = LongName("Kommentarfeld", id).substr(0, kNameCapacity);
    season.players.push_back(node);
  }
  MixTips(season);
  return season;
}

std::string CrLf(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

// The season's files, the settings file with absolute directories and the tip file with
// a block for every participant and matchday.
void WriteSeasonFiles(const TempDir& dir, const Season& season) {
  const std::string dos = dir.path + "\\";
  std::string cfg;
  cfg += "VDATA='" + dos + "SYSTEM'\r\n";
  cfg += "VTIPS='" + dos + "TIPS'\r\n";
  cfg += "VTABS='" + dos + "TABELLEN'\r\n";
  cfg += "VHIGH='" + dos + "HISCORE'\r\n";
  cfg += "VSTAG='" + dos + "SPIELTAG'\r\n";
  cfg += "VDBSE='" + dos + "DATABASE'\r\n";
  cfg += "stpid='1'\r\nsfile='TIPS.ASC'\r\n";
  dir.Write("KORVANT.CFG", cfg);
  const Config config = ParseConfiguration(cfg);

  dir.Write("SYSTEM/" + config.SNAME, SerialisePlayerFile(season.players));
  dir.Write("SYSTEM/" + config.STEAM, SerialiseTeamNames(season.teamNames));
  dir.Write("SYSTEM/" + config.SGAME, SerialiseFixturePlan(season.fixtures));
  dir.Write("SYSTEM/" + config.SDATE, SerialiseMatchdayDates(season.matchdayDates));
  dir.Write("SYSTEM/" + config.SDAT2, SerialiseGameDates(season.gameDates));

  std::string tips;
  for (std::size_t i = 1; i < season.players.size(); ++i) {
    for (int matchday = 1; matchday <= kMatchdays; ++matchday) {
      tips += CrLf(TipBlockLines(config, season, season.players[i], matchday)) + "\r\n";
    }
  }
  dir.Write("SYSTEM/" + config.SFILE, tips);
}

// The season as start-up has it: settings read, season loaded, on the test console.
struct Session {
  explicit Session(const TempDir& dir)
      : screen({}, std::numeric_limits<std::int32_t>::max()),
        config(ParseConfiguration(dir.Read("KORVANT.CFG"))) {}
  Context Ctx() { return Context{screen.con, config, season, RealFileSystem(), clock, programDirectory}; }

  TestScreen screen;
  Config config;
  Season season;
  FixedClock clock{{1999, 4, 10, 6}};
  std::string programDirectory;
};

void EmptyReportFolders(const TempDir& dir) {
  for (const char* folder : kReportFolders) {
    const std::filesystem::path path = std::filesystem::path(dir.path) / folder;
    for (const auto& entry : std::filesystem::directory_iterator(path)) {
      std::filesystem::remove_all(entry.path());
    }
  }
}

// The sizes of every file in the report folders.
std::vector<std::uintmax_t> ReportFileSizes(const TempDir& dir) {
  std::vector<std::uintmax_t> sizes;
  for (const char* folder : kReportFolders) {
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::path(dir.path) / folder)) {
      if (entry.is_regular_file()) sizes.push_back(entry.file_size());
    }
  }
  return sizes;
}

// Files of the given sizes written with nothing but open, write and close.
bool WritePlainFiles(const std::string& folder, const std::vector<std::uintmax_t>& sizes,
                     const std::string& bytes) {
  for (std::size_t i = 0; i < sizes.size(); ++i) {
    const std::string path = folder + "/F" + std::to_string(i) + ".TXT";
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) return false;
    std::size_t left = sizes[i];
    while (left > 0) {
      const ssize_t written = ::write(fd, bytes.data(), std::min(left, bytes.size()));
      if (written <= 0) {
        ::close(fd);
        return false;
      }
      left -= static_cast<std::size_t>(written);
    }
    if (::close(fd) != 0) return false;
  }
  return true;
}

}  // namespace

int main() {
  TempDir dir;
  const Season built = FullSeason();
  WriteSeasonFiles(dir, built);

  Session session(dir);
  Context ctx = session.Ctx();
  const double loading = Median([&] {
    Session fresh(dir);
    Context freshCtx = fresh.Ctx();
    LoadSeason(freshCtx);
  });
  LoadSeason(ctx);
  if (session.season.players.size() != built.players.size()) {
    std::fprintf(stderr, "the season did not load whole\n");
    return 1;
  }

  const double scoring = Median([&] { ScoreParticipants(session.season, session.config, 1, kMatchdays); },
                                [&] { session.season.scoresStale = true; });

  ReportOutcome reports = ReportOutcome::Written;
  const double allReports = Median([&] { reports = WriteAllReports(ctx, -1, 0); },
                                   [&] { EmptyReportFolders(dir); });
  const std::vector<std::uintmax_t> sizes = ReportFileSizes(dir);
  std::uintmax_t reportBytes = 0;
  for (const std::uintmax_t size : sizes) reportBytes += size;

  ReportOutcome database = ReportOutcome::Written;
  const double databaseFiles = Median([&] { database = WriteDatabaseFiles(ctx); });

  const double import = Median([&] { ImportTips(ctx); },
                               [&] { session.screen.backend.Push(KeyPressFor("x")); });

  // Every block of every run leaves an OK line in the log.
  const std::string log = dir.Read("SYSTEM/LOGFILE.TXT");
  std::size_t taken = 0;
  for (std::size_t at = log.find("\nOK;"); at != std::string::npos; at = log.find("\nOK;", at + 1)) {
    ++taken;
  }

  bool saved = true;
  const double saving = Median([&] { saved = SaveSeason(ctx, SaveMode::Silent) && saved; });

  const std::string plainFolder = dir.path + "/PLAIN";
  std::filesystem::create_directories(plainFolder);
  const std::string chunk(64 * 1024, 'x');
  bool plainWritten = true;
  const double plain = Median([&] { plainWritten = WritePlainFiles(plainFolder, sizes, chunk) && plainWritten; });

  if (reports != ReportOutcome::Written || database != ReportOutcome::Written || !saved ||
      !plainWritten || taken != static_cast<std::size_t>(kRuns * kParticipants * kMatchdays)) {
    std::fprintf(stderr, "a step failed: the figures are not comparable\n");
    return 1;
  }

  const double mb = static_cast<double>(reportBytes) / 1e6;
  std::printf("Full season: %d participants, %d matchdays, %d tip blocks; median of %d runs\n\n",
              kParticipants, kMatchdays, kParticipants * kMatchdays, kRuns);
  std::printf("%-34s %12s  %s\n", "figure", "median", "unit");
  Row("loading", loading * 1e3, "ms");
  Row("scoring matchdays 1-34", scoring * 1e3, "ms");
  Row("F9 all reports", allReports * 1e3, "ms");
  Row("F8 database files", databaseFiles * 1e3, "ms");
  Row("tip import (8636 blocks)", import * 1e3, "ms");
  Row("saving", saving * 1e3, "ms");
  Row("F9 files written", static_cast<double>(sizes.size()), "files");
  Row("F9 bytes written", mb, "MB");
  Row("F9 write rate", mb / allReports, "MB/s");
  Row("plain write rate (same files)", mb / plain, "MB/s");
  Row("F9 rate / plain rate", plain / allReports, "ratio");

  std::printf("\nThe heaviest steps one by one, each on a season of its own\n\n");
  bool comparable = ScoringBench();
  comparable = TipImportBench() && comparable;
  comparable = HighScoresAndTablesBench() && comparable;
  comparable = ReportWritersBench() && comparable;
  return comparable ? 0 : 1;
}
