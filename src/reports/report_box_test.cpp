/*
 * Writes a small box through ReportBox into a real report file and compares the bytes: framed,
 * unframed, and with a file line width narrower than the box; the last test calls AppendFramedLine
 * directly.
 */
#include "platform/posix_files.h"
#include "reports/report_box.h"

#include <gtest/gtest.h>

#include "support/temp_dir.h"

namespace {

const std::string kSide = "\xBA";
const std::string kTop = "\xC9" + std::string(6, '\xCD') + "\xBB";
const std::string kBottom = "\xC8" + std::string(6, '\xCD') + "\xBC";
// The inner width is 8 minus the two sides, so "ab" gets four blanks and the empty line six.
const std::string kFirstLines =
    kSide + "ab    " + kSide + "\r\n" + kSide + "      " + kSide + "\r\n";

// The last content line is four characters wider than the inner six; the expectations show the box
// does not cut it, only the file's line width does.
std::string WriteSmallBox(const Config& config, const TempDir& dir, std::size_t lineWidth) {
  ReportFile file(RealFileSystem(), dir.path + "\\BOX.TXT", lineWidth);
  ReportBox box(file, config, 8);
  box.TopBorder();
  box.Line("ab");
  box.EmptyLine();
  box.Line("abcdefghij");
  box.BottomBorder();
  EXPECT_TRUE(file.Finish());
  return dir.Read("BOX.TXT");
}

TEST(ReportBox, WithFrameBordersAndTheLastBorderWithoutLineEnd) {
  TempDir dir;
  Config config;
  EXPECT_EQ(WriteSmallBox(config, dir, 255),
            kTop + "\r\n" + kFirstLines + kSide + "abcdefghij" + kSide + "\r\n" + kBottom);
}

TEST(ReportBox, WithoutFrameNoBordersAndBlankSides) {
  TempDir dir;
  Config config;
  config.SRAHM = false;
  EXPECT_EQ(WriteSmallBox(config, dir, 255),
            " ab     \r\n"
            "        \r\n"
            " abcdefghij \r\n");
}

// A line width of 8 cuts the overlong line to the side and seven letters, and its CR LF is still
// written.
TEST(ReportBox, LineBufferCutsTheRightSideOff) {
  TempDir dir;
  Config config;
  EXPECT_EQ(WriteSmallBox(config, dir, 8),
            kTop + "\r\n" + kFirstLines + kSide + "abcdefg\r\n" + kBottom);
}

// Each framed line is measured from where it starts in the text it is appended to.
TEST(ReportBox, FramedLinesFillTheWidth) {
  const std::string before = "earlier line";
  // With width 70, 68 characters fill the line exactly between the sides, while 69 push the right
  // side one column out.
  const struct {
    std::size_t content;
    std::string line;
  } cases[] = {
      {0, "|" + std::string(68, ' ') + "|"},
      {68, "|" + std::string(68, 'x') + "|"},
      {69, "|" + std::string(69, 'x') + "|"},
  };
  for (const auto& c : cases) {
    std::string text = before;
    AppendFramedLine(text, '|', std::string(c.content, 'x'), 70);
    EXPECT_EQ(text, before + c.line) << c.content;
  }
}

}  // namespace
