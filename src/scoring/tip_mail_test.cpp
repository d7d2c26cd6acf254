/*
 * Tests TipMail and WriteTipMailFiles against MailFixture. The fixture loads a tip season, points
 * VDBSE and VXP at freshly created DATABASE and XP directories, and uses Anna, whose files for
 * matchday 3 are named 007-ST03.TXT and 007-ST03.MSG. Each test runs a mode, then checks the fake
 * screen, the screens recorded at key waits and the files on disk. Write failures are produced
 * three ways: a directory standing where the file should go, a directory setting that names a
 * plain file, or FailingFiles swapped in to fail on one file name.
 */
#include "scoring/tip_mail.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/tip_block.h"
#include "support/action_fixture.h"
#include "support/failing_files.h"
#include "support/season_builder.h"
#include "support/tip_season.h"
#include "text/report_text.h"

namespace {

// Builds the expected file bytes, with each line ended by CR LF.
std::string JoinedLines(const std::vector<std::string>& lines) {
  std::string bytes;
  for (const std::string& line : lines) bytes += line + "\r\n";
  return bytes;
}

struct MailFixture : ActionFixture {
  // The keys are scripted key presses. The failure tests pass one key for the "<Taste>" wait and
  // then check with ScriptDone that it was used.
  explicit MailFixture(std::initializer_list<std::string_view> keys = {}) : ActionFixture(keys) {
    season = TipSeason();
    config.VDBSE = Directory("DATABASE");
    config.VXP = Directory("XP");
    std::filesystem::create_directories(dir.path + "/DATABASE");
    std::filesystem::create_directories(dir.path + "/XP");
  }
  const PlayerNode& Anna() const { return season.players[1]; }
  // Matchday 3 counts for Anna. Because `matchday` is a local copy, Next and Previous cannot
  // change the caller's value.
  TipMailOutcome Mail(TipMailMode mode, int matchday = 3) {
    // The context is taken at each call, after any changes a test made to config or files.
    Context ctx = Ctx();
    return TipMail(ctx, Anna(), matchday, mode, Anna().id);
  }
  bool Exists(const std::string& name) const {
    return std::filesystem::exists(dir.path + "/" + name);
  }
  // Only used once a test points `files` at it, and then it fails only on `failingName`.
  FailingFiles failing;
};

TEST(TipMail, ShowPutsTheMatchdayIntoRow18InHighlightColours) {
  MailFixture m;
  Context ctx = m.Ctx();
  int matchday = 0;
  TipMail(ctx, m.Anna(), matchday, TipMailMode::Show, 7);
  // The range takes one cell on each side of the two digit cells, showing that nothing is drawn
  // beyond them. The console's own attribute must be back to normal afterwards.
  EXPECT_EQ(m.screen.Text(18, 68, 71), " ## ");
  EXPECT_EQ(m.screen.Attribute(69, 18), 0x70);
  EXPECT_EQ(m.screen.con.Attribute(), 0x07);
  matchday = 5;
  TipMail(ctx, m.Anna(), matchday, TipMailMode::Show, 7);
  EXPECT_EQ(m.screen.Text(18, 69, 70), "05");
  matchday = 12;
  // With id 0 the earlier "05" stays on screen, and Show leaves the matchday unchanged.
  TipMail(ctx, m.Anna(), matchday, TipMailMode::Show, 0);  // the real results show nothing
  EXPECT_EQ(m.screen.Text(18, 69, 70), "05");
  EXPECT_EQ(matchday, 12);
}

TEST(TipMail, NextAndPreviousWalkTheCountingMatchdays) {
  MailFixture m;
  // In these cases twelve counts on matchdays 1 to 12, sparse only on 3 and 7, and none on no
  // matchday.
  PlayerNode twelve = Participant(20);
  FillMatchdays(twelve, 1, 12, {1, 0});
  PlayerNode sparse = Participant(21);
  FillMatchdays(sparse, 3, 3, {1, 0});
  FillMatchdays(sparse, 7, 7, {1, 0});
  const PlayerNode none = Participant(22);
  // Each case takes one step from `from`. Going past either end gives 0. From 34, Next finds
  // nothing and Previous finds the last counting matchday.
  const struct {
    const PlayerNode* record;
    TipMailMode mode;
    int from;
    int to;
  } cases[] = {
      {&twelve, TipMailMode::Previous, 0, 12}, {&twelve, TipMailMode::Next, 12, 0},
      {&twelve, TipMailMode::Next, 0, 1},      {&twelve, TipMailMode::Previous, 1, 0},
      {&twelve, TipMailMode::Previous, 5, 4},  {&twelve, TipMailMode::Next, 34, 0},
      {&sparse, TipMailMode::Next, 3, 7},      {&sparse, TipMailMode::Next, 7, 0},
      {&sparse, TipMailMode::Previous, 7, 3},  {&sparse, TipMailMode::Previous, 34, 7},
      {&sparse, TipMailMode::Previous, 3, 0},  {&sparse, TipMailMode::Next, 0, 3},
      {&none, TipMailMode::Previous, 0, 0},    {&none, TipMailMode::Next, 0, 0},
  };
  // One context serves all cases; each step overwrites row 18, so the check reads the latest
  // value.
  Context ctx = m.Ctx();
  for (const auto& c : cases) {
    int matchday = c.from;
    EXPECT_EQ(TipMail(ctx, *c.record, matchday, c.mode, c.record->id), TipMailOutcome::Done);
    EXPECT_EQ(matchday, c.to) << c.record->id << " from " << c.from;
    // Then shown like Show.
    EXPECT_EQ(m.screen.Text(18, 69, 70), c.to == 0 ? "##" : ZeroPadded(c.to, 2));
  }
}

TEST(TipMail, TipFileHoldsTheBlock) {
  MailFixture m;
  m.config.VDBSE = m.Directory("database");  // found in another case, gets its backslash
  EXPECT_EQ(m.Mail(TipMailMode::TipFile), TipMailOutcome::Done);
  EXPECT_EQ(m.config.VDBSE, m.Directory("database\\"));
  // The file holds exactly the tip block lines joined with CR LF.
  EXPECT_EQ(m.dir.Read("DATABASE/007-ST03.TXT"),
            JoinedLines(TipBlockLines(m.config, m.season, m.Anna(), 3)));
  // With SINFO off, nothing is reported on row 12 and no key is awaited.
  EXPECT_EQ(m.screen.Row(12).find("Tip-Datei"), std::string::npos);
  EXPECT_EQ(m.screen.backend.ScreensAtKeys().size(), 0u);
}

TEST(TipMail, XpMessageInTheXpDirectory) {
  MailFixture m;
  EXPECT_EQ(m.Mail(TipMailMode::XpMessage), TipMailOutcome::Done);
  EXPECT_EQ(m.config.VXP, m.Directory("XP\\"));
  EXPECT_EQ(m.dir.Read("XP/007-ST03.MSG"),
            JoinedLines(XpMessageLines(m.config, m.season, m.Anna(), 3)));
  // The XP mode writes only the message, not the tip file.
  EXPECT_FALSE(m.Exists("DATABASE/007-ST03.TXT"));
}

TEST(TipMail, NothingWrittenForAMatchdayThatDoesNotCount) {
  // Matchday 0 means none, and the test takes 2 and 4 as matchdays that do not count for Anna.
  for (const int matchday : {0, 2, 4}) {
    MailFixture m;
    EXPECT_EQ(m.Mail(TipMailMode::TipFile, matchday), TipMailOutcome::NotDue);
    EXPECT_EQ(m.Mail(TipMailMode::XpMessage, matchday), TipMailOutcome::NotDue);
    EXPECT_TRUE(std::filesystem::is_empty(m.dir.path + "/DATABASE"));
    EXPECT_TRUE(std::filesystem::is_empty(m.dir.path + "/XP"));
  }
}

TEST(TipMail, InfoReportsEachFile) {
  MailFixture m;
  m.config.SINFO = true;
  m.Mail(TipMailMode::TipFile);
  m.Mail(TipMailMode::XpMessage);
  // These column ranges hold only for centred text. The spaces at the ends show that nothing else
  // touches the report.
  EXPECT_EQ(m.screen.Text(12, 11, 71),
            " Tip-Datei für Spieltag 03 von Spieler 007 wurde geschrieben ");
  EXPECT_EQ(m.screen.Text(14, 7, 74),
            " XP-Ausgabe-Datei für Spieltag 03 von Spieler 007 wurde geschrieben ");
  // Info reports wait for no key.
  EXPECT_EQ(m.screen.backend.ScreensAtKeys().size(), 0u);
}

TEST(TipMail, TipFileThatCannotBeWrittenAbandonsAfterAKey) {
  const struct {
    const char* what;
    void (*spoil)(MailFixture&);
  } cases[] = {
      {"directory in the way",
       [](MailFixture& m) {
         // A directory with the tip file's name blocks the file from being created.
         std::filesystem::create_directories(m.dir.path + "/DATABASE/007-ST03.TXT");
       }},
      {"directory setting names a file",
       [](MailFixture& m) {
         m.dir.Write("PLAIN", "x");
         // The directory setting now names a plain file, so no path beneath it can be created.
         m.config.VDBSE = m.Directory("PLAIN");
       }},
      {"write fails",
       [](MailFixture& m) {
         m.failing.failingName = "007-ST03.TXT";
         // The real directories stay usable; only writing this one name fails.
         m.files = &m.failing;
       }},
  };
  for (const auto& c : cases) {
    MailFixture m({"x"});
    c.spoil(m);
    EXPECT_EQ(m.Mail(TipMailMode::TipFile), TipMailOutcome::Abandoned) << c.what;
    EXPECT_TRUE(m.screen.backend.ScriptDone()) << c.what;
    // The screen reads back as UTF-8, so the CP437 path from the configuration is converted to
    // match.
    const std::string path = Cp437ToUtf8(m.config.VDBSE) + "007-ST03.TXT";
    EXPECT_NE(m.screen.Row(12).find("Kann Datei " + path + " nicht schreiben!"),
              std::string::npos)
        << c.what;
    EXPECT_NE(m.screen.Row(24).find("<Taste>"), std::string::npos) << c.what;
    // In the first case the path exists as a directory, so only a regular file there would count
    // as written.
    EXPECT_FALSE(m.Exists("DATABASE/007-ST03.TXT") &&
                 std::filesystem::is_regular_file(m.dir.path + "/DATABASE/007-ST03.TXT"))
        << c.what;
  }
}

TEST(TipMail, XpMessageThatCannotBeWrittenIsReportedAndSkipped) {
  for (const bool writeFails : {false, true}) {
    MailFixture m({"x"});
    if (writeFails) {
      m.failing.failingName = "007-ST03.MSG";
      m.files = &m.failing;
    } else {
      // A directory in the way stops the message from being created at all.
      std::filesystem::create_directories(m.dir.path + "/XP/007-ST03.MSG");
    }
    EXPECT_EQ(m.Mail(TipMailMode::XpMessage), TipMailOutcome::Skipped);
    EXPECT_TRUE(m.screen.backend.ScriptDone());
    // The screen recorded at the single key wait, with both message lines and the redrawn frame.
    const ScreenCells& shown = m.screen.backend.ScreensAtKeys().at(0);
    const std::string message = "Kann Datei " + m.config.VXP + "007-ST03.MSG nicht erstellen!";
    EXPECT_NE(RowText(shown, 12).find(message), std::string::npos) << message;
    EXPECT_NE(RowText(shown, 14).find("Automatische Ausgabe für XP nicht möglich!"),
              std::string::npos);
    // The title cell shows that the message was drawn on a freshly drawn empty frame.
    EXPECT_EQ(TextAt(shown, 2, 2, 13), "KORVANT 1.16");  // on the empty screen
    // With FailingFiles no file is left behind. With a directory in the way, that name does exist.
    EXPECT_EQ(writeFails, !m.Exists("XP/007-ST03.MSG"));
  }
}

TEST(TipMail, FilesOfASavedParticipant) {
  const struct {
    const char* vxp;
    bool xp;
  } cases[] = {{"", false}, {"X", false}, {"XP", true}};
  for (const auto& c : cases) {
    MailFixture m;
    const std::string xpDirectory = std::string(c.vxp).empty() ? "" : m.Directory(c.vxp);
    // Only a longer setting becomes a real directory path, so the short ones keep their length of
    // 0 or 1.
    m.config.VXP = std::string(c.vxp).size() > 1 ? xpDirectory : c.vxp;
    Context ctx = m.Ctx();
    EXPECT_EQ(WriteTipMailFiles(ctx, m.Anna(), 3), TipMailOutcome::Done) << c.vxp;
    EXPECT_TRUE(m.Exists("DATABASE/007-ST03.TXT")) << c.vxp;
    EXPECT_EQ(m.Exists("XP/007-ST03.MSG"), c.xp) << c.vxp;
  }
}

TEST(TipMail, NoXpMessageAfterAFailedTipFile) {
  MailFixture m({"x"});
  std::filesystem::create_directories(m.dir.path + "/DATABASE/007-ST03.TXT");
  Context ctx = m.Ctx();
  // The failed tip file stops the run before the XP message is tried.
  EXPECT_EQ(WriteTipMailFiles(ctx, m.Anna(), 3), TipMailOutcome::Abandoned);
  EXPECT_FALSE(m.Exists("XP/007-ST03.MSG"));

  // A fresh fixture, in which only the XP message fails: the tip file is still written and the
  // outcome is Skipped.
  MailFixture x({"x"});
  std::filesystem::create_directories(x.dir.path + "/XP/007-ST03.MSG");
  Context xctx = x.Ctx();
  EXPECT_EQ(WriteTipMailFiles(xctx, x.Anna(), 3), TipMailOutcome::Skipped);
  EXPECT_TRUE(x.Exists("DATABASE/007-ST03.TXT"));
}

}  // namespace
