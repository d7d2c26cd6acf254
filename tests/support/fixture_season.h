#pragma once
// The fixture season of the tests: Bundesliga 1998/99 with the results of matchdays 1
// to 3 and five participants' tips for them. KORVANT.CFG lies at the top of the
// directory, the five season files in SYSTEM/ (the configured season directory).
//
// Participants in list order, after the results (ID 0, "MASTER TIPPER"):
//   ID  1  Jürgen Bäcker      9 / 9 / 9 tips on matchdays 1 / 2 / 3 (matchday 1 exact)
//   ID  2  Hans-Peter Groß    9 / 9 / 9
//   ID  3  Käthe Müller       9 / 9 / 7 (games 26 and 27 left open)
//   ID  7  Ulrich Weiß        9 / 4 / 0 (matchday 2 does not count with six needed)
//   ID 12  Anna Zimmermann    6 / 9 / 5 (matchday 1 just counts, matchday 3 does not)
// The settings are the defaults, with STPID 1 and the directories named relatively.

#include <filesystem>
#include <string>

#include "core/config.h"
#include "core/config_file.h"
#include "core/player_file.h"
#include "core/season.h"
#include "core/season_tables.h"
#include "platform/files.h"
#include "platform/posix_files.h"
#include "support/temp_dir.h"

inline const std::string kFixtureSeasonDirectory = KORVANT_SOURCE_DIR "/tests/fixtures/season";

// Copies the fixture season (KORVANT.CFG and SYSTEM/) into the directory.
inline void CopyFixtureSeason(const TempDir& dir) {
  std::filesystem::copy(kFixtureSeasonDirectory, dir.path,
                        std::filesystem::copy_options::recursive |
                            std::filesystem::copy_options::overwrite_existing);
}

// A temporary directory that starts as a copy of the fixture season.
struct FixtureSeasonCopy : TempDir {
  FixtureSeasonCopy() { CopyFixtureSeason(*this); }
};

inline std::string ReadFixtureFile(const std::string& name) {
  return RealFileSystem().ReadFile(kFixtureSeasonDirectory + "/" + name).value_or("");
}

inline Config ReadFixtureConfig() { return ParseConfiguration(ReadFixtureFile("KORVANT.CFG")); }

// The season as its files hold it, read with the program's own readers.
inline Season ReadFixtureSeason() {
  Season season;
  season.players = ParsePlayerFile(ReadFixtureFile("SYSTEM/KORVANT.DAT"));
  ParseTeamNames(ReadFixtureFile("SYSTEM/TEAMS.DAT"), season.teamNames);
  ParseFixturePlan(ReadFixtureFile("SYSTEM/TIPPLAN.DAT"), season.fixtures);
  ParseMatchdayDates(ReadFixtureFile("SYSTEM/DATUM.DAT"), season.matchdayDates);
  ParseGameDates(ReadFixtureFile("SYSTEM/DATUM2.DAT"), season.gameDates);
  return season;
}
