#include "mail/tip_reader.h"

#include <gtest/gtest.h>

#include "core/tip_block.h"
#include "platform/cp437.h"
#include "support/season_builder.h"
#include "support/tip_season.h"
#include "text/text.h"

namespace {

using Lines = std::vector<std::string>;

// The tip season with nodes 0 (results), 7 (Anna Berg) and 12 (Jürgen Bäcker) at list
// positions 0, 1 and 2; the blocks are written from it as the tip mail writes them.
struct Reading {
  Reading() {
    for (PlayerNode& node : season.players) FillMatchdays(node, 1, kMatchdays, Score("5:5"));
  }
  PlayerNode& Node(std::size_t position) { return season.players[position]; }
  // The block of a mailed node for a matchday.
  Lines Block(std::size_t position, int matchday) const {
    return TipBlockLines(config, mailed, mailed.players[position], matchday);
  }
  std::string Read(const Lines& lines) {
    TipFileReader reader(config, season.players);
    for (const std::string& line : lines) reader.ReadLine(line);
    counts = reader.Counts();
    tipsStored = reader.TipsStored();
    return reader.Log();
  }
  std::vector<ScorePair> Matchday(std::size_t position, int matchday) const {
    return MatchdayTips(season.players[position], matchday);
  }
  std::vector<ScorePair> Mailed(std::size_t position, int matchday) const {
    return MatchdayTips(mailed.players[position], matchday);
  }

  Config config;
  // What the participants were mailed, and the season that reads their blocks back, in
  // which every tip starts as 5:5.
  Season mailed = TipSeason();
  Season season = TipSeason();
  TipReadCounts counts;
  bool tipsStored = false;
};

Lines Joined(std::initializer_list<Lines> parts) {
  Lines all;
  for (const Lines& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// The score line of game k (1..9) of a block, with the text from column 54 on replaced.
void SetEnding(Lines& block, int k, const std::string& ending) {
  std::string& line = block[static_cast<std::size_t>(5 + k)];
  line = line.substr(0, 53) + ending;
}

// A matchday as the reading season starts it.
const std::vector<ScorePair> kUntouched = NineScores("5:5 5:5 5:5 5:5 5:5 5:5 5:5 5:5 5:5");

TEST(TipReader, BlocksOfTheTipMailComeBackUnchanged) {
  Reading r;
  r.Node(2).comment = "2:2449/413.12";
  const std::string log = r.Read(Joined({r.Block(1, 3), r.Block(2, 3)}));
  EXPECT_EQ(r.Matchday(1, 3), r.Mailed(1, 3));
  EXPECT_EQ(r.Matchday(2, 3), r.Mailed(2, 3));
  // Game 2 went out without a tip and comes back without one.
  EXPECT_FALSE(r.season.players[1].tips[20].HasScore());
  EXPECT_EQ(log, "OK;0007;03;Anna Berg \r\n" + Cp437("OK;0012;03;Jürgen Bäcker 2:2449/413.12") + "\r\n");
  EXPECT_EQ(r.counts.lines, 30u);
  EXPECT_EQ(r.counts.blocks, 2);
  EXPECT_EQ(r.counts.taken, 2);
  EXPECT_EQ(r.counts.errors, 0);
  // Other matchdays and the real results stay as they were.
  EXPECT_EQ(r.Matchday(1, 2), kUntouched);
  EXPECT_EQ(r.Matchday(0, 3), kUntouched);
}

TEST(TipReader, FilledInBlockIsTakenOver) {
  Reading r;
  Lines block = r.Block(1, 4);
  const char* endings[] = {"  2 : 1", "3:3", " 10 : 2", "  0 : 0  (sicher!)", "  # : #",
                           " 1: 4",   "  1 : 1", "  0 : 3", "  2 : 2"};
  for (int k = 1; k <= 9; ++k) SetEnding(block, k, endings[k - 1]);
  EXPECT_EQ(r.Read(block), "OK;0007;04;Anna Berg \r\n");
  EXPECT_EQ(r.Matchday(1, 4), NineScores("2:1 3:3 10:2 0:0 - 1:4 1:1 0:3 2:2"));
  EXPECT_TRUE(r.tipsStored);
}

TEST(TipReader, ScoreLineEndings) {
  const struct {
    std::string ending;
    std::string score;
  } cases[] = {
      {"  2 : 1", "2:1"},          {"  # : #", "-"},           {" 17 : 1", "-"},
      {"  1 : 16", "-"},           {" 15 : 15", "15:15"},       {"  2 : ", "2:0"},
      {"    : 1", "-"},            {"  2 : 1 0", "2:10"},       {"  2 : 1 (Heimsieg)", "2:1"},
      {"12345 : 1", "-"},          {"  2 : 99999999999", "-"}, {"  0 : 0", "0:0"},
      {"  3 :1", "3:1"},
  };
  for (const auto& c : cases) {
    Reading r;
    Lines block = r.Block(1, 3);
    SetEnding(block, 3, c.ending);
    EXPECT_EQ(r.Read(block), "OK;0007;03;Anna Berg \r\n") << c.ending;
    EXPECT_EQ(r.season.players[1].tips[21], Score(c.score)) << c.ending;
  }
}

TEST(TipReader, BrokenScoreLineEndsTheBlockAndKeepsWhatCameBefore) {
  const std::string cases[] = {
      "( 0) Team 8 - Team 9  2 : 1",  // no game 0
      "( x) Team 8 - Team 9  2 : 1",  // no game number
      "( 5) Team 8 - Team 9  2 :",    // nothing behind the ":"
      "( 5) Team 8 - Team 9  2 1",    // no ":" at all
      "a:b ( 5) Team 8 - Team 9",     // the first ":" before column 5
      "Text ( ",                      // the line ends behind "( "
  };
  for (const std::string& broken : cases) {
    Reading r;
    Lines block = r.Block(1, 3);
    block[10] = broken;
    EXPECT_EQ(r.Read(block), "FEHLER;0007;03;\r\n") << broken;
    EXPECT_EQ(r.Matchday(1, 3), NineScores("2:1 - 0:0 1:0 5:5 5:5 5:5 5:5 5:5")) << broken;
    EXPECT_EQ(r.counts.errors, 1) << broken;
  }
}

TEST(TipReader, RealResultsFromTheBlockOfId0) {
  Reading r;
  SetMatchday(r.mailed.players[0], 3, "1:0 2:2 0:3 4:1 1:1 0:0 2:0 3:2 1:2");
  const Lines block = r.Block(0, 3);
  ASSERT_EQ(block[4].substr(0, 19), "Tipper   : ID(0000)");
  EXPECT_EQ(r.Read(block), "OK;0000;03;MASTER TIPPER \r\n");
  EXPECT_EQ(r.Matchday(0, 3), NineScores("1:0 2:2 0:3 4:1 1:1 0:0 2:0 3:2 1:2"));
  EXPECT_EQ(r.Matchday(1, 3), kUntouched);
}

TEST(TipReader, TwoBlocksForTheSameMatchdayTheLaterWins) {
  Reading r;
  const Lines first = r.Block(1, 3);
  Lines second = r.Block(1, 3);
  SetEnding(second, 1, "  0 : 0");
  SetEnding(second, 2, "  1 : 1");
  EXPECT_EQ(r.Read(Joined({first, second})),
            "OK;0007;03;Anna Berg \r\nOK;0007;03;Anna Berg \r\n");
  EXPECT_EQ(r.Matchday(1, 3), NineScores("0:0 1:1 0:0 1:0 10:2 1:1 3:3 0:4 2:2"));
}

TEST(TipReader, ParticipantIdsThatNameNoNode) {
  const struct {
    std::string id;
    std::string log;
  } cases[] = {
      {"0099", "FEHLER;0099;03;\r\n"},
      // Above 255: no node, not even the results that the ID's low byte would name.
      {"0256", "FEHLER;0000;03;\r\n"},
      {"9999", "FEHLER;0015;03;\r\n"},
      {"ABCD", "FEHLER;0255;03;\r\n"},
  };
  for (const auto& c : cases) {
    Reading r;
    Lines block = r.Block(1, 3);
    block[4] = "Tipper   : ID(" + c.id + ")    Anna Berg";
    EXPECT_EQ(r.Read(block), c.log) << c.id;
    EXPECT_FALSE(r.tipsStored) << c.id;
    for (std::size_t position = 0; position < 3; ++position) {
      EXPECT_EQ(r.Matchday(position, 3), kUntouched) << c.id;
    }
  }
}

TEST(TipReader, TenthScoreLineDoesNothing) {
  Reading r;
  Lines block = r.Block(1, 3);
  block.push_back(block[6].substr(0, 53) + "  9 : 9");
  EXPECT_EQ(r.Read(block), "OK;0007;03;Anna Berg \r\n");
  EXPECT_EQ(r.Matchday(1, 3), r.Mailed(1, 3));
  EXPECT_EQ(r.counts.lines, 16u);
}

TEST(TipReader, AnExtraLinePushesTheNinthScoreOutOfReach) {
  Reading r;
  Lines block = r.Block(1, 3);
  block.insert(block.begin() + 6, "");
  // The block stays open without a log line; the next block is read as usual.
  EXPECT_EQ(r.Read(Joined({block, r.Block(2, 3)})), Cp437("OK;0012;03;Jürgen Bäcker ") + "\r\n");
  EXPECT_EQ(r.Matchday(1, 3), NineScores("2:1 - 0:0 1:0 10:2 1:1 3:3 0:4 5:5"));
  EXPECT_EQ(r.counts.blocks, 2);
}

TEST(TipReader, RepeatedGameNumberHoldsTheLaterScore) {
  Reading r;
  Lines block = r.Block(1, 3);
  block[9] = block[8].substr(0, 53) + "  4 : 4";  // the line of game 4 names game 3 again
  EXPECT_EQ(r.Read(block), "OK;0007;03;Anna Berg \r\n");
  EXPECT_EQ(r.Matchday(1, 3), NineScores("2:1 - 4:4 5:5 10:2 1:1 3:3 0:4 2:2"));
}

TEST(TipReader, HeaderLinesThatBreakTheRules) {
  const std::string fehler = "FEHLER;0255;00;\r\n";
  const struct {
    std::size_t index;
    std::string line;
    std::string log;
    int blocks;
  } cases[] = {
      {1, "Liga     : ID(02)      1. Bundesliga", fehler, 1},
      // Each rule broken gives its own line: here the league line is missing, and the
      // season line then stands out of place.
      {1, "Liga: ID(01)", fehler + fehler, 2},
      {2, "Spieljahr: 1999.00", fehler, 1},
      {2, "Saison: 1998.99", fehler + fehler, 2},
      {3, "Spieltag : 35", "FEHLER;0255;35;\r\n", 1},
      {3, "Spieltag :  0", fehler, 1},
      {3, "Spieltag :", "FEHLER;0255;255;\r\n", 1},
      {3, "Matchday : 3", fehler + fehler, 2},
      {4, "Mitspieler: ID(0007)", "FEHLER;0255;03;\r\n", 1},
  };
  for (const auto& c : cases) {
    Reading r;
    Lines block = r.Block(1, 3);
    block[c.index] = c.line;
    const std::string log = r.Read(block);
    EXPECT_EQ(log, c.log) << c.line;
    // The rest of the block is not read into the tips.
    EXPECT_FALSE(r.tipsStored) << c.line;
    EXPECT_EQ(r.Matchday(1, 3), kUntouched) << c.line;
    EXPECT_EQ(r.counts.blocks, c.blocks) << c.line;
    EXPECT_EQ(r.counts.errors, CountChar(c.log, '\n')) << c.line;
  }
}

// Each FEHLER line is told with the line that wrote it and the rule that line broke,
// while the log keeps its lines as they are.
TEST(TipReader, FehlerLinesTellTheirLineAndRule) {
  using Failures = std::vector<std::pair<std::uint32_t, TipRule>>;
  const struct {
    std::size_t index;
    std::string line;
    Failures failures;
  } cases[] = {
      {1, "Liga     : ID(02)      1. Bundesliga", {{2, TipRule::LeagueNumber}}},
      {1, "Liga: ID(01)", {{2, TipRule::LeagueMissing}, {3, TipRule::SeasonOutOfPlace}}},
      {2, "Spieljahr: 1999.00", {{3, TipRule::SeasonYear}}},
      {2, "Saison: 1998.99", {{3, TipRule::SeasonMissing}, {4, TipRule::MatchdayOutOfPlace}}},
      {3, "Spieltag : 35", {{4, TipRule::MatchdayNumber}}},
      {3, "Matchday : 3", {{4, TipRule::MatchdayMissing}, {5, TipRule::ParticipantOutOfPlace}}},
      {4, "Mitspieler: ID(0007)", {{5, TipRule::ParticipantMissing}}},
      {4, "Tipper   : ID(0099)    Niemand", {{5, TipRule::ParticipantUnknown}}},
      {8, "( 0) Team 8 - Team 9  2 : 1", {{9, TipRule::GameNumber}}},
      {8, "( 3) Team 8 - Team 9  2 1", {{9, TipRule::ScoreColon}}},
      // A second league line in the block: out of place, and the season line that the
      // line behind it lacks.
      {7, "Liga     : ID(01)", {{8, TipRule::LeagueOutOfPlace}, {9, TipRule::SeasonMissing}}},
  };
  for (const auto& c : cases) {
    Reading r;
    Lines block = r.Block(1, 3);
    block[c.index] = c.line;
    Failures told;
    std::string toldLog;
    TipFileReader reader(r.config, r.season.players, [&](const TipFailure& failure) {
      told.emplace_back(failure.line, failure.rule);
      toldLog += failure.logLine + "\r\n";
      EXPECT_FALSE(TipRuleText(failure.rule).empty());
    });
    for (const std::string& line : block) reader.ReadLine(line);
    EXPECT_EQ(told, c.failures) << c.line;
    EXPECT_EQ(toldLog, reader.Log()) << c.line;
  }
}

TEST(TipReader, StartMarkerInAnyCaseAndAnywhere) {
  const std::string markers[] = {"> dkr-tip:start", "Re: Dkr-Tip:Start bitte", "korvant:start",
                                 ">>> KORVANT:START"};
  for (const std::string& marker : markers) {
    Reading r;
    Lines block = r.Block(1, 3);
    block[0] = marker;
    for (std::size_t i = 1; i < block.size(); ++i) block[i] = "> " + block[i];
    EXPECT_EQ(r.Read(block), "OK;0007;03;Anna Berg \r\n") << marker;
    EXPECT_EQ(r.Matchday(1, 3), r.Mailed(1, 3)) << marker;
  }
}

TEST(TipReader, OwnStartMarkerFromTheSettings) {
  Reading r;
  r.config.START = "Mein:Start";
  r.config.LIGA = "1";
  r.config.SJAHR = "2003.04";
  Lines block = r.Block(1, 3);
  ASSERT_EQ(block[0], "Mein:Start");
  block[0] = "> MEIN:START";
  EXPECT_EQ(r.Read(block), "OK;0007;03;Anna Berg \r\n");
}

TEST(TipReader, FehlerLinesNameTheBlockAsItStands) {
  Reading r;
  Lines wrongLeague = r.Block(2, 3);
  wrongLeague[1] = "Liga     : ID(02)      1. Bundesliga";
  Lines wrongSeason = r.Block(2, 3);
  wrongSeason[2] = "Spieljahr: 1997.98";
  Lines unknown = r.Block(2, 5);
  unknown[4] = "Tipper   : ID(0099)    Niemand";
  const std::string log = r.Read(Joined({wrongLeague, r.Block(1, 3), wrongSeason, unknown,
                                         {"Spieljahr: 1998.99"}, {"Tipper   : ID(0007)"}}));
  // Before the first participant line 255 and 0, after an OK block 0 and 0, and the
  // matchday goes back to 0 after each FEHLER line.
  EXPECT_EQ(log,
            "FEHLER;0255;00;\r\n"
            "OK;0007;03;Anna Berg \r\n"
            "FEHLER;0000;00;\r\n"
            "FEHLER;0099;05;\r\n"
            "FEHLER;0099;00;\r\n"
            "FEHLER;0099;00;\r\n");
  // Four markers and the season line out of place; the participant line behind that
  // already fails for the missing matchday line.
  EXPECT_EQ(r.counts.blocks, 5);
  EXPECT_EQ(r.counts.taken, 1);
  EXPECT_EQ(r.counts.errors, 5);
  EXPECT_EQ(r.Matchday(2, 3), kUntouched);
  EXPECT_EQ(r.Matchday(2, 5), kUntouched);
}

TEST(TipReader, HeaderLinesOutOfPlace) {
  const std::string fehler = "FEHLER;0255;00;\r\n";
  const struct {
    std::string line;
    std::string log;
    int blocks;
  } cases[] = {
      // A header line out of place counts as a block; the line behind it then lacks the
      // header line that should follow.
      {"Liga     : ID(01)", fehler + fehler, 1},
      {"Spieljahr: 1998.99", fehler + fehler, 1},
      {"Spieltag :  3", fehler + fehler, 1},
      {"Tipper   : ID(0007)    Anna Berg", fehler, 1},
      // A matchday text with more than 20 characters behind it is no header line.
      {"Spieltag : 3 ist am Samstag, bitte bis Freitag tippen", "", 0},
      {"Mail an alle Tipper wegen Spieltag 3", "", 0},
  };
  for (const auto& c : cases) {
    Reading r;
    EXPECT_EQ(r.Read({"Hallo,", c.line, "Gruss"}), c.log) << c.line;
    EXPECT_EQ(r.counts.blocks, c.blocks) << c.line;
    EXPECT_EQ(r.counts.lines, 3u);
  }
}

TEST(TipReader, CutOffBlocksKeepTheirTipsWithoutALogLine) {
  Reading r;
  const Lines anna = r.Block(1, 3);
  const Lines juergen = r.Block(2, 3);
  // Anna's block is cut off by the next start marker behind game 3, Jürgen's by the end
  // of the file behind game 6.
  const Lines annaCut(anna.begin(), anna.begin() + 9);
  const Lines juergenCut(juergen.begin(), juergen.begin() + 12);
  EXPECT_EQ(r.Read(Joined({annaCut, juergenCut})), "");
  EXPECT_TRUE(r.tipsStored);
  EXPECT_EQ(r.Matchday(1, 3), NineScores("2:1 - 0:0 5:5 5:5 5:5 5:5 5:5 5:5"));
  EXPECT_EQ(r.Matchday(2, 3), NineScores("2:1 - 0:0 1:0 10:2 1:1 5:5 5:5 5:5"));
  EXPECT_EQ(r.counts.blocks, 2);
  EXPECT_EQ(r.counts.taken, 0);
}

TEST(TipReader, BlockWithoutItsParticipantLineStoresNothing) {
  Reading r;
  const Lines anna = r.Block(1, 3);
  const Lines first(anna.begin(), anna.begin() + 8);
  // The next block lacks its participant line, and its matchday line is long enough
  // that nothing misses it: its scores belong to no one, not to Anna of the block before.
  Lines second = r.Block(2, 4);
  SetEnding(second, 1, "  3 : 3");
  second[3] += std::string(25, ' ');
  second.erase(second.begin() + 4);
  EXPECT_EQ(r.Read(Joined({first, second})), "");
  EXPECT_EQ(r.Matchday(1, 3), NineScores("2:1 - 5:5 5:5 5:5 5:5 5:5 5:5 5:5"));
  EXPECT_EQ(r.Matchday(1, 4), kUntouched);
  EXPECT_EQ(r.Matchday(2, 4), kUntouched);
}

TEST(TipReader, LinesAreCutAt255AndAnyBytesPass) {
  Reading r;
  Lines block = r.Block(1, 3);
  // A marker behind the 255th character is not seen; NUL and control bytes do no harm.
  Lines noise = {std::string(255, 'x') + "DKR-TIP:START", std::string("\0\x01\xFF\x1B[2J", 7),
                 std::string(1 << 20, '(')};
  block[6] = std::string("\0", 1) + block[6];
  EXPECT_EQ(r.Read(Joined({noise, block})), "OK;0007;03;Anna Berg \r\n");
  EXPECT_EQ(r.Matchday(1, 3), r.Mailed(1, 3));
  EXPECT_EQ(r.counts.blocks, 1);

  // A score line that reaches its ":" only behind the 255th character has none.
  Reading longLine;
  Lines padded = longLine.Block(1, 3);
  padded[8] = padded[8].substr(0, 53) + std::string(250, ' ') + "2 : 1";
  EXPECT_EQ(longLine.Read(padded), "FEHLER;0007;03;\r\n");
}

}  // namespace
