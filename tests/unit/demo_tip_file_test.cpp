// The sample tip file of the demo season: the mails of several participants for the
// first three matchdays, some quoting the tip mail, with the real results and one block
// with a mistyped ID. It must be read as the tip mail wrote it and fill the season.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "app/new_season.h"
#include "app/season_loading.h"
#include "core/config_file.h"
#include "core/tip_block.h"
#include "mail/tip_import.h"
#include "platform/cp437.h"
#include "support/season_builder.h"
#include "support/temp_dir.h"
#include "support/test_console.h"
#include "platform/posix_files.h"
#include "text/text.h"

namespace {

const std::string kDemo = KORVANT_SOURCE_DIR "/examples/demo";

// A new season built from a copy of the demo and loaded, as `make run` starts it.
struct DemoSeason {
  DemoSeason() {
    std::filesystem::copy(kDemo, dir.path, std::filesystem::copy_options::recursive);
    config = ParseConfiguration(dir.Read("KORVANT.CFG"));
    // Every folder of the configuration lies in the copy, none in the current directory.
    disk.SetProgramDirectory(dir.path + "/");
    EXPECT_EQ(NewSeasonCheck(ctx, "new"), SeasonStart::GoOn);
    LoadSeason(ctx);
  }
  const PlayerNode& Node(int id) const {
    for (const PlayerNode& node : season.players) {
      if (node.id == id) return node;
    }
    throw std::out_of_range("no participant " + std::to_string(id));
  }
  std::vector<ScorePair> Matchday(int id, int matchday) const {
    return MatchdayTips(Node(id), matchday);
  }

  TempDir dir;
  TestScreen screen{"RET", "x"};
  Config config;
  Season season;
  FixedClock clock{{2025, 9, 7, 0}, {18, 30, 5, 42}};
  PosixFileSystem disk;
  Context ctx{screen.con, config, season, disk, clock, dir.path + "/"};
};

TEST(DemoTipFile, ImportFillsTheFirstThreeMatchdays) {
  DemoSeason demo;
  demo.season.scoresStale = false;
  ImportTips(demo.ctx);
  const auto ok = [](const char* utf8) { return Cp437(utf8) + "\r\n"; };
  EXPECT_EQ(demo.dir.Read("SYSTEM/LOGFILE.TXT"),
            "So 07.09.2025\r\n 18:30:05:42\r\n" + ok("OK;0001;01;Jürgen Bäcker 2:2449/413.1") +
                ok("OK;0002;01;Hans-Peter Groß 2:2449/413.2") +
                ok("OK;0003;01;Käthe Müller 2:2449/413.3") +
                ok("OK;0005;01;Lena Schäfer 2:2449/413.5") +
                ok("OK;0007;01;Ulrich Weiß 2:2449/413.7") +
                ok("OK;0012;01;Anna Zimmermann 2:2449/413.12") +
                ok("OK;0000;01;MASTER TIPPER 2:2449/413.0") +
                ok("OK;0001;02;Jürgen Bäcker 2:2449/413.1") +
                ok("OK;0002;02;Hans-Peter Groß 2:2449/413.2") +
                ok("OK;0003;02;Käthe Müller 2:2449/413.3") +
                ok("OK;0007;02;Ulrich Weiß 2:2449/413.7") +
                ok("OK;0008;02;Selin Özdemir 2:2449/413.8") +
                ok("OK;0012;02;Anna Zimmermann 2:2449/413.12") +
                ok("OK;0000;02;MASTER TIPPER 2:2449/413.0") + "FEHLER;0111;02;\r\n" +
                ok("OK;0011;02;Tobias Krüger 2:2449/413.11") +
                ok("OK;0001;03;Jürgen Bäcker 2:2449/413.1") +
                ok("OK;0002;03;Hans-Peter Groß 2:2449/413.2") +
                ok("OK;0005;03;Lena Schäfer 2:2449/413.5") +
                ok("OK;0007;03;Ulrich Weiß 2:2449/413.7") +
                ok("OK;0000;03;MASTER TIPPER 2:2449/413.0") +
                " 18:30:05:42\r\nSo 07.09.2025\r\n\r\n");
  EXPECT_EQ(demo.screen.Text(10, 30, 41), "Zeile 000565");
  EXPECT_EQ(demo.screen.Text(12, 30, 41), "Tips   00021");
  EXPECT_EQ(demo.screen.Text(14, 30, 41), "Okay   00020");
  EXPECT_EQ(demo.screen.Text(16, 30, 41), "Fehler 00001");
  EXPECT_TRUE(demo.season.scoresStale);

  EXPECT_EQ(demo.Matchday(0, 1), NineScores("2:1 0:0 1:3 2:2 3:0 1:1 0:2 4:1 1:0"));
  EXPECT_EQ(demo.Matchday(0, 3), NineScores("3:1 1:0 2:2 0:1 1:1 2:3 4:0 0:0 1:2"));
  // Ulrich typed his scores without blanks; Lena left two games open.
  EXPECT_EQ(demo.Matchday(7, 1), NineScores("2:1 0:0 1:2 2:2 2:0 1:1 0:1 3:1 1:0"));
  EXPECT_EQ(demo.Matchday(5, 3), NineScores("3:1 1:0 - 0:1 1:1 2:2 3:1 - 0:2"));
  EXPECT_EQ(demo.Matchday(11, 2), NineScores("2:0 1:1 1:1 2:1 0:1 2:0 1:1 1:2 1:0"));
  EXPECT_EQ(demo.Matchday(15, 1), NineScores("- - - - - - - - -"));
}

// Every block of the file, its quoting taken away, is the block the tip mail writes for
// its participant and matchday up to the scores filled in behind column 53.
TEST(DemoTipFile, BlocksAreThoseOfTheTipMail) {
  DemoSeason demo;
  const std::vector<std::string> lines = SplitTextLines(demo.dir.Read("SYSTEM/TIPS.ASC"));
  int blocks = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string line = lines[i];
    EXPECT_LE(line.size(), 78u) << i;
    if (FindText(line, demo.config.START) == 0) continue;
    ++blocks;
    const std::size_t quote = line.size() - demo.config.START.size();
    ASSERT_LE(i + 15, lines.size());
    std::vector<std::string> block;
    for (std::size_t k = i; k < i + 15; ++k) block.push_back(lines[k].substr(std::min(quote, lines[k].size())));
    const int id = DigitsToNumber(block[4].substr(14, 4));
    const int matchday = DigitsToNumber(block[3].substr(10));
    const std::vector<std::string> written =
        TipBlockLines(demo.config, demo.season, id == 111 ? demo.Node(11) : demo.Node(id), matchday);
    for (std::size_t k = 0; k < 15; ++k) {
      if (k == 4 && id == 111) continue;  // the mistyped ID
      EXPECT_EQ(block[k].substr(0, 53), written[k].substr(0, 53)) << i + k;
    }
  }
  EXPECT_EQ(blocks, 21);
}

// The replies for matchday 1 as a mail program saves them into a mailbox: Jürgen's in
// base64 and UTF-8, Hans-Peter's quoted in quoted-printable and ISO-8859-1 with soft line
// breaks inside the score lines, beside its HTML twin and a mail sent on as an
// attachment, and Käthe's plain.
TEST(DemoTipFile, MailboxOfRepliesIsReadAsItWasWritten) {
  DemoSeason demo;
  std::ifstream in(KORVANT_SOURCE_DIR "/tests/fixtures/mail/REPLIES.MBX", std::ios::binary);
  demo.dir.Write("SYSTEM/TIPS.ASC", {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()});
  // What is read must come from the mailbox.
  for (PlayerNode& node : demo.season.players) node.tips = {};
  ImportTips(demo.ctx);
  const auto ok = [](const char* utf8) { return Cp437(utf8) + "\r\n"; };
  // The HTML twin behind Hans-Peter's text is not read: its start marker, with a LIGA
  // line garbled by the markup behind it, adds no FEHLER line.
  EXPECT_EQ(demo.dir.Read("SYSTEM/LOGFILE.TXT"),
            "So 07.09.2025\r\n 18:30:05:42\r\n" + ok("OK;0001;01;Jürgen Bäcker 2:2449/413.1") +
                ok("OK;0002;01;Hans-Peter Groß 2:2449/413.2") +
                ok("OK;0003;01;Käthe Müller 2:2449/413.3") + " 18:30:05:42\r\nSo 07.09.2025\r\n\r\n");
  for (const int id : {1, 2, 3}) {
    EXPECT_EQ(demo.Matchday(id, 1), NineScores("2:1 1:1 1:2 - 2:0 2:1 0:1 3:1 1:0")) << id;
  }
}

}  // namespace
