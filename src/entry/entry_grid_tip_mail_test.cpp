#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "entry/entry_grid.h"
#include "support/entry_season.h"

namespace {

// Files in a folder of the run's directory, sorted.
std::vector<std::string> FilesIn(const EntryGridRun& g, const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(g.dir.path + "/" + folder)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

// Rows first..last of the screens at two key reads are the same.
void ExpectSameRows(const EntryGridRun& g, std::size_t key, std::size_t other, int first,
                    int last) {
  for (int row = first; row <= last; ++row) {
    EXPECT_EQ(g.Row(key, row), g.Row(other, row)) << "row " << row;
  }
}

TEST(EntryGridTipMail, LeftAndRightStepThroughTheCountingMatchdays) {
  // Anna's tips count on matchdays 1..12.
  EntryGridRun g({"RIGHT", "RIGHT", "LEFT", "LEFT", "LEFT", "RIGHT", "ESC"});
  g.Run(7);
  const char* const shown[] = {"##", "01", "02", "01", "##", "12", "##"};
  for (std::size_t key = 0; key < std::size(shown); ++key) {
    EXPECT_EQ(g.Text(key, 18, 69, 70), shown[key]) << key;
  }
  EXPECT_TRUE(FilesIn(g, "DATABASE").empty());  // ESC saves nothing
}

TEST(EntryGridTipMail, AltDigitsChooseTheMatchdayAndSave) {
  const struct {
    std::initializer_list<std::string_view> keys;
    std::vector<std::string> files;
    const char* titleAtEnd;
    // At the last key read: "##" after a reload, the choice while the grid stays.
    const char* chosenAtEnd;
  } cases[] = {
      {{"A1", "A2", "ESC"}, {"007-ST12.TXT"}, "0007) Anna Berg", "##"},
      {{"A5", "ESC"}, {"007-ST05.TXT"}, "0007) Anna Berg", "##"},  // no second key awaited
      {{"A0", "A9", "ESC"}, {"007-ST09.TXT"}, "0007) Anna Berg", "##"},
      {{"A3", "A5", "ESC"}, {}, "0007) Anna Berg", "##"},  // 35 is no matchday
      {{"A1", "A3", "ESC"}, {}, "0007) Anna Berg", "##"},  // 13 does not count
      {{"A1", "F10"}, {"007-ST01.TXT"}, "0007) Anna Berg", "##"},
      {{"A1", "ESC"}, {}, "0007) Anna Berg", "##"},
      {{"A2", "ARIGT", "ESC"}, {"007-ST02.TXT"}, "0012) Jürgen Bäcker", "##"},
      // A second key that is no Alt+digit is not acted on; the choice stays until F10.
      {{"A1", "F1", "F10"}, {"007-ST01.TXT"}, "0007) Anna Berg", "01"},
      {{"A1", "PGDN", "F10"}, {"007-ST01.TXT"}, "0007) Anna Berg", "01"},
      // RET as the second key is not acted on either: it neither saves nor leaves.
      {{"A1", "RET", "ESC"}, {}, "0007) Anna Berg", "01"},
      {{"A1", "RET", "F10"}, {"007-ST01.TXT"}, "0007) Anna Berg", "01"},
  };
  for (const auto& c : cases) {
    EntryGridRun g(c.keys);
    g.Run(7);
    const std::string label = std::string(*c.keys.begin()) + " " + std::string(c.keys.begin()[1]);
    EXPECT_TRUE(g.screen.backend.ScriptDone()) << label;
    EXPECT_EQ(FilesIn(g, "DATABASE"), c.files) << label;
    const std::size_t last = g.screen.backend.ScreensAtKeys().size() - 1;
    EXPECT_EQ(g.Text(last, 4, 41, 79), RowOf({{41, c.titleAtEnd}}).substr(39)) << label;
    EXPECT_EQ(g.Text(last, 5, 30, 52), "13. Spieltag 13.08.1998") << label;
    EXPECT_EQ(g.Text(last, 18, 69, 70), c.chosenAtEnd) << label;
  }
}

TEST(EntryGridTipMail, TipFileGoesIntoTheDatabaseFolder) {
  EntryGridRun g({"A1", "A2", "ESC"});
  g.Run(7);
  const std::string written = g.dir.Read("DATABASE/007-ST12.TXT");
  EXPECT_EQ(written.substr(0, 15), "DKR-TIP:START\r\n");
  EXPECT_NE(written.find("Spieltag : 12\r\n"), std::string::npos);
  EXPECT_EQ(g.config.VDBSE, g.Directory("DATABASE\\"));
}

TEST(EntryGridTipMail, SavingWithoutChosenMatchdayWritesNoMail) {
  EntryGridRun g({"F1", "1", "1", "ARIGT", "F10"});
  g.config.VXP = g.Directory("XP");
  std::filesystem::create_directories(g.dir.path + "/XP");
  g.Run(7);
  EXPECT_TRUE(FilesIn(g, "DATABASE").empty());
  EXPECT_TRUE(FilesIn(g, "XP").empty());
  EXPECT_EQ(g.Player(7).tips[109], Score("1:1"));
}

TEST(EntryGridTipMail, XpMessageOnlyWithAnXpFolderSetting) {
  for (const bool configured : {true, false}) {
    EntryGridRun g({"A5", "ESC"});
    std::filesystem::create_directories(g.dir.path + "/XP");
    g.config.VXP = configured ? g.Directory("XP") : "X";
    g.Run(7);
    EXPECT_EQ(FilesIn(g, "DATABASE"), std::vector<std::string>{"007-ST05.TXT"});
    EXPECT_EQ(FilesIn(g, "XP"),
              configured ? std::vector<std::string>{"007-ST05.MSG"} : std::vector<std::string>{});
  }
}

TEST(EntryGridTipMail, UnwritableTipFileIsReportedAndTheGridGoesOn) {
  // With SINFO the failure is the only report: one key answers it.
  for (const bool sinfo : {false, true}) {
    EntryGridRun g({"A5", "x", "F1", "1", "2", "F10"});
    g.config.SINFO = sinfo;
    std::filesystem::create_directories(g.dir.path + "/DATABASE/007-ST05.TXT");
    g.Run(7);
    const std::string message =
        "Kann Datei " + g.Directory("DATABASE\\") + "007-ST05.TXT nicht schreiben!";
    EXPECT_NE(g.Row(1, 12).find(message), std::string::npos) << g.Row(1, 12);
    EXPECT_EQ(g.Text(1, 24, 73, 79), "<Taste>");
    // The grid is back as it opened, and takes keys again.
    ExpectSameRows(g, 2, 0, 2, 24);
    EXPECT_TRUE(g.screen.backend.ScriptDone());
    EXPECT_EQ(g.Player(7).tips[109], Score("1:2"));
  }
}

TEST(EntryGridTipMail, UnwritableTipFileOnF10StillLeaves) {
  EntryGridRun g({"RIGHT", "F1", "3", "3", "F10", "x"});
  std::filesystem::create_directories(g.dir.path + "/DATABASE/007-ST01.TXT");
  g.Run(7);
  EXPECT_NE(g.Row(5, 12).find("nicht schreiben!"), std::string::npos);
  EXPECT_TRUE(g.screen.backend.ScriptDone());
  EXPECT_EQ(g.Player(7).tips[109], Score("3:3"));
}

TEST(EntryGridTipMail, UnwritableXpMessageIsReportedAndTheGridGoesOn) {
  EntryGridRun g({"A5", "x", "ESC"});
  g.config.VXP = g.Directory("XP");
  std::filesystem::create_directories(g.dir.path + "/XP/007-ST05.MSG");
  g.Run(7);
  EXPECT_EQ(g.Row(1, 14), RowOf({{20, "Automatische Ausgabe für XP nicht möglich!"}}));
  ExpectSameRows(g, 2, 0, 2, 24);
  EXPECT_EQ(FilesIn(g, "DATABASE"), std::vector<std::string>{"007-ST05.TXT"});
}

TEST(EntryGridTipMail, SinfoReportsTheWrittenFileAndWaits) {
  EntryGridRun g({"A5", "x", "ESC"});
  g.config.SINFO = true;
  g.Run(7);
  for (int row = 4; row <= 22; ++row) {
    if (row == 12) continue;
    EXPECT_EQ(g.Row(1, row), RowOf({})) << row;
  }
  EXPECT_EQ(g.Row(1, 12),
            RowOf({{12, "Tip-Datei für Spieltag 05 von Spieler 007 wurde geschrieben"}}));
  EXPECT_EQ(g.Text(1, 24, 73, 79), "<Taste>");
  ExpectSameRows(g, 2, 0, 2, 24);
}

TEST(EntryGridTipMail, SinfoWaitsOnlyWhenAMailWasDue) {
  // F10 after the report leaves without drawing the grid again; without a chosen
  // matchday nothing is reported and no key awaited.
  EntryGridRun due({"RIGHT", "F10", "x"});
  due.config.SINFO = true;
  due.Run(7);
  EXPECT_TRUE(due.screen.backend.ScriptDone());
  EXPECT_NE(due.screen.Row(12).find("wurde geschrieben"), std::string::npos);
  EXPECT_EQ(due.screen.Text(7, 2, 79), RowOf({}));

  EntryGridRun none({"F10"});
  none.config.SINFO = true;
  none.Run(7);
  EXPECT_TRUE(none.screen.backend.ScriptDone());
}

}  // namespace
