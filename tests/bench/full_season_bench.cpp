// How long the big steps take on a full season: 254 participants with names of 15
// characters, teams of 22, every game of the 34 matchdays with a result and every
// participant with tips. The season is written to a temporary directory with the
// program's own writers and then loaded, scored, reported, imported into and saved as
// the program does it. Each figure is the median of several runs. The figures of the
// other benchmarks follow.
//
// Peak memory is measured in a fresh process for each step (the bench runs itself again
// with --peak), so that no figure holds another: the season loaded alone, the import of
// a tip file of 200 MB (the season's tip file over and over), and the viewer opening a
// file of 1 GB (lines for its first 128 MB, then a sparse tail).
//
// F9 and F8 are timed against a plain loop writing the same files (plain_loop.h), into
// empty folders and over the files of a previous run.
//
// `korvant_bench --once STEP DIR` runs one step once (f9 or f8, on a season written into
// DIR unless DIR holds one), so that its system calls can be counted with strace.
// `korvant_bench --memory STEP DIR` times one writer (f1, f2 or f8) on that season
// against a file system in memory that drops the bytes written, so that its figure is
// the building of those bytes alone.
//
// Run with `make bench`; not part of the tests.

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "app/season_loading.h"
#include "app/season_saving.h"
#include "bench/bench.h"
#include "bench/plain_loop.h"
#include "core/config_file.h"
#include "core/player_file.h"
#include "core/season_tables.h"
#include "core/tip_block.h"
#include "display/text_viewer.h"
#include "mail/tip_import.h"
#include "platform/posix_files.h"
#include "reports/database_files.h"
#include "reports/report_actions.h"
#include "reports/tip_lists.h"
#include "scoring/scoring_engine.h"
#include "support/memory_files.h"
#include "support/temp_dir.h"
#include "support/test_console.h"

namespace {

constexpr int kParticipants = 254;
const std::vector<std::string> kReportFolders = {"TIPS", "TABELLEN", "HISCORE", "SPIELTAG",
                                                 "DATABASE"};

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

// Writes a file below `root`, creating its folders.
void Put(const std::string& root, const std::string& name, const std::string& bytes) {
  const std::filesystem::path file = std::filesystem::path(root) / name;
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << bytes;
}

// The season's files below `root`, the settings file with absolute directories and the
// tip file with a block for every participant and matchday.
void WriteSeasonFiles(const std::string& root, const Season& season) {
  const std::string dos = root + "\\";
  std::string cfg;
  cfg += "VDATA='" + dos + "SYSTEM'\r\n";
  cfg += "VTIPS='" + dos + "TIPS'\r\n";
  cfg += "VTABS='" + dos + "TABELLEN'\r\n";
  cfg += "VHIGH='" + dos + "HISCORE'\r\n";
  cfg += "VSTAG='" + dos + "SPIELTAG'\r\n";
  cfg += "VDBSE='" + dos + "DATABASE'\r\n";
  cfg += "stpid='1'\r\nsfile='TIPS.ASC'\r\n";
  Put(root, "KORVANT.CFG", cfg);
  const Config config = ParseConfiguration(cfg);

  Put(root, "SYSTEM/" + config.SNAME, SerialisePlayerFile(season.players));
  Put(root, "SYSTEM/" + config.STEAM, SerialiseTeamNames(season.teamNames));
  Put(root, "SYSTEM/" + config.SGAME, SerialiseFixturePlan(season.fixtures));
  Put(root, "SYSTEM/" + config.SDATE, SerialiseMatchdayDates(season.matchdayDates));
  Put(root, "SYSTEM/" + config.SDAT2, SerialiseGameDates(season.gameDates));

  std::string tips;
  for (std::size_t i = 1; i < season.players.size(); ++i) {
    for (int matchday = 1; matchday <= kMatchdays; ++matchday) {
      tips += CrLf(TipBlockLines(config, season, season.players[i], matchday)) + "\r\n";
    }
  }
  Put(root, "SYSTEM/" + config.SFILE, tips);
}

// The season as start-up has it: settings read, season loaded, on the test console.
struct Session {
  explicit Session(const std::string& directory)
      : screen({}, std::numeric_limits<std::int32_t>::max()),
        config(ParseConfiguration(
            RealFileSystem().ReadFile(directory + "/KORVANT.CFG").value_or(""))) {}
  Context Ctx() { return Context{screen.con, config, season, RealFileSystem(), clock, programDirectory}; }

  TestScreen screen;
  Config config;
  Season season;
  FixedClock clock{{1999, 4, 10, 6}};
  std::string programDirectory;
};

constexpr std::uintmax_t kBigTipFileBytes = 200'000'000;
constexpr std::uintmax_t kViewedFileBytes = 1'000'000'000;
constexpr std::uintmax_t kViewedTextBytes = 128 << 20;
const char* const kBigTipFile = "BIGTIPS.ASC";

// The peak resident memory of this process so far (VmHWM, given in kB), in MB.
double PeakMegabytes() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmHWM:")) return std::stod(line.substr(6)) * 1024 / 1e6;
  }
  return -1;
}

// The tip file's blocks written over and over into a file of at least `bytes`; the
// number of blocks in it.
std::size_t WriteBigTipFile(const TempDir& dir, std::uintmax_t bytes) {
  const std::string tips = dir.Read("SYSTEM/TIPS.ASC");
  std::ofstream out(std::filesystem::path(dir.path) / "SYSTEM" / kBigTipFile, std::ios::binary);
  std::size_t copies = 0;
  for (std::uintmax_t written = 0; written < bytes; written += tips.size()) {
    out << tips;
    ++copies;
  }
  return out.good() ? copies * static_cast<std::size_t>(kParticipants * kMatchdays) : 0;
}

// Report-like lines for the first `text` bytes, the rest of `bytes` a hole that reads as
// zeros.
bool WriteViewedFile(const std::string& path, std::uintmax_t text, std::uintmax_t bytes) {
  std::string lines;
  for (int i = 0; lines.size() < (std::size_t{1} << 20); ++i) {
    char line[128];
    std::snprintf(line, sizeof line, "%8d  Langnachname%03d  Langvorname-%03d  %3d Punkte  %2d. Platz\r\n", i,
                  i % 254, i % 254, i % 300, i % 34 + 1);
    lines += line;
  }
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0) return false;
  bool ok = true;
  for (std::uintmax_t written = 0; ok && written < text; written += lines.size()) {
    ok = ::write(fd, lines.data(), lines.size()) == static_cast<ssize_t>(lines.size());
  }
  ok = ok && ::ftruncate(fd, static_cast<off_t>(bytes)) == 0;
  return ::close(fd) == 0 && ok;
}

// One step in a fresh process of its own, so that its peak holds nothing of the rest:
// prints its peak memory in MB and its time in seconds. Exit code 0 when the step did
// its work.
int PeakStep(const std::string& step, const std::string& where) {
  if (step == "viewer") {
    TestScreen screen({"END", "ESC"}, std::numeric_limits<std::int32_t>::max());
    const double seconds = Seconds([&] { ViewTextFile(screen.con, RealFileSystem(), where); });
    // The last row at END is the line that says the file does not fit.
    const auto& screens = screen.backend.ScreensAtKeys();
    if (screens.size() != 2 || RowText(screens[1], 20).find("Nicht genug freier Speicher") ==
                                   std::string::npos) {
      return 1;
    }
    std::printf("%f %f\n", PeakMegabytes(), seconds);
    return 0;
  }
  // "season" and "import": the season folder is `where`.
  Session session(where);
  Context ctx = session.Ctx();
  LoadSeason(ctx);
  if (session.season.players.size() != kParticipants + 1u) return 1;
  double seconds = 0;
  if (step == "import") {
    session.config.SFILE = kBigTipFile;
    session.screen.backend.Push(KeyPressFor("x"));
    seconds = Seconds([&] { ImportTips(ctx); });
    if (!session.season.scoresStale) return 1;
  }
  std::printf("%f %f\n", PeakMegabytes(), seconds);
  return 0;
}

// F9 ("alle" participants and matchdays) or F8 on a loaded and scored season, as the
// output menu runs it; true when every file was written.
bool RunReportStep(const std::string& step, Context& ctx) {
  return RunReportKey(ctx, step == "f8" ? "F8" : "F9", ReportChoice{}) == ReportOutcome::Written;
}

// The directory, with the full season written into it first when it holds none.
const std::string& WithSeason(const std::string& where) {
  if (!std::filesystem::exists(where + "/KORVANT.CFG")) WriteSeasonFiles(where, FullSeason());
  return where;
}

// Loads the season and scores it as the output menu finds it; false when it did not
// load whole.
bool LoadScoredSeason(Context& ctx) {
  LoadSeason(ctx);
  if (ctx.season.players.size() != kParticipants + 1u) return false;
  ScoreParticipants(ctx.season, ctx.config, 1, kMatchdays);
  return true;
}

// `--once STEP DIR`: one run of F9 or F8 on the season in DIR, written there first when
// DIR has none, for counting its system calls from outside. Prints its time.
int OnceStep(const std::string& step, const std::string& where) {
  if (step != "f9" && step != "f8") return 2;
  Session session(WithSeason(where));
  Context ctx = session.Ctx();
  if (!LoadScoredSeason(ctx)) return 1;
  bool written = false;
  const double seconds = Seconds([&] { written = RunReportStep(step, ctx); });
  std::printf("%s: %.3f ms\n", step.c_str(), seconds * 1e3);
  return written ? 0 : 1;
}

// The processor time of this thread, in seconds: what a step spends itself, whatever
// else the machine runs.
double ThreadSeconds() {
  timespec now{};
  ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// Folders in memory whose files take every write and keep nothing but the count of its
// bytes, so that timing a writer leaves out copying them anywhere.
class DroppingFiles : public MemoryFiles {
 public:
  std::unique_ptr<OutputFile> DoCreateFile(const std::string& path) override {
    if (!MemoryFiles::DoCreateFile(path)) return nullptr;
    return std::make_unique<Dropped>(bytes);
  }
  std::size_t bytes = 0;

 private:
  class Dropped : public OutputFile {
   public:
    explicit Dropped(std::size_t& bytes) : bytes_(bytes) {}
    bool Write(std::string_view text) override {
      bytes_ += text.size();
      return true;
    }
    bool Sync() override { return true; }
    bool SetPermissions(unsigned) override { return true; }
    bool Close() override { return true; }

   private:
    std::size_t& bytes_;
  };
};

// `--memory STEP DIR`: F1, F2 or F8 on the season in DIR (written there first when DIR
// has none) into dropping folders; prints the median processor time of several runs.
int MemoryStep(const std::string& step, const std::string& where) {
  const std::map<std::string, std::function<ReportOutcome(Context&)>> writers = {
      {"f1", [](Context& c) { return WriteTipLists(c, kTipsPerParticipant, -1, 0); }},
      {"f2", [](Context& c) { return WriteTipLists(c, kTipsPerMatchday, -1, 0); }},
      {"f8", [](Context& c) { return WriteDatabaseFiles(c); }},
  };
  if (!writers.contains(step)) return 2;
  Session session(WithSeason(where));
  Context loading = session.Ctx();
  if (!LoadScoredSeason(loading)) return 1;
  DroppingFiles memory;
  for (const std::string& folder : kReportFolders) memory.PutDirectory(where + "/" + folder);
  Context ctx{session.screen.con, session.config, session.season, memory, session.clock,
              session.programDirectory};
  constexpr int runs = 21;
  std::vector<double> times;
  bool written = true;
  for (int run = 0; run < runs; ++run) {
    const double start = ThreadSeconds();
    written = writers.at(step)(ctx) == ReportOutcome::Written && written;
    times.push_back(ThreadSeconds() - start);
  }
  std::sort(times.begin(), times.end());
  std::printf("%s in memory: %.3f ms (median of %d, fastest %.3f ms), %zu bytes a run\n",
              step.c_str(), times[runs / 2] * 1e3, runs, times.front() * 1e3,
              memory.bytes / runs);
  return written ? 0 : 1;
}

// Runs a step with `korvant_bench --peak STEP WHERE` and reads what it prints.
bool MeasurePeak(const std::string& step, const std::string& where, double& megabytes,
                 double& seconds) {
  int out[2];
  if (::pipe(out) != 0) return false;
  const pid_t child = ::fork();
  if (child < 0) return false;
  if (child == 0) {
    ::dup2(out[1], STDOUT_FILENO);
    ::close(out[0]);
    ::close(out[1]);
    const char* args[] = {"korvant_bench", "--peak", step.c_str(), where.c_str(), nullptr};
    ::execv("/proc/self/exe", const_cast<char* const*>(args));
    ::_exit(127);
  }
  ::close(out[1]);
  std::string text;
  char buffer[256];
  for (ssize_t got; (got = ::read(out[0], buffer, sizeof buffer)) > 0;) {
    text.append(buffer, static_cast<std::size_t>(got));
  }
  ::close(out[0]);
  int status = 0;
  if (::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    return false;
  }
  return std::sscanf(text.c_str(), "%lf %lf", &megabytes, &seconds) == 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 4 && std::strcmp(argv[1], "--peak") == 0) return PeakStep(argv[2], argv[3]);
  if (argc == 4 && std::strcmp(argv[1], "--once") == 0) return OnceStep(argv[2], argv[3]);
  if (argc == 4 && std::strcmp(argv[1], "--memory") == 0) return MemoryStep(argv[2], argv[3]);
  TempDir dir;
  const Season built = FullSeason();
  WriteSeasonFiles(dir.path, built);

  Session session(dir.path);
  Context ctx = session.Ctx();
  const double loading = Median([&] {
    Session fresh(dir.path);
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

  const PlainComparison allReports =
      CompareWithPlainLoop(dir.path, kReportFolders, [&] { return RunReportStep("f9", ctx); });
  const PlainComparison database =
      CompareWithPlainLoop(dir.path, {"DATABASE"}, [&] { return RunReportStep("f8", ctx); });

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

  // The peak steps work on a season of their own, which no process here has loaded.
  TempDir peakDir;
  WriteSeasonFiles(peakDir.path, built);
  const std::filesystem::path peakSystem = std::filesystem::path(peakDir.path) / "SYSTEM";
  const std::uintmax_t seasonBytes = std::filesystem::file_size(peakSystem / session.config.SNAME);
  const std::size_t bigBlocks = WriteBigTipFile(peakDir, kBigTipFileBytes);
  const std::uintmax_t bigBytes = std::filesystem::file_size(peakSystem / kBigTipFile);
  double seasonPeak = 0, importPeak = 0, viewerPeak = 0;
  double unusedSeconds = 0, bigImport = 0, viewing = 0;
  bool peaks = bigBlocks > 0 && MeasurePeak("season", peakDir.path, seasonPeak, unusedSeconds) &&
               MeasurePeak("import", peakDir.path, importPeak, bigImport);
  // Every block of the big file was taken over.
  const std::string bigLog = peakDir.Read("SYSTEM/LOGFILE.TXT");
  std::size_t bigTaken = 0;
  for (std::size_t at = bigLog.find("\nOK;"); at != std::string::npos; at = bigLog.find("\nOK;", at + 1)) {
    ++bigTaken;
  }
  std::filesystem::remove(peakSystem / kBigTipFile);
  const std::string viewed = peakDir.path + "/VIEW.TXT";
  peaks = peaks && bigTaken == bigBlocks &&
          WriteViewedFile(viewed, kViewedTextBytes, kViewedFileBytes) &&
          MeasurePeak("viewer", viewed, viewerPeak, viewing);
  std::filesystem::remove(viewed);

  if (!allReports.comparable || !database.comparable || !saved ||
      taken != static_cast<std::size_t>(kRuns * kParticipants * kMatchdays) || !peaks) {
    std::fprintf(stderr, "a step failed: the figures are not comparable\n");
    return 1;
  }

  std::printf("Full season: %d participants, %d matchdays, %d tip blocks; median of %d runs\n\n",
              kParticipants, kMatchdays, kParticipants * kMatchdays, kRuns);
  std::printf("%-34s %12s  %s\n", "figure", "median", "unit");
  Row("loading", loading * 1e3, "ms");
  Row("scoring matchdays 1-34", scoring * 1e3, "ms");
  Row("F9 all reports", allReports.creating.program * 1e3, "ms");
  Row("F8 database files", database.creating.program * 1e3, "ms");
  Row("tip import (8636 blocks)", import * 1e3, "ms");
  Row("saving", saving * 1e3, "ms");
  Row("F9 files written", static_cast<double>(allReports.files), "files");
  Row("F9 bytes written", static_cast<double>(allReports.bytes) / 1e6, "MB");

  std::printf("\nF9 and F8 against a plain loop writing the same files (open, write,\n"
              "close), taking turns; ratio: plain / program, median of %d pairs\n\n",
              kRuns);
  std::printf("%-34s %12s  %s\n", "figure", "median", "unit");
  const struct {
    const char* step;
    const PlainComparison& figures;
  } compared[] = {{"F9", allReports}, {"F8", database}};
  for (const auto& c : compared) {
    const struct {
      const char* way;
      const AgainstPlain& figures;
    } ways[] = {{"into empty folders", c.figures.creating},
                {"over its last files", c.figures.overwriting}};
    for (const auto& way : ways) {
      const std::string name = std::string(c.step) + " " + way.way;
      Row(name.c_str(), way.figures.program * 1e3, "ms");
      Row("  plain loop, same files", way.figures.plain * 1e3, "ms");
      Row("  plain / program", way.figures.ratio, "ratio");
    }
  }

  std::printf("\nPeak memory (VmHWM), each step in a process of its own; one run\n\n");
  std::printf("%-34s %12s  %s\n", "figure", "value", "unit");
  Row("season file (participants)", static_cast<double>(seasonBytes) / 1e6, "MB");
  Row("peak: season loaded", seasonPeak, "MB");
  Row("peak: import of the big tip file", importPeak, "MB");
  Row("big tip file", static_cast<double>(bigBytes) / 1e6, "MB");
  Row("big tip file blocks", static_cast<double>(bigBlocks), "blocks");
  Row("import of the big tip file", bigImport * 1e3, "ms");
  Row("peak: viewer on a 1 GB file", viewerPeak, "MB");
  Row("viewer opening the 1 GB file", viewing * 1e3, "ms");
  std::printf("\nThe heaviest steps one by one, each on a season of its own\n\n");
  bool comparable = ScoringBench();
  comparable = TipImportBench() && comparable;
  comparable = HighScoresAndTablesBench() && comparable;
  comparable = ReportWritersBench() && comparable;
  return comparable ? 0 : 1;
}
