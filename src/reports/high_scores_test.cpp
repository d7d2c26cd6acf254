/*
 * Writes the high-score files of a report season through WriteHighScores and compares them with
 * expected files built here from UTF-8 lines: title, order line, column heads, participant lines
 * and the tippers of the day. Framed and Unframed turn those lines into the bytes a file holds,
 * through Cp437, with or without the frame. HighScoreRun scores the season before each test.
 * Further tests cover transliteration, long names, shared IDs, which matchdays are written, and
 * the state the run leaves after a file fails.
 */
#include "reports/high_scores.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/cp437.h"
#include "scoring/scoring_engine.h"
#include "scoring/scoring_queries.h"
#include "support/action_fixture.h"
#include "support/failing_files.h"
#include "support/recording_files.h"
#include "support/report_season.h"

namespace {

using Lines = std::vector<std::string>;

// 70 places in all, the width of the high-score box: two sides around 68 blanks.
const std::string kEmpty = "║" + std::string(68, ' ') + "║";

std::string Repeat(const std::string& text, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += text;
  return out;
}

// The file as the box writes it with its frame: the borders around the lines, the
// bottom one without a line end.
std::string Framed(const Lines& lines) {
  // Every piece goes through Cp437, so the expected bytes are in the files' code page rather than
  // UTF-8.
  std::string text = Cp437("╔" + Repeat("═", 68) + "╗") + "\r\n";
  for (const std::string& line : lines) text += Cp437(line) + "\r\n";
  return text + Cp437("╚" + Repeat("═", 68) + "╝");
}

// The same lines without the frame: no borders, no empty line below the top border,
// blanks for the sides, and every line ended.
std::string Unframed(const Lines& lines) {
  std::string text;
  // Starts at 1 to drop the first line, which in every expected file here is the empty line below
  // the top border.
  for (std::size_t i = 1; i < lines.size(); ++i) {
    std::string line = lines[i];
    for (std::size_t at; (at = line.find("║")) != std::string::npos;) line.replace(at, 3, " ");
    text += Cp437(line) + "\r\n";
  }
  return text;
}

// Concatenates the parts in order, so each expected file is put together from shared pieces.
Lines Join(std::initializer_list<Lines> parts) {
  Lines all;
  for (const Lines& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// Shared by all five files of matchday 4; the league name and date come from the report season.
const Lines kMatchday4Title = {
    kEmpty,
    "║                 Ergebnistipspiel zur 1. Bundesliga                 ║",
    kEmpty,
    "║            Auswertung nach dem 4. Spieltag am 12.9.1998            ║",
    kEmpty,
};

// Shared by every file; the heads sit above the participant columns below them.
const Lines kColumnHeads = {
    "║                                                 Punkte             ║",
    "║    Platz    ID  Name                           akt  ges Tips  P/T  ║",
    kEmpty,
};

// Places, previous places, matchday points, totals, counted matchdays up to matchday 3
// (not 4) and averages after matchday 4.
const std::string kGross4 = "║   4.  (4.)   2  Hans-Peter Groß                  8   33   3   8.25 ║";
// The Tips column reads entry 3 because three matchdays count for the results at matchday 4; the
// averages do not divide by it, as 33 / 4 = 8.25 shows.
const std::string kKaethe4 = "║   3.  (3.)   3  Käthe Müller                    13   39   2  13.00 ║";
// Ulrich and Anna both stand at 58 and share place 1, so Käthe's place is 3, not 2.
const std::string kUlrich4 = "║   1.  (2.)   7  Ulrich Weiß                     13   58   1  58.00 ║";
const std::string kAnna4 = "║   1.  (1.)  12  Anna Bäcker                      0   58   2  29.00 ║";

const Lines kTipperHead = {
    kEmpty,
    "║         Tipper des Tages:                                          ║",
    kEmpty,
};

// One participant's block of the tippers of the day.
Lines Block(const std::string& idLine, const Lines& games, const Lines& points) {
  // Empty line, ID line, empty line, the game lines, empty line, the four points lines, empty
  // line, in the order AddTippersOfTheDay writes them.
  return Join({{kEmpty, idLine, kEmpty}, games, {kEmpty}, points, {kEmpty}});
}

// 10 + 3 + 0 = 13, the matchday points the two best participants share.
const Lines kKaethePoints = {
    "║                             Toto-Punkte: 10                        ║",
    "║                        Differenz-Punkte: 3                         ║",
    "║                         Ergebnis-Punkte: 0                         ║",
    "║                           Gesamt-Punkte: 13                        ║",
};
// 8 + 3 + 2 = 13 as well, so Ulrich is listed even though five of his tips are missing.
const Lines kUlrichPoints = {
    "║                             Toto-Punkte: 8                         ║",
    "║                        Differenz-Punkte: 3                         ║",
    "║                         Ergebnis-Punkte: 2                         ║",
    "║                           Gesamt-Punkte: 13                        ║",
};

// IDs 3 and 7 share the best points of matchday 4.
const Lines kMatchday4Best = Join({
    kTipperHead,
    Block("║                   ID(0003) Käthe Müller                            ║",
          {
              "║ ( 1) Borussia Mönchengladb.- Hamburger SV            1 : 2  (0:1)  ║",
              "║ ( 2) Bayern München       - 1. FC Köln               1 : 0  (2:1)  ║",
              "║ ( 3) VfB Stuttgart        - Werder Bremen            2 : 2  (1:1)  ║",
              "║ ( 4) Hertha BSC           - Schalke 04               1 : 0  (3:2)  ║",
              "║ ( 5) VfL Bochum           - Hansa Rostock            1 : 0  (0:0)  ║",
              "║ ( 6) 1. FC Nürnberg       - MSV Duisburg             0 : 0  (2:0)  ║",
              "║ ( 7) SC Fortuna Düsseldorf- SC Freiburg              0 : 2  (1:2)  ║",
              "║ ( 8) VfL Wolfsburg        - Bayer Leverkusen         1 : 2  (2:2)  ║",
              "║ ( 9) TSV 1860 München     - Borussia Dortmund        0 : 1  (#:#)  ║",
          },
          kKaethePoints),
    Block("║                   ID(0007) Ulrich Weiß                             ║",
          {
              "║ ( 1) Borussia Mönchengladb.- Hamburger SV            0 : 1  (0:1)  ║",
              "║ ( 2) Bayern München       - 1. FC Köln               2 : 1  (2:1)  ║",
              "║ ( 3) VfB Stuttgart        - Werder Bremen            0 : 0  (1:1)  ║",
              "║ ( 4) Hertha BSC           - Schalke 04               2 : 1  (3:2)  ║",
              "║ ( 5) VfL Bochum           - Hansa Rostock            # : #  (0:0)  ║",
              "║ ( 6) 1. FC Nürnberg       - MSV Duisburg             # : #  (2:0)  ║",
              "║ ( 7) SC Fortuna Düsseldorf- SC Freiburg              # : #  (1:2)  ║",
              "║ ( 8) VfL Wolfsburg        - Bayer Leverkusen         # : #  (2:2)  ║",
              "║ ( 9) TSV 1860 München     - Borussia Dortmund        # : #  (#:#)  ║",
          },
          kUlrichPoints),
});

// The report season scored as the output menu scores it when it opens.
struct HighScoreRun : ActionFixture {
  explicit HighScoreRun(std::initializer_list<std::string_view> keys = {}) : ActionFixture(keys) {
    season = ReportSeason();
    UseReportDirectories(config, dir.path);
    // Each run starts from the totals after the last counting matchday; WriteHighScores rescores
    // every matchday it writes.
    ScoreParticipants(season, config, 1, LastCountedMatchday(config, season.players.front()));
  }
  ReportOutcome Write(int matchday) {
    Context ctx = Ctx();
    return WriteHighScores(ctx, matchday);
  }
  // Reads from the HISCORE folder under the test's temporary directory.
  std::string File(const std::string& name) const { return dir.Read("HISCORE/" + name); }
  bool Exists(const std::string& name) const {
    return std::filesystem::exists(dir.path + "/HISCORE/" + name);
  }
};

// The five files share the title, the heads and the tippers section; only the order line and the
// order of the four participant lines differ.
TEST(HighScores, MatchdayInEveryOrder) {
  const struct {
    const char* file;
    std::string order;
    Lines participants;
  } cases[] = {
      {"TIP04I.ERG", "║                         Sortierung nach ID                         ║",
       {kGross4, kKaethe4, kUlrich4, kAnna4}},
      // BäCKER before GROß before MüLLER before WEIß.
      {"TIP04N.ERG", "║                        Sortierung nach Namen                       ║",
       {kAnna4, kGross4, kKaethe4, kUlrich4}},
      // Equal totals in ID order, sharing place 1.
      {"TIP04P.ERG", "║                       Sortierung nach Punkten                      ║",
       {kUlrich4, kAnna4, kKaethe4, kGross4}},
      // " 8.25" below "13.00": the blank sorts below every digit.
      {"TIP04D.ERG", "║                    Sortierung nach Durchschnitt                    ║",
       {kUlrich4, kAnna4, kKaethe4, kGross4}},
      {"TIP04L.ERG", "║                     Sortierung nach letztem Tip                    ║",
       {kKaethe4, kUlrich4, kGross4, kAnna4}},
  };
  // In the last order Käthe and Ulrich tie on 13 and keep ID order, followed by Groß with 8 and
  // Anna with 0.
  HighScoreRun run;
  EXPECT_EQ(run.Write(4), ReportOutcome::Written);
  for (const auto& c : cases) {
    EXPECT_EQ(run.File(c.file),
              Framed(Join({kMatchday4Title, {c.order}, kColumnHeads, c.participants,
                           kMatchday4Best})))
        << c.file;
  }
}

// SAUSG off transliterates umlauts and ß, and SRAHM off drops the frame, so the expected file
// comes from Unframed.
TEST(HighScores, TransliteratedAndWithoutFrame) {
  HighScoreRun run;
  run.config.SAUSG = false;
  run.config.SRAHM = false;
  run.Write(4);
  // The names of participants and teams transliterated; the sums stay.
  const Lines best = Join({
      kTipperHead,
      Block("║                   ID(0003) Kaethe Mueller                          ║",
            {
                "║ ( 1) Borussia Moenchengladb.- Hamburger SV           1 : 2  (0:1)  ║",
                "║ ( 2) Bayern Muenchen      - 1. FC Koeln              1 : 0  (2:1)  ║",
                "║ ( 3) VfB Stuttgart        - Werder Bremen            2 : 2  (1:1)  ║",
                "║ ( 4) Hertha BSC           - Schalke 04               1 : 0  (3:2)  ║",
                "║ ( 5) VfL Bochum           - Hansa Rostock            1 : 0  (0:0)  ║",
                "║ ( 6) 1. FC Nuernberg      - MSV Duisburg             0 : 0  (2:0)  ║",
                "║ ( 7) SC Fortuna Duesseldorf- SC Freiburg             0 : 2  (1:2)  ║",
                "║ ( 8) VfL Wolfsburg        - Bayer Leverkusen         1 : 2  (2:2)  ║",
                "║ ( 9) TSV 1860 Muenchen    - Borussia Dortmund        0 : 1  (#:#)  ║",
            },
            kKaethePoints),
      Block("║                   ID(0007) Ulrich Weiss                            ║",
            {
                "║ ( 1) Borussia Moenchengladb.- Hamburger SV           0 : 1  (0:1)  ║",
                "║ ( 2) Bayern Muenchen      - 1. FC Koeln              2 : 1  (2:1)  ║",
                "║ ( 3) VfB Stuttgart        - Werder Bremen            0 : 0  (1:1)  ║",
                "║ ( 4) Hertha BSC           - Schalke 04               2 : 1  (3:2)  ║",
                "║ ( 5) VfL Bochum           - Hansa Rostock            # : #  (0:0)  ║",
                "║ ( 6) 1. FC Nuernberg      - MSV Duisburg             # : #  (2:0)  ║",
                "║ ( 7) SC Fortuna Duesseldorf- SC Freiburg             # : #  (1:2)  ║",
                "║ ( 8) VfL Wolfsburg        - Bayer Leverkusen         # : #  (2:2)  ║",
                "║ ( 9) TSV 1860 Muenchen    - Borussia Dortmund        # : #  (#:#)  ║",
            },
            kUlrichPoints),
  });
  // Transliteration lengthens names, e.g. Weiß to Weiss and Bäcker to Baecker, yet the padding to
  // column 49 keeps the point columns in place.
  EXPECT_EQ(run.File("TIP04P.ERG"),
            Unframed(Join(
                {kMatchday4Title,
                 {"║                       Sortierung nach Punkten                      ║"},
                 kColumnHeads,
                 {"║   1.  (2.)   7  Ulrich Weiss                    13   58   1  58.00 ║",
                  "║   1.  (1.)  12  Anna Baecker                     0   58   2  29.00 ║",
                  "║   3.  (3.)   3  Kaethe Mueller                  13   39   2  13.00 ║",
                  "║   4.  (4.)   2  Hans-Peter Gross                 8   33   3   8.25 ║"},
                 best})));
}

TEST(HighScores, LongNamesPushTheColumnsAndDamagedTeamsStayEmpty) {
  HighScoreRun run;
  run.config.SAUSG = false;
  PlayerNode& kaethe = run.season.players[4];
  kaethe.firstName = Cp437("Jürgen-Günther");
  kaethe.surname = Cp437("Müller-Lüdenöß");
  // Game 1 of matchday 4 with a home team number outside the league.
  run.season.fixtures[FirstGameOf(4)].home = 0;
  run.Write(4);
  const std::string written = run.File("TIP04I.ERG");
  // Transliterated, the name outgrows its 31 places; the line loses its end at 70.
  const Lines expected = {
      "║   3.  (3.)   3  Juergen-Guenther Mueller-Luedenoess 13   39   2  13.",
      "║                   ID(0003) Juergen-Guenther Mueller-Luedenoess     ║",
      "║ ( 1)                      - Hamburger SV             1 : 2  (0:1)  ║",
  };
  // 17 places before the name plus its 35 letters end at 52, past column 49, so the content
  // reaches 71 places, 73 with sides, and the file cuts it to 70.
  for (const std::string& line : expected) {
    // Each expected line must appear whole with its CR LF, so a line cut at another place would
    // not match.
    EXPECT_NE(written.find(Cp437(line) + "\r\n"), std::string::npos) << line;
  }
}

// A damaged participant file may give two participants one ID. They keep the order the
// last ranking left them in: by the previous total, then by the total.
TEST(HighScores, ParticipantsSharingAnIdFollowTheirRanking) {
  HighScoreRun run;
  run.season.players[3].id = 7;  // Anna takes Ulrich's ID
  // Writing all matchdays ranks the participants afresh for each one, so the pair can swap between
  // files.
  run.Write(0);
  const struct {
    const char* file;
    bool annaFirst;
  } cases[] = {{"TIP01I.ERG", false}, {"TIP02I.ERG", false}, {"TIP04I.ERG", true}};
  for (const auto& c : cases) {
    const std::string written = run.File(c.file);
    const std::size_t anna = written.find(Cp437("Anna Bäcker"));
    const std::size_t ulrich = written.find(Cp437("Ulrich Weiß"));
    ASSERT_NE(anna, std::string::npos) << c.file;
    ASSERT_NE(ulrich, std::string::npos) << c.file;
    EXPECT_EQ(anna < ulrich, c.annaFirst) << c.file;
  }
}

// Matchday 3 does not count and 4 is the last one that does, so writing all covers 1, 2 and 4,
// with five files each in the order I, N, P, D, L.
TEST(HighScores, AllMatchdaysWritesFiveFilesForEachCountingOne) {
  HighScoreRun run;
  RecordingFiles files;
  run.files = &files;
  EXPECT_EQ(run.Write(0), ReportOutcome::Written);
  std::vector<std::string> expected;
  for (const char* matchday : {"01", "02", "04"}) {
    for (const char letter : {'I', 'N', 'P', 'D', 'L'}) {
      expected.push_back(std::string("TIP") + matchday + letter + ".ERG");
    }
  }
  EXPECT_EQ(files.created, expected);
  // The state the run leaves: totals of the last matchday written, to be scored again,
  // the participants in ID order, the status rows cleared.
  EXPECT_TRUE(run.season.scoresStale);
  // ID 0 first is the results node; index 3 in this order is ID 7, Ulrich, whose total after
  // matchday 4 is 58.
  EXPECT_EQ(IdsInOrder(run.season.players), (std::vector<int>{0, 2, 3, 7, 12}));
  EXPECT_EQ(run.season.players[3].totalPoints, 58);
  // Row 12 and the order-name row 14 are blank from column 2 to 79 once the run ends.
  EXPECT_EQ(run.screen.Text(12, 2, 79), std::string(78, ' '));
  EXPECT_EQ(run.screen.Text(14, 2, 79), std::string(78, ' '));
}

TEST(HighScores, EachMatchdayAsOfItself) {
  // Matchday 2, written alone and as part of all: places, previous places, points and
  // averages as they stood after matchday 2.
  const Lines participants = {
      "║   1.  (3.)  12  Anna Bäcker                     36   50   2  25.00 ║",
      "║   2.  (1.)   7  Ulrich Weiß                      9   45   1  45.00 ║",
      "║   3.  (2.)   3  Käthe Müller                     8   26   2  13.00 ║",
      "║   4.  (4.)   2  Hans-Peter Groß                 13   21   2  10.50 ║",
  };
  // The P/T column here is the total over the Tips column: 50 / 2 = 25.00, 45 / 1 = 45.00, 21 / 2
  // = 10.50, 26 / 2 = 13.00.
  HighScoreRun alone;
  alone.Write(2);
  HighScoreRun all;
  // Written alone, matchday 2 is scored over matchdays 1 to 2; within all, it is scored on its own
  // after matchday 1, and both must give the same bytes.
  all.Write(0);
  const std::string written = alone.File("TIP02P.ERG");
  EXPECT_EQ(written, all.File("TIP02P.ERG"));
  const std::size_t first = written.find(Cp437(participants.front()));
  ASSERT_NE(first, std::string::npos);
  // Each line is 70 places plus CR LF, so the four lines take 4 * 72 bytes from the first one on.
  EXPECT_EQ(written.substr(first, 4 * 72), ReportLines({participants[0], participants[1],
                                                        participants[2], participants[3]}));
  // The date is written as day.month.year without leading zeros.
  EXPECT_NE(written.find("Auswertung nach dem 2. Spieltag am 22.8.1998"), std::string::npos);
  // Written alone, only matchday 2's files exist.
  EXPECT_FALSE(alone.Exists("TIP01P.ERG"));
  EXPECT_FALSE(alone.Exists("TIP04P.ERG"));
}

TEST(HighScores, MatchdayThatDoesNotCountWritesNothing) {
  // Neither matchday counts for the real results, so no file is created, yet the run still reports
  // Written and leaves the scores stale.
  for (const int matchday : {3, 5}) {
    HighScoreRun run;
    RecordingFiles files;
    run.files = &files;
    EXPECT_EQ(run.Write(matchday), ReportOutcome::Written);
    EXPECT_TRUE(files.created.empty()) << matchday;
    EXPECT_TRUE(run.season.scoresStale);
  }
}

// Nobody scores on matchday 1, so best stays 0 and every participant gets a block.
TEST(HighScores, EveryoneIsTipperOfTheDayWhenNobodyScored) {
  ActionFixture fixture;
  fixture.season = SeasonWith(3);
  UseReportDirectories(fixture.config, fixture.dir.path);
  FillMatchdays(fixture.season.players[0], 1, 1, {1, 0});
  for (int i = 1; i <= 3; ++i) FillMatchdays(fixture.season.players[i], 1, 1, {0, 1});
  Context ctx = fixture.Ctx();
  WriteHighScores(ctx, 1);
  const std::string written = fixture.dir.Read("HISCORE/TIP01L.ERG");
  std::size_t at = 0;
  for (const char* name : {"ID(0001) Vorname1 Name1", "ID(0002) Vorname2 Name2",
                           "ID(0003) Vorname3 Name3"}) {
    // Searching on from the last match checks that the three blocks appear in ID order, even in
    // the file sorted by the matchday's points.
    at = written.find(name, at);
    ASSERT_NE(at, std::string::npos) << name;
  }
  EXPECT_NE(written.find("Gesamt-Punkte: 0"), std::string::npos);
}

TEST(HighScores, FileThatCannotBeCreatedAbandonsTheRun) {
  HighScoreRun run({"x"});
  // A directory with the name of matchday 4's fourth file makes its creation fail after matchdays
  // 1 and 2 and the first three files of matchday 4 are written.
  std::filesystem::create_directories(run.dir.path + "/HISCORE/TIP04D.ERG");
  EXPECT_EQ(run.Write(0), ReportOutcome::Abandoned);
  EXPECT_TRUE(run.screen.backend.ScriptDone());
  // The screen as it stood when the key was read: the error message, the status line and the order
  // name.
  const ScreenCells& atKey = run.screen.backend.ScreensAtKeys().at(0);
  EXPECT_EQ(TextAt(atKey, 10, 19, 62), "Fehler beim Erstellen einer Statistik-Datei!");
  EXPECT_EQ(TextAt(atKey, 12, 14, 68), "Schreibe Highscores des 4. Spieltags, Sortierung nach: ");
  // Row 14 still shows Punkten because the order name is shown only after a file is created, so
  // the failed average file never replaces it.
  EXPECT_EQ(TextAt(atKey, 14, 38, 44), "Punkten");
  EXPECT_EQ(TextAt(atKey, 24, 73, 79), "<Taste>");
  // Punkten came before the failing average file, so its file exists; the last-tip file was never
  // started.
  EXPECT_TRUE(run.Exists("TIP04P.ERG"));
  EXPECT_FALSE(run.Exists("TIP04L.ERG"));
  // The abandon still ends the run with stale scores and the participants back in ID order.
  EXPECT_TRUE(run.season.scoresStale);
  EXPECT_EQ(IdsInOrder(run.season.players), (std::vector<int>{0, 2, 3, 7, 12}));
}

// The write to the second file of matchday 2 fails; that file is removed and no later file is
// started.
TEST(HighScores, FailedWriteAbandonsTheRunAndRemovesTheFile) {
  HighScoreRun run({"x"});
  FailingFiles files;
  files.failingName = "TIP02N.ERG";
  run.files = &files;
  EXPECT_EQ(run.Write(0), ReportOutcome::Abandoned);
  ASSERT_TRUE(run.screen.backend.ScriptDone());
  // Row 12 of the screen at the key shows the write error text.
  EXPECT_NE(TextAt(run.screen.backend.ScreensAtKeys().at(0), 12, 1, 80).find("E/A-Fehler: "),
            std::string::npos);
  EXPECT_TRUE(run.Exists("TIP02I.ERG"));
  EXPECT_FALSE(run.Exists("TIP02N.ERG"));
  EXPECT_FALSE(run.Exists("TIP02P.ERG"));
  EXPECT_EQ(IdsInOrder(run.season.players), (std::vector<int>{0, 2, 3, 7, 12}));
}

}  // namespace
