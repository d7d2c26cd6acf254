/*
 * Reads real temporary files near the limit, then a directory, a pipe, a missing name and a file
 * whose read breaks off; each of these four gives nothing.
 */
#include "platform/posix_files.h"
#include "platform/small_files.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>

#include "support/failing_files.h"
#include "support/temp_dir.h"

namespace {

// Each pair of cases sits one byte on either side of the limit: the 12-byte text is read with
// limit 12 and refused with 11. A limit of 0 still reads an empty file.
TEST(SmallFiles, WholeUpToTheLimitAndNothingBeyond) {
  const std::string piece(65536, 'p');
  const struct {
    std::string bytes;
    std::size_t limit;
    bool read;
  } cases[] = {
      {"", 0, true},
      {"a", 0, false},
      {"eins\r\nzwei\r\n", 12, true},
      {"eins\r\nzwei\r\n", 11, false},
      {piece + piece + "x", 2 * piece.size() + 1, true},
      {piece + piece + "x", 2 * piece.size(), false},
      {piece + piece, 2 * piece.size(), true},
  };
  for (const auto& c : cases) {
    TempDir dir;
    dir.Write("A.TXT", c.bytes);
    const auto bytes = ReadSmallFile(RealFileSystem(), dir.path + "/A.TXT", c.limit);
    if (c.read) {
      EXPECT_EQ(bytes, c.bytes) << c.bytes.size() << " of " << c.limit;
    } else {
      EXPECT_FALSE(bytes.has_value()) << c.bytes.size() << " of " << c.limit;
    }
  }
}

TEST(SmallFiles, NothingForWhatIsNoRegularFileOrBreaksOff) {
  TempDir dir;
  dir.Write("A.TXT", "eins\r\nzwei\r\n");
  std::filesystem::create_directories(dir.path + "/DIR");
  ASSERT_EQ(::mkfifo((dir.path + "/PIPE").c_str(), 0600), 0);
  for (const char* name : {"DIR", "PIPE", "MISSING"}) {
    EXPECT_FALSE(ReadSmallFile(RealFileSystem(), dir.path + "/" + name).has_value()) << name;
  }
  // The failing file system breaks the read of A.TXT after 6 bytes; the last check shows that the
  // real file system reads the same file whole.
  FailingFiles breaking;
  breaking.failingName = "A.TXT";
  breaking.failingStep = FailingFiles::Step::Read;
  breaking.readableBytes = 6;
  EXPECT_FALSE(ReadSmallFile(breaking, dir.path + "/A.TXT").has_value());
  EXPECT_EQ(ReadSmallFile(RealFileSystem(), dir.path + "/A.TXT"), "eins\r\nzwei\r\n");
}

}  // namespace
