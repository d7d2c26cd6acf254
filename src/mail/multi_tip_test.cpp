/*
 * Writes multi-tip files into a temporary season directory and checks which IDs ReadMultiTipIds
 * returns, with and without the file.
 */
#include "mail/multi_tip.h"

#include <gtest/gtest.h>

#include "platform/posix_files.h"
#include "platform/small_files.h"
#include "support/temp_dir.h"

namespace {

struct MultiTip {
  // VDATA ends in a separator because ReadMultiTipIds appends SMULT to it directly.
  MultiTip() { config.VDATA = dir.path + "\\SYSTEM\\"; }
  std::set<int> Read(const std::string& bytes) {
    // The cases rely on the default SMULT naming MULTITIP.CFG.
    dir.Write("SYSTEM/MULTITIP.CFG", bytes);
    return ReadMultiTipIds(RealFileSystem(), config);
  }
  TempDir dir;
  Config config;
};

// A tipper line needs its colon and must start the line. The first one wins even when it holds no
// ID, and the expectation for the line with a control byte leaves the digit after that byte
// unread.
TEST(MultiTip, IdsOfTheTipperLineOrElseTheLastLine) {
  const struct {
    const char* bytes;
    std::set<int> ids;
  } cases[] = {
      {"; Tipmail\r\nTIPPER: 3, 17, 42\r\n", {3, 17, 42}},
      {"TIPPER: 3 17 300 0 42\r\n", {3, 17, 42}},
      {"1 2\r\ntipper:5,6\r\n7\r\n", {5, 6}},
      {"Tipper:255,256,007,0300\r\n", {7, 255}},
      {"; no tipper line\r\n8,9\r\n10;11\r\n", {10, 11}},
      {"8,9\r\nTIPPER 12\r\n", {12}},
      {" TIPPER:1\r\n2", {2}},
      {"TIPPER:\r\nTIPPER: 4\r\n", {}},
      {"TIPPER:99999999999999999999,3", {3}},
      {"TIPPER: 4\x1A" "5\r\n", {4}},
      {"", {}},
      {"\r\n", {}},
  };
  for (const auto& c : cases) {
    // A fresh fixture per case gives each case its own directory and file.
    MultiTip m;
    EXPECT_EQ(m.Read(c.bytes), c.ids) << c.bytes;
  }
}

TEST(MultiTip, WithoutTheFileTheDefaultParticipant) {
  MultiTip m;
  m.config.STPID = 7;
  EXPECT_EQ(ReadMultiTipIds(RealFileSystem(), m.config), std::set<int>{7});
  m.config.STPID = 0;
  EXPECT_EQ(ReadMultiTipIds(RealFileSystem(), m.config), std::set<int>{});
  // The file named by SMULT, found in any case.
  m.config.SMULT = "LISTE.CFG";
  m.dir.Write("SYSTEM/liste.cfg", "TIPPER: 9");
  EXPECT_EQ(ReadMultiTipIds(RealFileSystem(), m.config), std::set<int>{9});
  // A file too large to be such a list counts as missing.
  m.config.STPID = 7;
  // One line plus kSmallFileLimit blanks passes the limit, so the file counts as missing and STPID
  // comes back.
  m.dir.Write("SYSTEM/liste.cfg", "TIPPER: 9\r\n" + std::string(kSmallFileLimit, ' '));
  EXPECT_EQ(ReadMultiTipIds(RealFileSystem(), m.config), std::set<int>{7});
}

}  // namespace
