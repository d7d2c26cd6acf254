/*
 * Runs import and export of the participant list against real files in a temporary directory.
 * ListFiles points VDATA at a SYSTEM subdirectory ending in a backslash, builds two participants
 * with tips for participant 1, and clears scoresStale. The tests use the fixture's list names
 * TIPPER.ASC for reading and TIPPER.NEU for writing.
 */
#include "app/participant_lists.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/small_files.h"
#include "support/season_builder.h"
#include "support/temp_dir.h"
#include "support/test_context.h"
#include "support/text_lines.h"

namespace {

struct ListFiles {
  explicit ListFiles(std::initializer_list<std::string_view> keys) : t(keys) {
    std::filesystem::create_directories(dir.path + "/SYSTEM");
    // The backslash ends VDATA the way a configured directory ends, so VDATA + file name is the
    // DOS-style path that HostPath resolves inside the temporary directory.
    t.config.VDATA = dir.path + "/SYSTEM\\";
    t.season = SeasonWith(2);
    // Tips on participant 1 let the import show that updating a participant's names keeps its
    // tips.
    SetMatchday(t.season.players[1], 1, "2:1 0:0");
    t.season.scoresStale = false;
  }
  TempDir dir;
  TestContext t;
};

const std::string kList = Cp437Lines({"Bäcker;Jürgen;1;2:2449/413.1", "Neu;Nora;9;"});

TEST(ParticipantLists, ImportAsksFirst) {
  const struct {
    std::initializer_list<std::string_view> keys;
    bool imported;
  } cases[] = {
      {{"j"}, true},  {{"J"}, true},  {{"n"}, false}, {{"ESC"}, false},
      // Other keys, and key names longer than one character, are no answer.
      {{"F1", "RET", "x", "J"}, true},
  };
  for (const auto& c : cases) {
    ListFiles f(c.keys);
    f.dir.Write("SYSTEM/TIPPER.ASC", kList);
    // With ask the question comes first, and each case's keys answer it.
    ImportParticipantList(f.t.ctx, true);
    const std::string path = f.t.config.VDATA + "TIPPER.ASC";
    const auto& asked = f.t.screen.backend.ScreensAtKeys().at(0);
    EXPECT_NE(RowText(asked, 10).find("Soll die Datei " + path + " wirklich eingelesen werden?"),
              std::string::npos);
    EXPECT_EQ(TextAt(asked, 24, 67, 79), "<J> <N> <ESC>");
    EXPECT_TRUE(f.t.screen.backend.ScriptDone());
    // Stale whether or not the operator took the file, since the file was read.
    EXPECT_TRUE(f.t.season.scoresStale);
    if (c.imported) {
      EXPECT_EQ(IdsInOrder(f.t.season.players), (std::vector<int>{0, 1, 2, 9}));
      EXPECT_EQ(f.t.season.players[1].surname, Cp437("Bäcker"));
      EXPECT_EQ(f.t.season.players[1].tips[1], Score("2:1"));
    } else {
      EXPECT_EQ(IdsInOrder(f.t.season.players), (std::vector<int>{0, 1, 2}));
      EXPECT_EQ(f.t.season.players[1].surname, "Name1");
    }
  }
}

TEST(ParticipantLists, AMissingListIsReportedOnlyWhenAsking) {
  {
    ListFiles f({"x"});
    ImportParticipantList(f.t.ctx, true);
    const std::string message =
        "Die Datei " + f.t.config.VDATA + "TIPPER.ASC konnte nicht gefunden werden";
    EXPECT_NE(f.t.screen.Row(12).find(message), std::string::npos);
    EXPECT_EQ(f.t.screen.Text(24, 73, 79), "<Taste>");
    EXPECT_TRUE(f.t.screen.backend.ScriptDone());
    // The missing file returns before the scores are marked stale.
    EXPECT_FALSE(f.t.season.scoresStale);
  }
  ListFiles f({});
  // Without ask a missing list is skipped with no message and no key read.
  ImportParticipantList(f.t.ctx, false);
  EXPECT_EQ(IdsInOrder(f.t.season.players), (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(f.t.screen.Row(12).find("Datei"), std::string::npos);
}

TEST(ParticipantLists, AFileTooLargeToBeAListCountsAsMissing) {
  for (const bool ask : {true, false}) {
    ListFiles f({"x"});
    // kSmallFileLimit extra newlines push the file past the size limit, so ReadSmallFile yields
    // nothing, just as for a missing file.
    f.dir.Write("SYSTEM/TIPPER.ASC", kList + std::string(kSmallFileLimit, '\n'));
    ImportParticipantList(f.t.ctx, ask);
    const std::string message =
        "Die Datei " + f.t.config.VDATA + "TIPPER.ASC konnte nicht gefunden werden";
    EXPECT_EQ(f.t.screen.Row(12).find(message) != std::string::npos, ask);
    EXPECT_EQ(IdsInOrder(f.t.season.players), (std::vector<int>{0, 1, 2})) << ask;
    EXPECT_FALSE(f.t.season.scoresStale) << ask;
  }
}

TEST(ParticipantLists, ImportWithoutQuestion) {
  ListFiles f({});
  f.t.config.SLIST = "LISTE.TXT";
  f.dir.Write("SYSTEM/LISTE.TXT", kList);
  ImportParticipantList(f.t.ctx, false);
  EXPECT_EQ(IdsInOrder(f.t.season.players), (std::vector<int>{0, 1, 2, 9}));
  EXPECT_TRUE(f.t.season.scoresStale);
  // No snapshots means no key was read: without ask there is no question.
  EXPECT_TRUE(f.t.screen.backend.ScreensAtKeys().empty());
}

TEST(ParticipantLists, ExportWritesTheParticipants) {
  for (const bool keepUmlauts : {true, false}) {
    ListFiles f({"x"});
    f.t.config.SAUSG = keepUmlauts;
    f.t.season.players[2].surname = Cp437("Weiß");
    ExportParticipantList(f.t.ctx);
    // With SAUSG false the ß of "Weiß" comes out as "ss"; the results record is not written.
    EXPECT_EQ(f.dir.Read("SYSTEM/TIPPER.NEU"),
              Cp437Lines({"Name1;Vorname1;1;", keepUmlauts ? "Weiß;Vorname2;2;" : "Weiss;Vorname2;2;"}));
    EXPECT_NE(f.t.screen.Row(12).find("Datei erfolgreich geschrieben"), std::string::npos);
    EXPECT_EQ(f.t.screen.Text(24, 73, 79), "<Taste>");
    EXPECT_TRUE(f.t.screen.backend.ScriptDone());
  }
}

TEST(ParticipantLists, ExportThatCannotWriteSaysSo) {
  ListFiles f({"x"});
  // A directory in the place of TIPPER.NEU makes the write fail.
  std::filesystem::create_directories(f.dir.path + "/SYSTEM/TIPPER.NEU");
  ExportParticipantList(f.t.ctx);
  EXPECT_NE(f.t.screen.Row(12).find("Kann Datei nicht erstellen"), std::string::npos);
  EXPECT_EQ(f.t.screen.Text(24, 73, 79), "<Taste>");
  EXPECT_TRUE(f.t.screen.backend.ScriptDone());
}

TEST(ParticipantLists, AnExportedListImportedAgainChangesNothing) {
  // "x" answers the export's <Taste>, "j" confirms the import.
  ListFiles f({"x", "j"});
  // Reading the file just written turns the export into the import's input.
  f.t.config.SLIST = f.t.config.SNEU;
  f.t.season.players[2].comment = "2:240/1.5";
  f.t.season.players[2].surname = Cp437("Groß Weiß");
  // A matchday with a gap ("-"), a comment with colons and dots and a surname with a space and ß
  // all have to survive the round trip.
  SetMatchday(f.t.season.players[2], 2, "1:1 - 2:0");
  const PlayerList before = f.t.season.players;
  ExportParticipantList(f.t.ctx);
  ImportParticipantList(f.t.ctx, true);
  ASSERT_EQ(IdsInOrder(f.t.season.players), IdsInOrder(before));
  for (std::size_t i = 0; i < before.size(); ++i) {
    EXPECT_EQ(f.t.season.players[i].surname, before[i].surname);
    EXPECT_EQ(f.t.season.players[i].firstName, before[i].firstName);
    EXPECT_EQ(f.t.season.players[i].comment, before[i].comment);
    EXPECT_EQ(f.t.season.players[i].tips, before[i].tips);
  }
}

}  // namespace
