// The tip mails of the main menu on the fixture season, from its files on disk: the
// season is loaded as at start-up, the multi-tip file names every participant, and the
// tip files of the chosen matchday appear in the database directory.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "app/season_loading.h"
#include "mail/write_tip_mails.h"
#include "platform/cp437.h"
#include "platform/posix_files.h"
#include "support/fixture_season.h"
#include "support/season_builder.h"
#include "support/test_console.h"

namespace {

// Builds a run of n spaces, so the expected match lines can pad each team name and keep the dash
// and score in fixed columns.
std::string Sp(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

// Copies the fixture season to a directory on disk and points the config at that copy; Run loads
// and writes the mails, and Written then lists what appeared in DATABASE.
struct FixtureMails {
  explicit FixtureMails(std::initializer_list<std::string_view> keys) : screen(keys) {
    config = ReadFixtureConfig();
    config.VDATA = dir.path + "\\SYSTEM";
    config.VDBSE = dir.path + "\\DATABASE";
    // These four directory values from the fixture config are prefixed with the copy's path, so
    // every file is read and written inside the copy.
    for (std::string* directory : {&config.VTIPS, &config.VTABS, &config.VHIGH, &config.VSTAG}) {
      *directory = dir.path + "\\" + *directory;
    }
    // Lists participants 1, 2, 3, 7 and 12, with CRLF line ends.
    dir.Write("SYSTEM/MULTITIP.CFG", "; alle\r\nTipper: 1, 2, 3, 7, 12\r\n");
  }
  void Run() {
    Context ctx{screen.con, config, season, RealFileSystem(), clock, dir.path + "/"};
    // Loading must come first, so that the season is filled before the mails are written from it.
    LoadSeason(ctx);
    WriteTipMails(ctx);
  }
  std::vector<std::string> Written() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path + "/DATABASE")) {
      names.push_back(entry.path().filename().string());
    }
    // The directory iterator's order is unspecified, so the names are sorted before they are
    // compared.
    std::sort(names.begin(), names.end());
    return names;
  }

  FixtureSeasonCopy dir;
  TestScreen screen;
  Config config;
  Season season;
  FixedClock clock{{1998, 9, 12, 6}};
};

TEST(TipMailRoad, LastPlayedMatchdayForEveryoneItCountsFor) {
  FixtureMails m({"F10", "x"});
  m.Run();
  // The first captured screen shows the preselected matchday "03" in columns 53–54 of row 10.
  EXPECT_EQ(TextAt(m.screen.backend.ScreensAtKeys().at(0), 10, 53, 54), "03");
  // Matchday 3 counts for participants 1, 2 and 3 only.
  EXPECT_EQ(m.Written(),
            (std::vector<std::string>{"001-ST03.TXT", "002-ST03.TXT", "003-ST03.TXT"}));
  // The expected file of participant 3. Matches 8 and 9 have no result and show "# : #".
  const std::vector<std::string> lines = {
      "DKR-TIP:START",
      "Liga     : ID(01)      1. Bundesliga",
      "Spieljahr: 1998.99",
      "Spieltag :  3",
      "Tipper   : ID(0003)    Käthe Müller",
      "",
      "( 1) VfL Bochum" + Sp(13) + "- SV Werder Bremen" + Sp(7) + "  3 : 1",
      "( 2) MSV Duisburg" + Sp(11) + "- TSV 1860 München" + Sp(7) + "  1 : 1",
      "( 3) Borussia Mönchengladba" + Sp(1) + "- Eintracht Frankfurt" + Sp(4) + "  0 : 2",
      "( 4) VfB Stuttgart" + Sp(10) + "- 1. FC Kaiserslautern" + Sp(3) + "  2 : 1",
      "( 5) VfL Wolfsburg" + Sp(10) + "- SC Freiburg" + Sp(12) + "  1 : 1",
      "( 6) FC Bayern München" + Sp(6) + "- FC Hansa Rostock" + Sp(7) + "  5 : 0",
      "( 7) Hertha BSC Berlin" + Sp(6) + "- FC Schalke 04" + Sp(10) + "  1 : 0",
      "( 8) Bayer 04 Leverkusen" + Sp(4) + "- Hamburger SV" + Sp(11) + "  # : #",
      "( 9) 1. FC Nürnberg" + Sp(9) + "- Borussia Dortmund" + Sp(6) + "  # : #",
  };
  std::string expected;
  // Each line is converted to CP437 and ended with CRLF, so the comparison is byte for byte
  // against the file.
  for (const std::string& line : lines) expected += Cp437(line) + "\r\n";
  EXPECT_EQ(m.dir.Read("DATABASE/003-ST03.TXT"), expected);
}

TEST(TipMailRoad, FirstMatchdayForAllFive) {
  FixtureMails m({"HOME", "RET", "x"});
  m.Run();
  EXPECT_EQ(m.Written(), (std::vector<std::string>{"001-ST01.TXT", "002-ST01.TXT", "003-ST01.TXT",
                                                   "007-ST01.TXT", "012-ST01.TXT"}));
  // The loaded season holds id 0 as well as the five participants from the multi-tip file.
  EXPECT_EQ(IdsInOrder(m.season.players), (std::vector<int>{0, 1, 2, 3, 7, 12}));
}

}  // namespace
