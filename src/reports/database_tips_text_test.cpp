/*
 * Checks DatabaseTipsText output two ways. Hand-listed cases cover the flags of typical tips.
 * RuleLine, which states the rules field by field, is then compared against every line for many
 * tips, results, IDs and fixtures, with and without SUNEN.
 */
#include "reports/database_tips_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/files.h"
#include "support/season_builder.h"
#include "support/tip_season.h"

namespace {

// The record's lines as DatabaseTipsText writes them.
std::vector<std::string> TipLines(const Config& config, const Season& season,
                                  const PlayerNode& record) {
  // The buffer is exactly kRecordRoom, so the fixed-size copies past the last line must fit within
  // it.
  std::string room(DatabaseTipsText::kRecordRoom, '\0');
  char* end = DatabaseTipsText(config, season).Write(room.data(), record);
  const std::string text(room.data(), end);
  // Also confirms that the returned end falls after a complete line.
  EXPECT_TRUE(text.ends_with("\r\n"));
  return SplitTextLines(text);
}

// SUNEN decides whether a draw's difference can be met. 2:2 against 2:2 gives "+;-;+" without it
// and "+;+;+" with it. A missing tip gives "-" flags whatever the setting.
TEST(DatabaseTipsText, TipAndTheFlagsOfWhatItMet) {
  const struct {
    const char* result;
    const char* tip;
    bool sunen;
    const char* end;
  } cases[] = {
      {"2:2", "2:2", false, "2;2;+;-;+"},   {"2:2", "2:2", true, "2;2;+;+;+"},
      {"2:1", "1:0", false, "1;0;+;+;-"},   {"3:2", "2:0", false, "2;0;+;-;-"},
      {"1:0", "0:1", false, "0;1;-;-;-"},   {"1:0", "2:0", false, "2;0;+;-;-"},
      {"2:2", "1:1", false, "1;1;+;-;-"},   {"2:2", "1:1", true, "1;1;+;+;-"},
      {"0:0", "0:0", false, "0;0;+;-;+"},   {"1:0", "1:0", false, "1;0;+;+;+"},
      {"0:1", "1:2", false, "1;2;+;+;-"},   {"0:3", "2:0", true, "2;0;-;-;-"},
      {"1:0", "-", false, "255;255;-;-;-"}, {"1:0", "-", true, "255;255;-;-;-"},
      {"-", "2:0", false, "2;0;;;"},        {"-", "-", false, "255;255;;;"},
  };
  for (const auto& c : cases) {
    Config config;
    config.SUNEN = c.sunen;
    // The flags must stay the same with no points for a tendency.
    config.STPKT = 0;  // the flags do not depend on the points
    Season season = TipSeason();
    season.players.resize(1);
    SetScores(season.players[0], 1, c.result);
    PlayerNode node = Participant(5);
    SetScores(node, 1, c.tip);
    // Game 1's line starts with the game, matchday 1, teams 1 and 2, and ID 5.
    EXPECT_EQ(TipLines(config, season, node).at(0), std::string("1;1;1;2;5;") + c.end)
        << c.result << " " << c.tip << " " << c.sunen;
  }
}

// The line as the rules say it, field by field.
std::string RuleLine(int game, Fixture fixture, int id, ScorePair tip, ScorePair result,
                     bool sunen) {
  std::string line;
  for (const int number : {game, MatchdayOfGame(game), int{fixture.home}, int{fixture.away}, id,
                           int{tip.home}, int{tip.away}}) {
    line += std::to_string(number) + ";";
  }
  if (!result.HasScore()) return line + ";;";
  // Gives -1, 0 or 1, so two tendencies agree when their signs are equal.
  const auto sign = [](int difference) { return (difference > 0) - (difference < 0); };
  const int tipped = tip.HasScore();
  const bool tendency = tipped && sign(tip.home - tip.away) == sign(result.home - result.away);
  const bool difference = tipped && tip.home - tip.away == result.home - result.away &&
                          (sunen || result.home != result.away);
  const bool exact = tipped && tip.home == result.home && tip.away == result.away;
  for (const bool met : {tendency, difference, exact}) line += met ? "+;" : "-;";
  // Drops the separator after the last flag.
  line.pop_back();
  return line;
}

// Every tip against every result of a small range, with and without SUNEN, for records
// with the smallest and largest IDs and fixtures with damaged team numbers: each line as
// the rules make it.
TEST(DatabaseTipsText, EveryLineFollowsTheRules) {
  // Besides the sixteen scores 0:0 to 3:3 added below, the list holds the empty pair and pairs
  // with large goal numbers, 22 scores in all.
  std::vector<ScorePair> scores = {{}, {0, 255}, {200, 255}, {255, 3}, {255, 0}, {12, 0}};
  for (std::uint8_t home = 0; home <= 3; ++home) {
    for (std::uint8_t away = 0; away <= 3; ++away) scores.push_back({home, away});
  }
  for (const bool sunen : {false, true}) {
    for (const ScorePair result : scores) {
      Config config;
      config.SUNEN = sunen;
      Season season = TipSeason();
      season.players.resize(1);
      for (int game = 1; game <= kGames; ++game) {
        // Every other game without result, so that both kinds follow each other.
        season.players[0].tips[game] = game % 2 == 0 ? result : ScorePair{};
      }
      // Team numbers 0, 200 and 255 vary the head's width, which Write must track through
      // headSize.
      season.fixtures[5] = {0, 200};
      season.fixtures[306] = {255, 17};
      for (const int id : {0, 7, 255}) {
        PlayerNode node = Participant(id);
        for (int game = 1; game <= kGames; ++game) {
          // The index shifts with the game and the ID, so each record's tips meet a wide mix of
          // result pairs.
          node.tips[game] = scores[static_cast<std::size_t>(game / 2 + id) % scores.size()];
        }
        const std::vector<std::string> lines = TipLines(config, season, node);
        ASSERT_EQ(lines.size(), static_cast<std::size_t>(kGames));
        for (int game = 1; game <= kGames; ++game) {
          const std::size_t g = static_cast<std::size_t>(game);
          ASSERT_EQ(lines[g - 1], RuleLine(game, season.fixtures[g], id, node.tips[g],
                                           season.players[0].tips[g], sunen))
              << "result " << int{result.home} << ":" << int{result.away} << " SUNEN " << sunen;
        }
      }
    }
  }
}

}  // namespace
