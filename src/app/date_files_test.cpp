/*
 * Runs the date routines against a temporary season directory. Each case seeds one matchday date
 * and one game date in memory and scripts the keys the routines will wait for. It then checks the
 * files written, the tables in memory, and the screens captured at each key. The shared failure
 * cases are run twice: in the menu flow, which shows the message and returns, and in the
 * new-season flow, which ends the program with the same message.
 */
#include "app/date_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "core/date_text.h"
#include "core/season_tables.h"
#include "platform/posix_files.h"
#include "platform/program_end.h"
#include "platform/small_files.h"
#include "support/temp_dir.h"
#include "support/test_context.h"

namespace {

// The season directory SYSTEM of a temporary folder, named as loading leaves it (with
// its closing backslash).
struct DateFiles {
  explicit DateFiles(std::initializer_list<std::string_view> keys = {}) : t(keys) {
    std::filesystem::create_directories(dir.path + "/SYSTEM");
    // The closing backslash matches what loading leaves; the routines join file names straight
    // onto VDATA.
    t.config.VDATA = dir.path + "/SYSTEM\\";
    // The seeded entries show whether a table was kept or overwritten: matchday 3 is absent from
    // the imported text, and game date 1 is replaced.
    t.season.matchdayDates[3] = {28, 8, 1998};
    t.season.gameDates[1] = {14, 8};
  }
  std::string Row(int row) const { return t.screen.Row(row); }
  // Runs the routine; the end of the program it asked for, if any.
  std::optional<ProgramEnd> Ending(const std::function<void()>& routine) {
    try {
      routine();
    } catch (const ProgramEnd& end) {
      return end;
    }
    return std::nullopt;
  }
  MatchdayDateTable WrittenMatchdayDates() const {
    MatchdayDateTable dates{};
    // A parse failure is reported, but the zeroed table is still returned.
    EXPECT_TRUE(ParseMatchdayDates(dir.Read("SYSTEM/DATUM.DAT"), dates));
    return dates;
  }

  TempDir dir;
  TestContext t;
};

TEST(DateFiles, ImportWritesDatumDatAndTakesTheGameDates) {
  DateFiles f({"F3", "x"});
  f.dir.Write("SYSTEM/DATUM.ASC", "01;14.08.1998\r\n02;21.08.1998\r\n35;01.01.2000\r\n");
  f.dir.Write("SYSTEM/DATUM2.ASC", "007;24.12.1972\r\n001;15.08.1998\r\n");
  const MatchdayDateTable before = f.t.season.matchdayDates;
  ImportDateFiles(f.t.ctx);

  const MatchdayDateTable written = f.WrittenMatchdayDates();
  EXPECT_EQ(written[1].day, 14);
  EXPECT_EQ(written[2].year, 1998);
  // A matchday the text does not name keeps the date in memory.
  EXPECT_EQ(written[3].day, 28);
  // Matchday 4 has a date neither in memory nor in the text, so it stays zero.
  EXPECT_EQ(written[4].day, 0);
  // The matchday dates in memory are still the old ones, the game dates the new ones.
  EXPECT_EQ(f.t.season.matchdayDates[1].day, before[1].day);
  EXPECT_EQ(f.t.season.gameDates[7].day, 24);
  EXPECT_EQ(f.t.season.gameDates[7].month, 12);
  EXPECT_EQ(f.t.season.gameDates[1].day, 15);

  // F3 does not end the closing message; the next key does.
  const auto& screens = f.t.screen.backend.ScreensAtKeys();
  ASSERT_EQ(screens.size(), 2u);
  EXPECT_EQ(TextAt(screens[0], 12, 30, 52), "Daten wurden eingelesen");
  EXPECT_EQ(TextAt(screens[0], 24, 73, 79), "<Taste>");
  EXPECT_TRUE(f.t.screen.backend.ScriptDone());
  // No temporary file of the safe writer is left behind in SYSTEM.
  EXPECT_TRUE(f.dir.Temporaries("SYSTEM").empty());
}

TEST(DateFiles, WithoutGameDateTextTheGameDatesStay) {
  // No text, or one too large to be a date text.
  for (const bool tooLarge : {false, true}) {
    DateFiles f({"x"});
    f.dir.Write("SYSTEM/DATUM.ASC", "01;14.08.1998\r\n");
    if (tooLarge) {
      f.dir.Write("SYSTEM/DATUM2.ASC", "002;24.12.1998\r\n" + std::string(kSmallFileLimit, ' '));
    }
    ImportDateFiles(f.t.ctx);
    EXPECT_EQ(f.t.season.gameDates[1].day, 14) << tooLarge;
    EXPECT_EQ(f.t.season.gameDates[2].day, 0) << tooLarge;
    EXPECT_NE(f.Row(12).find("Daten wurden eingelesen"), std::string::npos) << tooLarge;
  }
}

// The two failures that stop the reading of the matchday dates.
struct Failure {
  const char* what;
  // Prepares the directory so that reading fails at the intended step.
  std::function<void(const TempDir&)> prepare;
  std::string message;  // "@" stands for the season directory
  int row;
};

// A missing or oversized text fails at reading and reports on row 14. DATUM.DAT as a directory, or
// as a link to one, fails at writing and reports on kMessageRow, which is row 12.
std::vector<Failure> MatchdayFailures() {
  return {
      {"no text", [](const TempDir&) {}, "Datumsdatei nicht gefunden!", 14},
      {"a text too large to be one",
       [](const TempDir& dir) {
         dir.Write("SYSTEM/DATUM.ASC", "01;14.08.1998\r\n" + std::string(kSmallFileLimit, ' '));
       },
       "Datumsdatei nicht gefunden!", 14},
      {"DATUM.DAT is a directory",
       [](const TempDir& dir) {
         dir.Write("SYSTEM/DATUM.ASC", "01;14.08.1998\r\n");
         std::filesystem::create_directories(dir.path + "/SYSTEM/DATUM.DAT");
       },
       "Kann Datei @DATUM.DAT nicht anlegen!", 12},
      {"DATUM.DAT links to a directory",
       [](const TempDir& dir) {
         dir.Write("SYSTEM/DATUM.ASC", "01;14.08.1998\r\n");
         std::filesystem::create_directories(dir.path + "/ELSEWHERE");
         std::filesystem::create_directory_symlink(dir.path + "/ELSEWHERE",
                                                   dir.path + "/SYSTEM/DATUM.DAT");
       },
       "Kann Datei @DATUM.DAT nicht anlegen!", 12},
  };
}

// Only the first '@' is replaced; each message holds at most one.
std::string WithDirectory(std::string message, const std::string& directory) {
  if (const auto at = message.find('@'); at != std::string::npos) message.replace(at, 1, directory);
  return message;
}

TEST(DateFiles, OnceTheMenuIsUpAFailureIsShownAndTheActionReturns) {
  for (const Failure& failure : MatchdayFailures()) {
    DateFiles f({"x"});
    failure.prepare(f.dir);
    // A game date text is present, so an unset game date afterwards proves the import stopped
    // before reading it.
    f.dir.Write("SYSTEM/DATUM2.ASC", "007;24.12.1998\r\n");
    const auto datumDat = [&] {
      // A DATUM.DAT that cannot be read counts as "none", so the before and after values still
      // compare.
      return RealFileSystem().ReadFile(f.dir.path + "/SYSTEM/DATUM.DAT").value_or("none");
    };
    const std::string oldDatumDat = datumDat();
    // In the menu flow no ProgramEnd may escape.
    EXPECT_FALSE(f.Ending([&] { ImportDateFiles(f.t.ctx); })) << failure.what;
    const std::string message = WithDirectory(failure.message, f.t.config.VDATA);
    EXPECT_NE(f.Row(failure.row).find(message), std::string::npos) << failure.what;
    EXPECT_EQ(f.t.screen.Text(24, 73, 79), "<Taste>");
    // The rest of the action is abandoned: no game dates, no closing message.
    EXPECT_EQ(f.t.season.gameDates[7].day, 0) << failure.what;
    EXPECT_EQ(f.Row(12).find("Daten wurden eingelesen"), std::string::npos);
    EXPECT_TRUE(f.t.screen.backend.ScriptDone());
    EXPECT_EQ(datumDat(), oldDatumDat) << failure.what;
  }
}

TEST(DateFiles, InTheNewSeasonAFailureEndsTheProgram) {
  for (const Failure& failure : MatchdayFailures()) {
    // No keys are scripted, so any key wait would make the run fail.
    DateFiles f;
    failure.prepare(f.dir);
    const auto end =
        f.Ending([&] { ReadMatchdayDateFile(f.t.ctx, FatalFailure::EndsProgram); });
    ASSERT_TRUE(end.has_value()) << failure.what;
    const std::string message = WithDirectory(failure.message, f.t.config.VDATA);
    EXPECT_EQ(end->code, 1);
    EXPECT_EQ(end->message, message);
    // No key is awaited; the message stays on the screen.
    EXPECT_TRUE(f.t.screen.backend.ScreensAtKeys().empty());
    EXPECT_NE(f.Row(failure.row).find(message), std::string::npos) << failure.what;
  }
}

TEST(DateFiles, ExportWritesBothTexts) {
  // Like F3 on import, F4 does not end the closing message, so each F4 is captured and RET ends
  // it: three screens in all.
  DateFiles f({"F4", "F4", "RET"});
  // The expected lines show the year chosen from SJAHR by month: 14.08 gets 2050, while 20.03 and
  // the unset dates get 1951.
  f.t.config.SJAHR = "2050.51";
  f.t.season.gameDates[2] = {20, 3};
  ExportDateFiles(f.t.ctx);
  const std::string games = f.dir.Read("SYSTEM/DATUM2.NEU");
  EXPECT_TRUE(games.starts_with("001;14.08.2050\r\n002;20.03.1951\r\n003;00.00.1951\r\n"));
  // 306 games of 16 bytes each: three digits, a semicolon, a ten-character date and CRLF.
  EXPECT_EQ(games.size(), 306u * 16);
  const std::string matchdays = f.dir.Read("SYSTEM/DATUM.NEU");
  // Unset matchdays write their zero year as a single digit.
  EXPECT_TRUE(matchdays.starts_with("01;00.00.0\r\n02;00.00.0\r\n03;28.08.1998\r\n"));
  EXPECT_EQ(f.t.screen.backend.ScreensAtKeys().size(), 3u);
  EXPECT_EQ(f.t.screen.Text(12, 29, 52), "Daten wurden geschrieben");
  EXPECT_EQ(f.t.screen.Text(24, 73, 79), "<Taste>");
}

TEST(DateFiles, ExportReportsATextItCannotWriteAndGoesOn) {
  const struct {
    const char* blocked;
    const char* written;
    int row;
  } cases[] = {{"DATUM2.NEU", "DATUM.NEU", 14}, {"DATUM.NEU", "DATUM2.NEU", 10}};
  for (const auto& c : cases) {
    // Key a ends the failure message and b the closing one.
    DateFiles f({"a", "b"});
    std::filesystem::create_directories(f.dir.path + "/SYSTEM/" + c.blocked);
    ExportDateFiles(f.t.ctx);
    const auto& screens = f.t.screen.backend.ScreensAtKeys();
    ASSERT_EQ(screens.size(), 2u);
    const std::string message =
        "Kann Datumsdatei " + f.t.config.VDATA + c.blocked + " nicht anlegen";
    EXPECT_NE(RowText(screens[0], c.row).find(message), std::string::npos) << c.blocked;
    EXPECT_EQ(TextAt(screens[0], 24, 73, 79), "<Taste>");
    EXPECT_NE(RowText(screens[1], 12).find("Daten wurden geschrieben"), std::string::npos);
    // The other text is still written after the reported failure.
    EXPECT_FALSE(f.dir.Read(std::string("SYSTEM/") + c.written).empty()) << c.written;
  }
}

TEST(DateFiles, AWrittenMatchdayTextReadBackGivesTheSameDatumDat) {
  DateFiles f({"x", "x"});
  for (int md = 1; md <= kMatchdays; ++md) {
    // A distinct day, month and year per matchday makes a misplaced entry show: matchday 1 gets
    // day 2, month 9, 1998, and matchday 18 gets day 19, month 2, 1999.
    f.t.season.matchdayDates[md] = {static_cast<std::uint8_t>(md % 28 + 1),
                                    static_cast<std::uint8_t>((md + 7) % 12 + 1),
                                    static_cast<std::uint16_t>(md < 18 ? 1998 : 1999)};
  }
  ExportDateFiles(f.t.ctx);
  // Reading now takes the text that was just exported.
  f.t.config.SDATS = f.t.config.SDNEU;
  // Reading starts from other dates in memory, so every entry must come from the text.
  const MatchdayDateTable written = f.t.season.matchdayDates;
  f.t.season.matchdayDates = {};
  ImportDateFiles(f.t.ctx);
  EXPECT_EQ(f.dir.Read("SYSTEM/DATUM.DAT"), SerialiseMatchdayDates(written));
}

}  // namespace
