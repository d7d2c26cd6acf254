#include "console/run_listings.h"

#include <gtest/gtest.h>

#include <string>

#include "support/listing_files.h"
#include "support/temp_dir.h"
#include "support/test_console.h"

namespace {

struct Waiting {
  Waiting() { dir.Write("OUT/Old.txt", "old"); }
  std::string Find(const std::string& name) {
    const std::string path = files.HostPath(dir.path + "\\OUT\\" + name);
    return path.substr(path.rfind('/') + 1);
  }
  int Listed() { return files.listed[dir.path + "/OUT/"]; }

  TempDir dir;
  ListingFiles files;
  TestScreen screen{"x", "x", "x"};
  Config config;
  Season season;
  FixedClock clock{{1998, 9, 12, 6}};
  Context ctx{screen.con, config, season, files, clock, ""};
};

// What the operator changes while the program waits for a key is seen after the key.
TEST(RunListings, AKeyReadDropsTheListings) {
  Waiting run;
  {
    const RunListings listings(run.ctx);
    EXPECT_EQ(run.Find("LATE.TXT"), "LATE.TXT");
    EXPECT_EQ(run.Find("OLD.TXT"), "Old.txt");
    EXPECT_EQ(run.Listed(), 1);
    run.dir.Write("OUT/late.txt", "dropped in");
    run.screen.con.ReadKeyPress();
    EXPECT_EQ(run.Find("LATE.TXT"), "late.txt");
    EXPECT_EQ(run.Listed(), 2);
    {
      const RunListings inner(run.ctx);
    }
    // The inner run gave the key reads back to the outer one.
    run.dir.Write("OUT/later.txt", "");
    run.screen.con.ReadKeyPress();
    EXPECT_EQ(run.Find("LATER.TXT"), "later.txt");
  }
  // After the run a key read drops nothing any more.
  EXPECT_FALSE(run.screen.con.BeforeKeyRead({}));
}

}  // namespace
