#include "mail/tip_import.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <sys/stat.h>
#include <filesystem>
#include <map>
#include <set>

#include "core/tip_block.h"
#include "platform/cp437.h"
#include "scoring/tip_mail.h"
#include "support/action_fixture.h"
#include "support/failing_files.h"
#include "support/mail_encoding.h"
#include "support/season_builder.h"
#include "support/tip_season.h"
#include "text/text.h"

namespace {

using Lines = std::vector<std::string>;

void Append(Lines& lines, const Lines& more) { lines.insert(lines.end(), more.begin(), more.end()); }

Lines operator+(Lines first, const Lines& second) {
  Append(first, second);
  return first;
}

std::string CrLf(const Lines& lines) {
  std::string bytes;
  for (const std::string& line : lines) AppendLine(bytes, line);
  return bytes;
}

// A clock whose time of day moves on by a hundredth at every reading, so the start and
// the end of a run differ.
class TickingClock : public Clock {
 public:
  Date Today() override { return {2025, 8, 23, 6}; }
  TimeOfDay Now() override { return {19, 25, 56, 7 + ticks_++}; }

 private:
  int ticks_ = 0;
};

// The tip season (results, Anna Berg with ID 7 and Jürgen Bäcker with ID 12) with its
// season directory SYSTEM, as loading leaves the setting: with its closing backslash.
struct ImportFixture : ActionFixture {
  explicit ImportFixture(std::initializer_list<std::string_view> keys = {"x"})
      : ActionFixture(keys) {
    season = TipSeason();
    season.scoresStale = false;
    mailed = season;
    for (PlayerNode& node : season.players) node.tips = {};
    config.VDATA = Directory("SYSTEM") + "\\";
    std::filesystem::create_directories(dir.path + "/SYSTEM");
  }
  Lines Block(std::size_t position, int matchday) const {
    return TipBlockLines(config, mailed, mailed.players[position], matchday);
  }
  void TipFile(const Lines& lines) { dir.Write("SYSTEM/TIPS.ASC", CrLf(lines)); }
  void Run() {
    Context ctx{screen.con, config, season, *files, ticking, dir.path + "/"};
    ImportTips(ctx);
  }
  std::string Log() const { return dir.Read("SYSTEM/LOGFILE.TXT"); }
  bool Imported(std::size_t position, int matchday) const {
    for (int game = FirstGameOf(matchday); game <= LastGameOf(matchday); ++game) {
      if (season.players[position].tips[game] != mailed.players[position].tips[game]) return false;
    }
    return true;
  }
  bool NoTips() const {
    for (const PlayerNode& node : season.players) {
      if (node.tips != std::array<ScorePair, kGames + 1>{}) return false;
    }
    return true;
  }

  Season mailed;
  TickingClock ticking;
};

const std::string kStart = "Sa 23.08.2025\r\n 19:25:56:07\r\n";
const std::string kEnd = " 19:25:56:08\r\nSa 23.08.2025\r\n\r\n";

TEST(ImportTips, LogOfARunAppendedToTheLog) {
  ImportFixture f({"F1", "x"});
  Lines unknown = f.Block(2, 3);
  unknown[4] = "Tipper   : ID(0099)    Niemand";
  f.TipFile(Lines{"Hallo Tippleitung,", ""} + f.Block(1, 3) + unknown + f.Block(2, 3));
  f.dir.Write("SYSTEM/LOGFILE.TXT", "Sa 16.08.2025\r\n 20:00:00:00\r\n");
  f.Run();
  EXPECT_EQ(f.Log(), "Sa 16.08.2025\r\n 20:00:00:00\r\n" + kStart +
                         "OK;0007;03;Anna Berg \r\n"
                         "FEHLER;0099;03;\r\n" +
                         Cp437("OK;0012;03;Jürgen Bäcker ") + "\r\n" + kEnd);
  EXPECT_TRUE(f.Imported(1, 3));
  EXPECT_TRUE(f.Imported(2, 3));
  EXPECT_TRUE(f.season.scoresStale);
}

TEST(ImportTips, ScreenWithTheFinalCountsAndAKeyOtherThanF1) {
  ImportFixture f({"F1", "F1", "ESC"});
  Lines unknown = f.Block(2, 3);
  unknown[4] = "Tipper   : ID(0099)    Niemand";
  f.TipFile(Lines{"Hallo Tippleitung,", ""} + f.Block(1, 3) + unknown + f.Block(2, 3));
  f.Run();
  EXPECT_TRUE(f.screen.backend.ScriptDone());
  EXPECT_EQ(f.screen.backend.ScreensAtKeys().size(), 3u);
  EXPECT_EQ(f.screen.Text(8, 29, 52), " Tip-Datei wird gelesen ");
  EXPECT_EQ(f.screen.Text(10, 29, 42), " Zeile 000047 ");
  EXPECT_EQ(f.screen.Text(12, 29, 42), " Tips   00003 ");
  EXPECT_EQ(f.screen.Text(14, 29, 42), " Okay   00002 ");
  EXPECT_EQ(f.screen.Text(16, 29, 42), " Fehler 00001 ");
  EXPECT_EQ(f.screen.Text(24, 73, 79), "<Taste>");
  EXPECT_EQ(f.screen.Text(24, 2, 40), std::string(39, ' '));
}

TEST(ImportTips, EmptyTipFileWritesOnlyTheStartAndEndLines) {
  ImportFixture f;
  f.TipFile({});
  f.Run();
  EXPECT_EQ(f.Log(), kStart + kEnd);
  EXPECT_EQ(f.screen.Text(10, 30, 41), "Zeile 000000");
  EXPECT_FALSE(f.season.scoresStale);
}

TEST(ImportTips, MissingTipFile) {
  ImportFixture f({"F1", "x"});
  f.Run();
  // The log gets the start lines and the message, but no end lines.
  EXPECT_EQ(f.Log(), kStart + "Datei TIPS.ASC nicht gefunden!\r\n");
  EXPECT_EQ(f.screen.Text(8, 31, 50), "Suche nach Tip-Datei");
  EXPECT_EQ(f.screen.Text(10, 26, 55), "Datei TIPS.ASC nicht gefunden!");
  EXPECT_EQ(f.screen.Text(12, 30, 41), std::string(12, ' '));
  EXPECT_EQ(f.screen.Text(24, 73, 79), "<Taste>");
  EXPECT_TRUE(f.screen.backend.ScriptDone());
  EXPECT_FALSE(f.season.scoresStale);
  EXPECT_TRUE(f.NoTips());
}

// The run without its closing key, as the import without the screen takes it: what it
// read and each FEHLER line with its line of the tip file, or why nothing was read.
TEST(RunTipImport, TellsHowTheRunWentAndReadsNoKey) {
  ImportFixture f({});
  Lines unknown = f.Block(2, 3);
  unknown[4] = "Tipper   : ID(0099)    Niemand";
  f.TipFile(Lines{"Hallo Tippleitung,", ""} + f.Block(1, 3) + unknown);
  using Failures = std::vector<std::pair<std::uint32_t, std::string>>;
  Failures failures;
  Context ctx{f.screen.con, f.config, f.season, *f.files, f.ticking, f.dir.path + "/"};
  const TipImportRun run = RunTipImport(ctx, [&](const TipFailure& failure) {
    failures.emplace_back(failure.line, failure.logLine);
  });
  EXPECT_EQ(run.end, TipImportEnd::Read);
  EXPECT_EQ(run.counts.lines, 32u);
  EXPECT_EQ(run.counts.blocks, 2);
  EXPECT_EQ(run.counts.taken, 1);
  EXPECT_EQ(run.counts.errors, 1);
  EXPECT_TRUE(run.tipsStored);
  // The participant line of the second block: the 2 lines before, 15 of the first block
  // and its fifth.
  EXPECT_EQ(failures, (Failures{{22, "FEHLER;0099;03;"}}));
  EXPECT_EQ(f.Log(), kStart + "OK;0007;03;Anna Berg \r\nFEHLER;0099;03;\r\n" + kEnd);
  EXPECT_TRUE(f.Imported(1, 3));

  std::filesystem::remove(f.dir.path + "/SYSTEM/TIPS.ASC");
  const TipImportRun missing = RunTipImport(ctx);
  EXPECT_EQ(missing.end, TipImportEnd::TipFileMissing);
  EXPECT_EQ(missing.message, "Datei TIPS.ASC nicht gefunden!");
  EXPECT_EQ(missing.hostPath, f.dir.path + "/SYSTEM/TIPS.ASC");
  EXPECT_FALSE(missing.tipsStored);
  EXPECT_TRUE(f.screen.backend.ScreensAtKeys().empty());
}

TEST(ImportTips, TipFileFromTheSeasonDirectoryOrAsAPath) {
  for (const bool path : {false, true}) {
    ImportFixture f;
    f.dir.Write(path ? "MAIL/EINGANG.TXT" : "SYSTEM/EINGANG.TXT", CrLf(f.Block(1, 3)));
    // A decoy where the other reading of the setting would look.
    f.dir.Write(path ? "SYSTEM/EINGANG.TXT" : "MAIL/EINGANG.TXT", CrLf(f.Block(2, 3)));
    f.config.SFILE = path ? f.dir.path + "\\mail\\eingang.txt" : "EINGANG.TXT";
    f.Run();
    EXPECT_TRUE(f.Imported(1, 3)) << path;
    EXPECT_FALSE(f.Imported(2, 3)) << path;
  }
  ImportFixture missing;
  missing.config.SFILE = "C:\\MAIL\\TIPS.ASC";
  missing.Run();
  EXPECT_EQ(missing.Log(), kStart + "Datei C:\\MAIL\\TIPS.ASC nicht gefunden!\r\n");
}

TEST(ImportTips, DirectoryOrPipeWhereTheTipFileShouldBe) {
  for (const bool pipe : {false, true}) {
    ImportFixture f;
    const std::string path = f.dir.path + "/SYSTEM/TIPS.ASC";
    if (pipe) {
      // Without a writer, a pipe would keep the import waiting for ever.
      ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    } else {
      std::filesystem::create_directories(path);
    }
    f.Run();
    EXPECT_EQ(f.Log(), kStart + "Datei TIPS.ASC nicht gefunden!\r\n") << pipe;
    EXPECT_TRUE(f.screen.backend.ScriptDone()) << pipe;
  }
}

TEST(ImportTips, LinesAreReadUpTo255Characters) {
  const std::string marker = "KORVANT:START";
  const std::string megabyte(1 << 20, 'x');
  const struct {
    const char* what;
    std::string line;
    int blocks;  // start markers seen, the block's own included
  } cases[] = {
      {"marker ending at 255", std::string(242, '>') + marker, 2},
      {"marker ending at 255 before CR", std::string(242, '>') + marker + "\r", 2},
      {"marker ending at 256", std::string(243, '>') + marker, 1},
      {"marker behind a megabyte", megabyte + marker, 1},
      {"megabyte behind a marker", marker + megabyte, 2},
  };
  for (const auto& c : cases) {
    ImportFixture f;
    // The long line is followed by a whole block, read as if nothing had come before.
    f.dir.Write("SYSTEM/TIPS.ASC", c.line + "\r\n" + CrLf(f.Block(1, 3)));
    f.Run();
    EXPECT_EQ(f.screen.Text(10, 30, 41), "Zeile 000016") << c.what;
    EXPECT_EQ(f.screen.Text(12, 30, 41), "Tips   0000" + std::to_string(c.blocks)) << c.what;
    EXPECT_EQ(f.Log(), kStart + "OK;0007;03;Anna Berg \r\n" + kEnd) << c.what;
    EXPECT_TRUE(f.Imported(1, 3)) << c.what;
  }
}

TEST(ImportTips, TipFileThatBreaksOffImportsNothing) {
  // Reading fails behind the first block, or in the middle of the third.
  const std::size_t oneBlock = [] {
    ImportFixture sizing;
    return CrLf(sizing.Block(1, 3)).size();
  }();
  for (const std::size_t keep : {oneBlock, oneBlock * 5 / 2}) {
    ImportFixture f({"x"});
    f.TipFile(f.Block(1, 3) + f.Block(2, 3) + f.Block(1, 4));
    FailingFiles breaking;
    breaking.failingName = "TIPS.ASC";
    breaking.failingStep = FailingFiles::Step::Read;
    breaking.readableBytes = keep;
    f.files = &breaking;
    f.Run();
    const std::string taken = keep == oneBlock
                                  ? "OK;0007;03;Anna Berg \r\n"
                                  : "OK;0007;03;Anna Berg \r\n" + Cp437("OK;0012;03;Jürgen Bäcker ") + "\r\n";
    EXPECT_EQ(f.Log(), kStart + taken + "E/A-Fehler: TIPS.ASC kann nicht gelesen werden\r\n") << keep;
    EXPECT_NE(f.screen.Row(12).find("E/A-Fehler: TIPS.ASC kann nicht gelesen werden"),
              std::string::npos)
        << keep;
    EXPECT_EQ(f.screen.Text(24, 73, 79), "<Taste>") << keep;
    EXPECT_EQ(f.screen.Text(10, 30, 41), std::string(12, ' ')) << keep;
    EXPECT_TRUE(f.screen.backend.ScriptDone()) << keep;
    EXPECT_TRUE(f.NoTips()) << keep;
    EXPECT_FALSE(f.season.scoresStale) << keep;
  }
}

// Only a regular file takes the log: a pipe is not waited for, a planted link is not
// written through.
TEST(ImportTips, LogThatCannotBeCreatedImportsNothing) {
  const struct {
    const char* what;
    void (*plant)(const std::string& log, const std::string& victim);
  } cases[] = {
      {"directory", [](const std::string& log, const std::string&) {
         std::filesystem::create_directories(log);
       }},
      {"pipe", [](const std::string& log, const std::string&) { ::mkfifo(log.c_str(), 0600); }},
      {"link", [](const std::string& log, const std::string& victim) {
         std::filesystem::create_symlink(victim, log);
       }},
  };
  for (const auto& c : cases) {
    ImportFixture f({"x"});
    f.TipFile(f.Block(1, 3));
    f.dir.Write("victim", "precious");
    c.plant(f.dir.path + "/SYSTEM/LOGFILE.TXT", f.dir.path + "/victim");
    f.Run();
    EXPECT_EQ(f.screen.Text(12, 25, 57), "Kann LOGFILE-Datei nicht anlegen!") << c.what;
    EXPECT_EQ(f.screen.Text(24, 73, 79), "<Taste>");
    EXPECT_EQ(f.screen.Text(10, 30, 41), std::string(12, ' '));
    EXPECT_TRUE(f.screen.backend.ScriptDone());
    EXPECT_TRUE(f.NoTips());
    EXPECT_FALSE(f.season.scoresStale);
    EXPECT_EQ(f.dir.Read("victim"), "precious");
  }
}

TEST(ImportTips, LogThatCannotBeWrittenImportsNothing) {
  // A short run fails when the log is closed, a long one at its first piece of 64 KiB.
  for (const int copies : {1, 3000}) {
    ImportFixture f({"x"});
    Lines lines;
    for (int i = 0; i < copies; ++i) {
      Append(lines, f.Block(1, 3));
      Append(lines, f.Block(2, 3));
    }
    f.TipFile(lines);
    FailingFiles failing;
    failing.failingName = "LOGFILE.TXT";
    f.files = &failing;
    f.Run();
    // The message names the log by its path, or by its bare name where the path is too
    // long for the work area.
    EXPECT_NE(f.screen.Row(12).find("E/A-Fehler: "), std::string::npos) << copies;
    EXPECT_NE(f.screen.Row(12).find("LOGFILE.TXT kann nicht geschrieben werden"),
              std::string::npos)
        << copies;
    EXPECT_EQ(f.screen.Text(10, 30, 41), std::string(12, ' ')) << copies;
    EXPECT_TRUE(f.screen.backend.ScriptDone()) << copies;
    EXPECT_TRUE(f.NoTips()) << copies;
    EXPECT_FALSE(f.season.scoresStale) << copies;
    // The long run stopped at its first piece: half of it reached the log.
    EXPECT_LT(f.Log().size(), 40000u) << copies;
  }
}

TEST(ImportTips, EmptyListOnlyWaitsForAKey) {
  ImportFixture f({"F1", "x"});
  f.season.players.clear();
  f.TipFile(f.Block(1, 3));
  f.Run();
  EXPECT_TRUE(f.screen.backend.ScriptDone());
  EXPECT_EQ(f.screen.Text(24, 73, 79), "<Taste>");
  EXPECT_FALSE(std::filesystem::exists(f.dir.path + "/SYSTEM/LOGFILE.TXT"));
  EXPECT_TRUE(f.season.players.empty());
}

TEST(ImportTips, ScoresStaleOnceATipWasStored) {
  ImportFixture failed;
  Lines wrongLeague = failed.Block(1, 3);
  wrongLeague[1] = "Liga     : ID(02)      1. Bundesliga";
  failed.TipFile(wrongLeague);
  failed.Run();
  EXPECT_FALSE(failed.season.scoresStale);

  // A block cut off behind its third score keeps those three tips; the scores must
  // follow them.
  ImportFixture cut;
  const Lines block = cut.Block(1, 3);
  cut.TipFile(Lines(block.begin(), block.begin() + 9));
  cut.Run();
  EXPECT_EQ(cut.Log(), kStart + kEnd);
  EXPECT_EQ(cut.season.players[1].tips[19], Score("2:1"));
  EXPECT_TRUE(cut.season.scoresStale);
}

// Records the counters each time the console lets the operator see the screen.
class ProgressRecorder : public TestBackend {
 public:
  using TestBackend::TestBackend;
  void ShowProgress(const ScreenCells& cells) override {
    TestBackend::ShowProgress(cells);
    for (const int row : {10, 12, 14, 16}) seen[row].insert(TextAt(cells, row, 30, 41));
    hints.insert(TextAt(cells, 24, 34, 48));
  }
  std::map<int, std::set<std::string>> seen;
  std::set<std::string> hints;
};

TEST(ImportTips, CountersAreShownWhileTheFileIsRead) {
  ImportFixture f;
  ProgressRecorder recorder(KeyScript({"x"}));
  Console con(recorder, [] { return 123456; });
  Lines unknown = f.Block(2, 3);
  unknown[4] = "Tipper   : ID(0099)    Niemand";
  // 22 blocks of 15 lines: 20 taken over, two with an unknown participant.
  Lines lines;
  for (int i = 1; i <= 20; ++i) {
    Append(lines, f.Block(i % 2 + 1, 3));
    if (i == 5 || i == 15) Append(lines, unknown);
  }
  f.TipFile(lines);
  Context ctx{con, f.config, f.season, *f.files, f.ticking, f.dir.path + "/"};
  ImportTips(ctx);
  // The lines every 123, blocks and blocks taken over at every ninth, each error.
  EXPECT_EQ(recorder.seen[10],
            (std::set<std::string>{"            ", "Zeile 000000", "Zeile 000123", "Zeile 000246"}));
  EXPECT_EQ(recorder.seen[12],
            (std::set<std::string>{"            ", "Tips   00000", "Tips   00009", "Tips   00018"}));
  EXPECT_EQ(recorder.seen[14],
            (std::set<std::string>{"            ", "Okay   00000", "Okay   00009", "Okay   00018"}));
  EXPECT_EQ(recorder.seen[16],
            (std::set<std::string>{"            ", "Fehler 00000", "Fehler 00001", "Fehler 00002"}));
  EXPECT_TRUE(recorder.hints.contains("Bitte warten..."));
  // At the end the counts stand in full.
  const ScreenCells& last = recorder.ScreensAtKeys().back();
  EXPECT_EQ(TextAt(last, 10, 30, 41), "Zeile 000330");
  EXPECT_EQ(TextAt(last, 12, 30, 41), "Tips   00022");
  EXPECT_EQ(TextAt(last, 14, 30, 41), "Okay   00020");
  EXPECT_EQ(TextAt(last, 16, 30, 41), "Fehler 00002");
}

// The road of a tip mail: the tip files the program writes, answered by the
// participants (one filled in and quoted in the reply), saved one after the other into
// the tip file and read back.
TEST(ImportTips, TipMailsComeBackThroughTheTipFile) {
  ImportFixture f;
  f.config.VDBSE = f.Directory("DATABASE");
  std::filesystem::create_directories(f.dir.path + "/DATABASE");
  {
    Context ctx{f.screen.con, f.config, f.mailed, *f.files, f.ticking, f.dir.path + "/"};
    ASSERT_EQ(WriteTipMailFiles(ctx, f.mailed.players[1], 3), TipMailOutcome::Done);
    ASSERT_EQ(WriteTipMailFiles(ctx, f.mailed.players[2], 3), TipMailOutcome::Done);
  }
  std::string anna = f.dir.Read("DATABASE/007-ST03.TXT");
  const std::string juergen = f.dir.Read("DATABASE/012-ST03.TXT");
  ASSERT_FALSE(anna.empty());
  ASSERT_FALSE(juergen.empty());
  // Anna fills in the game she had left open and answers with the block quoted.
  const std::size_t open = anna.find("# : #");
  ASSERT_NE(open, std::string::npos);
  anna.replace(open, 5, "3 : 2");
  std::string quoted;
  for (const std::string& line : SplitTextLines(anna)) AppendLine(quoted, "> " + line);
  f.dir.Write("SYSTEM/TIPS.ASC", "Von: Anna Berg\r\n\r\n" + quoted + "\r\nGruss Anna\r\n" + juergen);
  f.Run();
  EXPECT_EQ(f.Log(), kStart + "OK;0007;03;Anna Berg \r\n" + Cp437("OK;0012;03;Jürgen Bäcker ") +
                         "\r\n" + kEnd);
  EXPECT_TRUE(f.Imported(2, 3));
  SetMatchday(f.mailed.players[1], 3, "2:1 3:2");
  EXPECT_TRUE(f.Imported(1, 3));
}

// Mail as today's mail programs save it: each block is read from the decoded text.
Lines Utf8(const Lines& cp437) {
  Lines utf8;
  for (const std::string& line : cp437) utf8.push_back(Cp437ToUtf8(line));
  return utf8;
}

TEST(ImportTips, RepliesSavedIntoAnMbox) {
  ImportFixture f;
  SetMatchday(f.mailed.players[0], 3, "1:0 2:2 0:1 3:1 1:1 0:0 2:1 1:2 4:0");
  // Jürgen's reply in base64 and UTF-8, umlauts in his TIPPER line.
  const Lines juergenHeader = {"From juergen@example.org Sat Aug 23 09:12:00 2025",
                               "From: =?UTF-8?Q?J=C3=BCrgen_B=C3=A4cker?= <juergen@example.org>",
                               "Subject: Re: KORVANT fuer Spieltag 03", "MIME-Version: 1.0",
                               "Content-Type: text/plain; charset=utf-8",
                               "Content-Transfer-Encoding: base64", ""};
  const Lines juergen = Base64Lines(MailText(Utf8(f.Block(2, 3))));
  // Anna's in quoted-printable, its lines broken at 56 characters: inside the score.
  const Lines annaHeader = {"From anna@example.org Sat Aug 23 10:40:00 2025",
                            "From: Anna Berg <anna@example.org>", "MIME-Version: 1.0",
                            "Content-Type: text/plain; charset=\"ISO-8859-1\"; format=flowed",
                            "Content-Transfer-Encoding: quoted-printable", ""};
  Lines latin1;
  for (const std::string& line : Utf8(f.Block(1, 3))) {
    std::string bytes;
    for (std::size_t at = 0; at < line.size();) bytes.push_back(static_cast<char>(NextUtf8(line, at)));
    latin1.push_back(bytes);
  }
  const Lines anna = QuotedPrintableLines(latin1, 56);
  ASSERT_NE(std::find(anna.begin(), anna.end(), " : 1"), anna.end());
  // The real results, plain.
  const Lines plainHeader = {"From tippleitung@example.org Sat Aug 23 18:00:00 2025",
                             "From: Tippleitung <tippleitung@example.org>", "Subject: Ergebnisse", ""};
  f.TipFile(juergenHeader + juergen + Lines{""} + annaHeader + anna + Lines{""} + plainHeader +
            f.Block(0, 3) + Lines{""});
  f.Run();
  EXPECT_EQ(f.Log(), kStart + Cp437("OK;0012;03;Jürgen Bäcker ") + "\r\n" +
                         "OK;0007;03;Anna Berg \r\nOK;0000;03;MASTER TIPPER \r\n" + kEnd);
  for (const std::size_t position : {0, 1, 2}) EXPECT_TRUE(f.Imported(position, 3)) << position;
  EXPECT_TRUE(f.season.scoresStale);
  // Every line the reader is given counts: the header lines, the 15 decoded lines of
  // each block (the empty line behind the base64 text decodes to none, the one behind
  // the quoted-printable text to an empty line) and the plain lines.
  const std::size_t lines =
      juergenHeader.size() + 15 + annaHeader.size() + 16 + plainHeader.size() + 16;
  EXPECT_EQ(f.screen.Text(10, 30, 41), "Zeile " + ZeroPadded(static_cast<int>(lines), 6));
  EXPECT_EQ(f.screen.Text(12, 30, 41), "Tips   00003");
}

// Behind a decoded part the reader counts fewer lines than the file has; a FEHLER line
// is still told by its line in the tip file.
TEST(RunTipImport, AFailureBehindADecodedPartNamesItsLineInTheFile) {
  ImportFixture f({});
  const Lines header = {"From anna@example.org Sat Aug 23 10:40:00 2025", "MIME-Version: 1.0",
                        "Content-Type: text/plain; charset=UTF-8",
                        "Content-Transfer-Encoding: quoted-printable", ""};
  const Lines anna = QuotedPrintableLines(Utf8(f.Block(1, 3)), 56);
  Lines unknown = f.Block(2, 3);
  unknown[4] = "Tipper   : ID(0099)    Niemand";
  const Lines plain = {"From tippleitung@example.org Sat Aug 23 18:00:00 2025", ""};
  f.TipFile(header + anna + plain + unknown);
  std::vector<std::uint32_t> lines;
  Context ctx{f.screen.con, f.config, f.season, *f.files, f.ticking, f.dir.path + "/"};
  const TipImportRun run = RunTipImport(
      ctx, [&](const TipFailure& failure) { lines.push_back(failure.line); });
  ASSERT_GT(anna.size(), 15u);
  EXPECT_EQ(run.counts.taken, 1);
  // The participant line is the fifth of the second block.
  EXPECT_EQ(lines, std::vector<std::uint32_t>{
                       static_cast<std::uint32_t>(header.size() + anna.size() + plain.size() + 5)});
}

// The text and the HTML of one reply side by side, the block in both: the text part's
// block is taken over once, and the HTML copy behind it is not read (its lines do not
// count), so it neither takes the block again nor breaks a rule.
TEST(ImportTips, TextAndHtmlOfOneReply) {
  ImportFixture f;
  const Lines before = {"Return-Path: <anna@example.org>", "MIME-Version: 1.0",
                        "Content-Type: multipart/alternative;",
                        "\tboundary=\"------------a1B2c3\"", "", "--------------a1B2c3",
                        "Content-Type: text/plain; charset=UTF-8",
                        "Content-Transfer-Encoding: quoted-printable", ""};
  const Lines htmlHeader = {"--------------a1B2c3", "Content-Type: text/html; charset=UTF-8",
                            "Content-Transfer-Encoding: quoted-printable", "", "<html><body><pre>"};
  const Lines text = QuotedPrintableLines(Utf8(f.Block(1, 3)), 56);
  const Lines end = {"</pre></body></html>", "", "--------------a1B2c3--"};
  f.TipFile(before + text + htmlHeader + text + end);
  f.Run();
  EXPECT_EQ(f.Log(), kStart + "OK;0007;03;Anna Berg \r\n" + kEnd);
  EXPECT_TRUE(f.Imported(1, 3));
  // Read: the header lines, the 15 decoded lines of the block, the two boundary lines.
  EXPECT_EQ(f.screen.Text(10, 30, 41),
            "Zeile " + ZeroPadded(static_cast<int>(before.size() + 15 + 2), 6));
}

}  // namespace
