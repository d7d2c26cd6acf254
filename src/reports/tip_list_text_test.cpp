#include "reports/tip_list_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/tip_block.h"
#include "platform/files.h"
#include "support/tip_season.h"

namespace {

std::string Sp(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

// The block as the tip lists write it, line by line.
std::vector<std::string> ListBlock(const Config& config, const Season& season,
                                   std::size_t position, int matchday) {
  std::string room(TipListText::kBlockRoom, '\0');
  char* end = TipListText(config, season).Block(room.data(), position, matchday);
  const std::string text(room.data(), end);
  EXPECT_TRUE(text.ends_with("\r\n"));
  return SplitTextLines(text);
}

// Where the teams leave room, the tip stands where the mail puts it: every block of
// every record and matchday is the mail's.
TEST(TipListText, BlocksAreTheMailsWhereTheTeamsFit) {
  Season season = TipSeason();
  SetMatchday(season.players[0], 3, "2:1 1:1 0:0 1:0 3:2 1:1 2:2 0:1 2:0");
  SetMatchday(season.players[2], 20, "1:0 - 100:1 10:10 2:2 - 0:0 255:7 9:9");
  for (std::size_t position = 0; position < season.players.size(); ++position) {
    for (int matchday = 1; matchday <= kMatchdays; ++matchday) {
      ASSERT_EQ(ListBlock(Config{}, season, position, matchday),
                TipBlockLines(Config{}, season, season.players[position], matchday))
          << position << " " << matchday;
    }
  }
}

// Transliterated, only the away team of game 4 outgrows its place: the mail keeps the
// tip's three places behind it, the list puts the tip right behind it.
TEST(TipListText, BehindAnOverlongTeamTheTipFollowsDirectly) {
  const Season season = TipSeason();
  Config config;
  config.SAUSG = false;
  const std::vector<std::string> list = ListBlock(config, season, 2, 3);
  std::vector<std::string> mail = TipBlockLines(config, season, season.players[2], 3);
  EXPECT_EQ(mail[9], "( 4) VfB Stuttgart" + Sp(10) + "- Fortuna Duesseldorf Sued  1 : 0");
  mail[9] = "( 4) VfB Stuttgart" + Sp(10) + "- Fortuna Duesseldorf Sued 1 : 0";
  EXPECT_EQ(list, mail);
  EXPECT_EQ(list[9][57], ':');
}

}  // namespace
