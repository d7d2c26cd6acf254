/*
 * Runs the tip mail command with scripted keys on a temporary folder. It checks the files written,
 * what the screen shows as each key is read, and the order the participants are left in. Each test
 * builds the fixture with its key script, may change settings or the multi-tip file, and then runs
 * the command once.
 */
#include "mail/write_tip_mails.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "support/action_fixture.h"
#include "support/season_builder.h"
#include "support/tip_season.h"

namespace {

// Participants out of ID order: 42 (nothing tipped), 17 (matchdays 2 and 5), 5 (every
// matchday, but not named) and 3 (matchdays 1 and 2). The multi-tip file names 3, 17,
// 42 and 99, so the matchdays 1, 2 and 5 are offered.
struct TipMails : ActionFixture {
  explicit TipMails(std::initializer_list<std::string_view> keys) : ActionFixture(keys) {
    season = TipSeason();
    season.players = {Participant(0, "TIPPER", "MASTER"), Participant(42, "Nichts", "Nina"),
                      Participant(17, "Siebzehn", "Sven"), Participant(5, "Immer", "Ida"),
                      Participant(3, "Drei", "Dora")};
    FillMatchdays(season.players[2], 2, 2, {1, 1});
    FillMatchdays(season.players[2], 5, 5, {0, 2});
    FillMatchdays(season.players[3], 1, 34, {3, 0});
    FillMatchdays(season.players[4], 1, 2, {2, 1});
    config.VDATA = Directory("SYSTEM\\");  // as loading leaves it
    config.VDBSE = Directory("DATABASE");
    std::filesystem::create_directories(dir.path + "/DATABASE");
    // The file names 3, 17, 42 and 99 but not 5, so ID 5's full season never reaches the offer,
    // and 99 has no node.
    dir.Write("SYSTEM/MULTITIP.CFG", "; Tipmail\r\nTIPPER: 3, 17, 42, 99\r\n");
  }
  void Run() {
    Context ctx = Ctx();
    WriteTipMails(ctx);
  }
  std::vector<std::string> Written(const std::string& folder = "DATABASE") const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path + "/" + folder)) {
      names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
  }
  std::string ShownMatchday(std::size_t key) const {
    // The two digits at row 10, columns 53 and 54, where the chooser writes its matchday, as the
    // screen stood when the given key was read.
    return TextAt(screen.backend.ScreensAtKeys().at(key), 10, 53, 54);
  }
};

TEST(WriteTipMails, ChooserWalksTheOfferedMatchdaysInARing) {
  TipMails m({"LEFT", "LEFT", "LEFT", "RIGHT", "END", "HOME", "RIGHT", "a", "F1", "ESC"});
  m.Run();
  // Before the first key the chooser shows 05. Three LEFTs walk 02 and 01, then wrap to 05, and
  // RIGHT wraps to 01. END and HOME jump to 05 and 01, RIGHT gives 02, and "a" and F1 leave it at
  // 02 until ESC.
  const std::vector<std::string> shown = {"05", "02", "01", "05", "01", "05",
                                          "01", "02", "02", "02"};
  for (std::size_t key = 0; key < shown.size(); ++key) {
    EXPECT_EQ(m.ShownMatchday(key), shown[key]) << key;
  }
  const ScreenCells& first = m.screen.backend.ScreensAtKeys().at(0);
  EXPECT_EQ(TextAt(first, 10, 24, 55), " Schreibe Tips für Spieltag: 05 ");
  EXPECT_EQ(TextAt(first, 24, 32, 79), "<HOME> <ENDE> <LEFT> <RIGHT> <F10> <ENTER> <ESC>");
  // ESC writes nothing and waits for nothing.
  EXPECT_TRUE(m.screen.backend.ScriptDone());
  EXPECT_TRUE(m.Written().empty());
  // The list was sorted by ID before the chooser ran, so it stays sorted even though ESC wrote
  // nothing.
  EXPECT_EQ(IdsInOrder(m.season.players), (std::vector<int>{0, 3, 5, 17, 42}));
}

TEST(WriteTipMails, WritesForEveryNamedParticipantTheMatchdayCountsFor) {
  // F10 at once takes matchday 5, which only 17 has. LEFT then RET takes 2, held by 3 and 17. HOME
  // then F10 takes 1, held by 3 only. ID 42 never gets a file, and the trailing x answers the
  // final key wait.
  const struct {
    std::initializer_list<std::string_view> keys;
    std::vector<std::string> files;
  } cases[] = {
      {{"F10", "x"}, {"017-ST05.TXT"}},
      {{"LEFT", "RET", "x"}, {"003-ST02.TXT", "017-ST02.TXT"}},
      {{"HOME", "F10", "x"}, {"003-ST01.TXT"}},
  };
  for (const auto& c : cases) {
    TipMails m(c.keys);
    m.Run();
    EXPECT_EQ(m.Written(), c.files);
    EXPECT_TRUE(m.screen.backend.ScriptDone());
    const ScreenCells& last = m.screen.backend.ScreensAtKeys().back();
    EXPECT_EQ(TextAt(last, 12, 28, 53), " Tips wurden geschrieben. ");
    EXPECT_EQ(TextAt(last, 24, 73, 79), "<Taste>");
  }
}

TEST(WriteTipMails, XpMessagesWhenConfiguredAndInfoPerFile) {
  TipMails m({"LEFT", "F10", "x"});
  // With SINFO set, each written file is reported on the screen in place of the closing summary.
  // VXP adds one XP message per tip file.
  m.config.VXP = m.Directory("XP");
  m.config.SINFO = true;
  std::filesystem::create_directories(m.dir.path + "/XP");
  m.Run();
  EXPECT_EQ(m.Written(), (std::vector<std::string>{"003-ST02.TXT", "017-ST02.TXT"}));
  EXPECT_EQ(m.Written("XP"), (std::vector<std::string>{"003-ST02.MSG", "017-ST02.MSG"}));
  const ScreenCells& last = m.screen.backend.ScreensAtKeys().back();
  EXPECT_NE(RowText(last, 12).find("Tip-Datei für Spieltag 02 von Spieler 017"),
            std::string::npos);
  EXPECT_NE(RowText(last, 14).find("XP-Ausgabe-Datei für Spieltag 02 von Spieler 017"),
            std::string::npos);
  EXPECT_EQ(RowText(last, 12).find("Tips wurden geschrieben."), std::string::npos);
  EXPECT_TRUE(m.screen.backend.ScriptDone());
}

TEST(WriteTipMails, NoTipsForTheNamedParticipants) {
  // In each case the chooser has nothing to offer. ID 0 is never named, 42 tipped nothing and 99
  // has no node. An existing empty file names no one, so the default 3 is not used either. The
  // single x dismisses the message.
  const struct {
    const char* multiTip;  // nullptr: no multi-tip file
    int defaultId;
  } cases[] = {{nullptr, 0}, {"TIPPER: 42, 99, 0", 3}, {"", 3}, {nullptr, 42}, {nullptr, 99}};
  for (const auto& c : cases) {
    TipMails m({"x"});
    std::filesystem::remove(m.dir.path + "/SYSTEM/MULTITIP.CFG");
    if (c.multiTip != nullptr) m.dir.Write("SYSTEM/MULTITIP.CFG", c.multiTip);
    m.config.STPID = static_cast<std::uint8_t>(c.defaultId);
    m.Run();
    EXPECT_TRUE(m.screen.backend.ScriptDone());
    EXPECT_EQ(m.screen.Text(12, 22, 60), "Keine Tips für genannte ID(s) gefunden.");
    EXPECT_EQ(m.screen.Text(24, 73, 79), "<Taste>");
    EXPECT_TRUE(m.Written().empty());
  }
}

TEST(WriteTipMails, WithoutTheFileTheDefaultParticipantGetsHisMail) {
  TipMails m({"RET", "x"});
  std::filesystem::remove(m.dir.path + "/SYSTEM/MULTITIP.CFG");
  // Without the file only the default ID 3 is named, so matchdays 1 and 2 are offered and the
  // chooser opens at 02.
  m.config.STPID = 3;
  m.Run();
  EXPECT_EQ(m.ShownMatchday(0), "02");
  EXPECT_EQ(m.Written(), (std::vector<std::string>{"003-ST02.TXT"}));
}

TEST(WriteTipMails, EmptySeasonReturnsAtOnce) {
  TipMails m({});
  m.season.players.clear();
  m.Run();
  // The command returns before drawing anything or reading a key.
  EXPECT_TRUE(m.screen.backend.ScreensAtKeys().empty());
}

TEST(WriteTipMails, FailedTipFileAbandonsTheRestAndKeepsTheSeason) {
  TipMails m({"LEFT", "F10", "x"});
  // A directory with the tip file's name makes its write fail. ID 3 comes before 17 in ID order,
  // so 17 is never tried.
  std::filesystem::create_directories(m.dir.path + "/DATABASE/003-ST02.TXT");
  PlayerList before = m.season.players;
  // The expected list is the fixture's list sorted by ID; position 0 already holds ID 0, so it is
  // left out of the sort.
  std::stable_sort(before.begin() + 1, before.end(),
                   [](const PlayerNode& a, const PlayerNode& b) { return a.id < b.id; });
  EXPECT_NO_THROW(m.Run());
  // One key for the message; no success message and no second wait follow.
  EXPECT_TRUE(m.screen.backend.ScriptDone());
  const ScreenCells& atMessage = m.screen.backend.ScreensAtKeys().back();
  EXPECT_NE(RowText(atMessage, 12).find("003-ST02.TXT nicht schreiben!"), std::string::npos);
  EXPECT_EQ(RowText(atMessage, 12).find("Tips wurden geschrieben."), std::string::npos);
  EXPECT_EQ(m.Written(), (std::vector<std::string>{"003-ST02.TXT"}));  // the directory only
  ASSERT_EQ(m.season.players.size(), before.size());
  for (std::size_t i = 0; i < before.size(); ++i) {
    EXPECT_EQ(m.season.players[i].id, before[i].id);
    // The failed write leaves the participants in ID order with every tip unchanged.
    EXPECT_EQ(m.season.players[i].tips, before[i].tips);
  }
}

}  // namespace
