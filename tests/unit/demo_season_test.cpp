// The demo season that `make run` starts from must be a whole season: a configuration
// with relative directories, 18 teams, a double round robin, every date, a dozen
// participants, and a new season built from it without a fault.

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <utility>

#include "app/new_season.h"
#include "core/config_file.h"
#include "core/date_text.h"
#include "core/fixture_text.h"
#include "core/participant_list_text.h"
#include "core/player_file.h"
#include "platform/files.h"
#include "platform/posix_files.h"
#include "support/temp_dir.h"
#include "support/test_context.h"
#include "text/text.h"

namespace {

// KORVANT_SOURCE_DIR must expand to a string literal, since it is pasted beside this one; every
// test but the last reads the demo in the source tree without changing it.
const std::string kDemo = KORVANT_SOURCE_DIR "/examples/demo";

std::string DemoFile(const std::string& name) {
  // A missing or unreadable file gives an empty string, so a test fails on its own checks instead
  // of throwing.
  return RealFileSystem().ReadFile(kDemo + "/" + name).value_or("");
}

TEST(DemoSeason, TextFilesAreCp437WithCrLf) {
  for (const char* name : {"KORVANT.CFG", "SYSTEM/TEAMS.ASC", "SYSTEM/BLANKOPL.ASC",
                           "SYSTEM/DATUM.ASC", "SYSTEM/DATUM2.ASC", "SYSTEM/TIPPER.ASC",
                           "SYSTEM/TIPS.ASC"}) {
    const std::string text = DemoFile(name);
    ASSERT_FALSE(text.empty()) << name;
    EXPECT_TRUE(text.ends_with("\r\n")) << name;
    // Equal counts of CR and LF, with no CR left inside any split line, mean each LF comes with
    // its CR.
    for (const std::string& line : SplitTextLines(text)) {
      EXPECT_EQ(line.find('\r'), std::string::npos) << name;
      EXPECT_LE(line.size(), 78u) << name;
    }
    EXPECT_EQ(CountChar(text, '\n'), CountChar(text, '\r')) << name;
  }
}

TEST(DemoSeason, ConfigurationNamesRelativeDirectoriesAndAListedParticipant) {
  const std::string text = DemoFile("KORVANT.CFG");
  const Config config = ParseConfiguration(text);
  // VDATA is checked as the file states it, before any folder is put in front; the last test
  // relies on this name being relative.
  EXPECT_EQ(config.VDATA, "SYSTEM");
  for (const std::string* directory :
       {&config.VDATA, &config.VTABS, &config.VHIGH, &config.VTIPS, &config.VSTAG, &config.VDBSE,
        &config.VXP}) {
    EXPECT_FALSE(directory->empty());
    // A leading slash or backslash, or a drive colon, would make the path absolute, and prefixing
    // it with the temporary directory would then point elsewhere.
    EXPECT_FALSE(directory->starts_with('\\') || directory->starts_with('/') ||
                 directory->find(':') != std::string::npos)
        << *directory;
  }
  // The nine settings of the configuration screen stand in lower case.
  for (const char* key :
       {"stpid='", "stpkt='", "sdpkt='", "sepkt='", "sunen='", "supkt='", "sausg='", "sfile='",
        "vxp='"}) {
    // Searching for CR LF before the key makes the key start a line, not merely appear inside a
    // value; the search is case-sensitive, so an upper-case key fails.
    EXPECT_NE(text.find(std::string("\r\n") + key), std::string::npos) << key;
  }
  PlayerList players;
  ApplyParticipantLines(DemoFile("SYSTEM/TIPPER.ASC"), players);
  EXPECT_NE(config.STPID, 0);
  // STPID must be non-zero, so it cannot be the real results' ID 0, and TIPPER.ASC must list it.
  EXPECT_TRUE(IdInList(players, config.STPID));
}

TEST(DemoSeason, EighteenTeamsPlayADoubleRoundRobin) {
  TeamNameTable names{};
  ApplyTeamNameLines(DemoFile("SYSTEM/TEAMS.ASC"), names);
  std::set<std::string> distinct;
  bool twentyTwo = false;
  bool umlaut = false;
  for (int team = 1; team <= kTeams; ++team) {
    EXPECT_FALSE(names[team].empty()) << team;
    distinct.insert(names[team]);
    // One name must fill kTeamNameCapacity exactly, and any byte of 128 or more marks a non-ASCII
    // CP437 character such as an umlaut.
    twentyTwo = twentyTwo || names[team].size() == kTeamNameCapacity;
    for (const char ch : names[team]) umlaut = umlaut || static_cast<unsigned char>(ch) >= 128;
  }
  EXPECT_EQ(distinct.size(), static_cast<std::size_t>(kTeams));
  EXPECT_TRUE(twentyTwo);
  EXPECT_TRUE(umlaut);

  FixtureTable fixtures{};
  ApplyBlankPlanLines(DemoFile("SYSTEM/BLANKOPL.ASC"), fixtures);
  std::set<std::pair<int, int>> pairings;
  for (int matchday = 1; matchday <= kMatchdays; ++matchday) {
    std::set<int> playing;
    for (int game = FirstGameOf(matchday); game <= LastGameOf(matchday); ++game) {
      const Fixture fixture = fixtures[game];
      // A home team of 0 means the plan left the game unset.
      ASSERT_NE(fixture.home, 0) << game;
      ASSERT_NE(fixture.home, fixture.away) << game;
      playing.insert(fixture.home);
      playing.insert(fixture.away);
      // The set drops a repeated ordered pair, so any rematch with the same home side makes the
      // size check below fall short.
      pairings.insert({fixture.home, fixture.away});
    }
    // Nine games with 18 distinct teams means each team plays exactly once on the matchday.
    EXPECT_EQ(playing.size(), static_cast<std::size_t>(kTeams)) << matchday;
  }
  // Every team meets every other twice, once at home: all 306 ordered pairs.
  EXPECT_EQ(pairings.size(), static_cast<std::size_t>(kGames));
}

TEST(DemoSeason, EveryMatchdayAndGameHasADate) {
  MatchdayDateTable matchdays{};
  ApplyMatchdayDateLines(DemoFile("SYSTEM/DATUM.ASC"), matchdays);
  for (int matchday = 1; matchday <= kMatchdays; ++matchday) {
    // A day of 0 marks a matchday without a date.
    EXPECT_NE(matchdays[matchday].day, 0) << matchday;
    EXPECT_TRUE(matchdays[matchday].year == 2025 || matchdays[matchday].year == 2026);
  }
  GameDateTable games{};
  ApplyGameDateLines(DemoFile("SYSTEM/DATUM2.ASC"), games);
  for (int game = 1; game <= kGames; ++game) EXPECT_NE(games[game].day, 0) << game;
}

TEST(DemoSeason, ANewSeasonIsBuiltFromIt) {
  TempDir dir;
  // The copy lets the new season write its files into a throwaway directory instead of the source
  // tree.
  std::filesystem::copy(kDemo, dir.path, std::filesystem::copy_options::recursive);
  TestContext t({"RET"});
  t.config = ParseConfiguration(DemoFile("KORVANT.CFG"));
  // The context has an empty program directory, so VDATA is made absolute here to point into the
  // copy.
  t.config.VDATA = dir.path + "/" + t.config.VDATA;
  EXPECT_EQ(NewSeasonCheck(t.ctx, "new"), SeasonStart::GoOn);
  const PlayerList players = ParsePlayerFile(dir.Read("SYSTEM/KORVANT.DAT"));
  // 13 is the real results plus twelve participants.
  ASSERT_EQ(players.size(), 13u);
  EXPECT_EQ(players[0].surname, "TIPPER");
  for (const char* name : {"TEAMS.DAT", "TIPPLAN.DAT", "DATUM.DAT", "DATUM2.DAT", "TIPPLAN.ASC"}) {
    EXPECT_TRUE(std::filesystem::exists(dir.path + "/SYSTEM/" + name)) << name;
  }
}

}  // namespace
