#include "platform/posix_files.h"
#include "platform/text_file_lines.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cstring>

#include "support/temp_dir.h"

namespace {

// Gives the bytes in reads of at most the scripted sizes (the last size repeats), then,
// when told, fails instead of ending.
class PiecewiseFile : public InputFile {
 public:
  PiecewiseFile(std::string bytes, std::vector<std::size_t> sizes, bool failAtEnd = false)
      : bytes_(std::move(bytes)), sizes_(std::move(sizes)), failAtEnd_(failAtEnd) {}
  std::ptrdiff_t Read(char* buffer, std::size_t size) override {
    if (at_ == bytes_.size()) return failAtEnd_ ? -1 : 0;
    std::size_t count = std::min(size, bytes_.size() - at_);
    if (!sizes_.empty()) count = std::min(count, sizes_[std::min(reads_, sizes_.size() - 1)]);
    ++reads_;
    std::memcpy(buffer, bytes_.data() + at_, count);
    at_ += count;
    return static_cast<std::ptrdiff_t>(count);
  }
  std::size_t Reads() const { return reads_; }

 private:
  std::string bytes_;
  std::vector<std::size_t> sizes_;
  bool failAtEnd_;
  std::size_t at_ = 0;
  std::size_t reads_ = 0;
};

std::vector<std::string> AllLines(InputFile& file, std::size_t cap, bool* failed = nullptr) {
  TextFileLines lines(file, cap);
  std::vector<std::string> all;
  for (std::string_view line; lines.Next(line);) all.emplace_back(line);
  if (failed) *failed = lines.Failed();
  return all;
}

TEST(TextFileLines, SplitsAsTheTextLinesDo) {
  const std::string longLine(70000, 'x');
  const struct {
    std::string bytes;
    std::size_t cap;
    std::vector<std::size_t> pieces;  // empty: whole pieces of 64 KB
    std::vector<std::string> lines;
  } cases[] = {
      {"", 255, {}, {}},
      {"\x1A", 255, {}, {}},
      {"a\r\nb\r\n", 255, {}, {"a", "b"}},
      {"a\nb", 255, {}, {"a", "b"}},
      {"\n\r\n\n", 255, {}, {"", "", ""}},
      // A lone CR is a character of its line, also at the end of the text.
      {"a\rb\r\n\rc\r", 255, {}, {"a\rb", "\rc\r"}},
      {"a\r\n\r\nb\r\n\x1A" "junk\r\n", 255, {}, {"a", "", "b"}},
      {"last\x1A\r\n", 255, {}, {"last"}},
      {"cr kept\r\x1A", 255, {}, {"cr kept\r"}},
      // Pieces that split a CR LF pair, a line end and a Ctrl-Z off their lines.
      {"ab\r\ncd\r\nef", 255, {3}, {"ab", "cd", "ef"}},
      {"ab\r\ncd\r\nef", 255, {1}, {"ab", "cd", "ef"}},
      {"ab\r\ncd\r\x1A", 255, {2, 5, 1}, {"ab", "cd\r"}},
      {"ab\r", 255, {2}, {"ab\r"}},
      // Lines longer than the cap are cut; their CR LF never reaches the kept part.
      {"abcdef\r\ngh\r\n", 3, {}, {"abc", "gh"}},
      {"abc\r\n", 3, {}, {"abc"}},
      {"abc\r\n", 4, {}, {"abc"}},
      {"abc\r\n", 2, {}, {"ab"}},
      {"abcd\r\r\n", 5, {}, {"abcd\r"}},
      {"abcdef\r\ngh\r\n", 3, {1}, {"abc", "gh"}},
      {"abc\rdef\n", 4, {2}, {"abc\r"}},
      // Longer than the cap and than a piece.
      {longLine + "\r\nnext\r\n", 255, {}, {longLine.substr(0, 255), "next"}},
      {longLine + "\r\n", 80000, {}, {longLine}},
      {longLine + "\r\n", 80000, {4096}, {longLine}},
      {"ab\r\n" + longLine, 10, {}, {"ab", longLine.substr(0, 10)}},
  };
  for (const auto& c : cases) {
    PiecewiseFile file(c.bytes, c.pieces);
    bool failed = true;
    EXPECT_EQ(AllLines(file, c.cap, &failed), c.lines) << c.bytes.substr(0, 40) << " cap " << c.cap;
    EXPECT_FALSE(failed);
  }
}

TEST(TextFileLines, GivesWhatSplitTextLinesGivesCutToTheCap) {
  const std::string bytes =
      "eins\r\n\r\nzwei\rdrei\n" + std::string(300, 'y') + "\r\n\xff\x01 ende\r\n\x1Arest";
  for (const std::size_t cap : {1u, 5u, 255u, 1000u}) {
    std::vector<std::string> cut;
    for (const std::string& line : SplitTextLines(bytes)) cut.push_back(line.substr(0, cap));
    for (const std::size_t piece : {1u, 2u, 7u, 65536u}) {
      PiecewiseFile file(bytes, {piece});
      EXPECT_EQ(AllLines(file, cap), cut) << "cap " << cap << " piece " << piece;
    }
  }
}

TEST(TextFileLines, AFailedReadEndsTheLinesAndIsReported) {
  const struct {
    std::string bytes;
    std::vector<std::string> lines;
  } cases[] = {
      {"", {}},
      {"a\r\nb\r\n", {"a", "b"}},
      // The line being read when the file failed is not given.
      {"a\r\nhalf", {"a"}},
  };
  for (const auto& c : cases) {
    PiecewiseFile file(c.bytes, {2}, true);
    bool failed = false;
    EXPECT_EQ(AllLines(file, 255, &failed), c.lines) << c.bytes;
    EXPECT_TRUE(failed) << c.bytes;
  }
}

TEST(TextFileLines, ALongLineCostsNoMoreThanItsCapAndCtrlZStopsReading) {
  // Ten pieces of one line give its first 140 bytes; the Ctrl-Z behind it stops reading,
  // so the piece after it is never read.
  const std::string bytes = std::string(10 * 65536, 'z') + "\r\nnext\r\n\x1A" + std::string(65536, 'q');
  PiecewiseFile file(bytes, {});
  TextFileLines lines(file, 140);
  std::string_view line;
  ASSERT_TRUE(lines.Next(line));
  EXPECT_EQ(line, std::string(140, 'z'));
  ASSERT_TRUE(lines.Next(line));
  EXPECT_EQ(line, "next");
  EXPECT_FALSE(lines.Next(line));
  EXPECT_FALSE(lines.Failed());
  EXPECT_EQ(file.Reads(), 11u);
}

TEST(TextFileLines, OpenFileReadsRegularFilesOnly) {
  TempDir dir;
  dir.Write("A.TXT", "eins\r\nzwei");
  std::filesystem::create_directories(dir.path + "/DIR");
  const std::string fifo = dir.path + "/FIFO";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  std::filesystem::create_symlink(dir.path + "/A.TXT", dir.path + "/LINK.TXT");

  for (const char* name : {"A.TXT", "LINK.TXT"}) {
    auto file = RealFileSystem().OpenFile(dir.path + "/" + name);
    ASSERT_NE(file, nullptr) << name;
    EXPECT_EQ(AllLines(*file, 255), (std::vector<std::string>{"eins", "zwei"})) << name;
  }
  // A pipe without a writer would block a plain open; a directory is no file.
  for (const char* name : {"FIFO", "DIR", "MISSING.TXT"}) {
    EXPECT_EQ(RealFileSystem().OpenFile(dir.path + "/" + name), nullptr) << name;
  }
}

TEST(TextFileLines, BytesReadAsAFile) {
  BytesInputFile file("eins\r\nzwei");
  char buffer[4];
  EXPECT_EQ(file.Read(buffer, 4), 4);
  EXPECT_EQ(std::string(buffer, 4), "eins");
  EXPECT_EQ(AllLines(file, 255), (std::vector<std::string>{"", "zwei"}));
  EXPECT_EQ(file.Read(buffer, 4), 0);
}

}  // namespace
