// A blank tip plan goes out, the participant fills in one matchday and sends the plan
// back: the import takes that matchday's tips and leaves the open ones open.

#include <gtest/gtest.h>

#include <filesystem>

#include "mail/blank_plans.h"
#include "mail/tip_import.h"
#include "platform/cp437.h"
#include "support/action_fixture.h"
#include "support/tip_season.h"

namespace {

TEST(BlankPlanRoad, AFilledInPlanBlockIsImported) {
  ActionFixture f({"x"});
  f.season = TipSeason();
  f.config.VDATA = f.Directory("SYSTEM") + "\\";
  std::filesystem::create_directories(f.dir.path + "/SYSTEM");
  f.season.players[1].tips = {};

  std::vector<std::string> plan =
      BlankPlanLines(f.config, f.season, f.season.players[1], PlanRange{'h', 1, 17});
  // Anna fills in matchday 3 (every game 2:1) and leaves the other matchdays open.
  bool inMatchdayThree = false;
  int filled = 0;
  for (std::string& line : plan) {
    if (line.starts_with(f.config.START)) inMatchdayThree = false;
    if (line.starts_with("Spieltag :  3")) inMatchdayThree = true;
    const auto open = line.find("# : #");
    if (inMatchdayThree && open != std::string::npos) {
      line.replace(open, 5, "2 : 1");
      ++filled;
    }
  }
  ASSERT_EQ(filled, kGamesPerMatchday);
  std::string bytes;
  for (const std::string& line : plan) AppendLine(bytes, "> " + line);
  f.dir.Write("SYSTEM/TIPS.ASC", bytes);

  Context ctx = f.Ctx();
  ImportTips(ctx);

  // The import replaces the list when it is done: look Anna up afterwards.
  const PlayerNode& anna = f.season.players[1];
  ASSERT_EQ(anna.id, 7);
  for (int game = 1; game <= LastGameOf(17); ++game) {
    const ScorePair expected = MatchdayOfGame(game) == 3 ? ScorePair{2, 1} : ScorePair{};
    EXPECT_EQ(anna.tips[game], expected) << "game " << game;
  }
  const std::string log = f.dir.Read("SYSTEM/LOGFILE.TXT");
  EXPECT_NE(log.find("OK;0007;03;"), std::string::npos) << log;
  EXPECT_EQ(log.find("FEHLER"), std::string::npos) << log;
}

}  // namespace
