#include "reports/report_box.h"

#include <gtest/gtest.h>

#include "support/temp_dir.h"

namespace {

const std::string kSide = "\xBA";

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
            "\xC9\xCD\xCD\xCD\xCD\xCD\xCD\xBB\r\n" +
                kSide + "ab    " + kSide + "\r\n" +
                kSide + "      " + kSide + "\r\n" +
                kSide + "abcdefghij" + kSide + "\r\n" +
                "\xC8\xCD\xCD\xCD\xCD\xCD\xCD\xBC");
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

TEST(ReportBox, LineBufferCutsTheRightSideOff) {
  TempDir dir;
  Config config;
  EXPECT_EQ(WriteSmallBox(config, dir, 8),
            "\xC9\xCD\xCD\xCD\xCD\xCD\xCD\xBB\r\n" +
                kSide + "ab    " + kSide + "\r\n" +
                kSide + "      " + kSide + "\r\n" +
                kSide + "abcdefg\r\n" +
                "\xC8\xCD\xCD\xCD\xCD\xCD\xCD\xBC");
}

TEST(ReportBox, FramedLinesFillTheWidth) {
  EXPECT_EQ(FramedLine('|', "", 70).size(), 70u);
  EXPECT_EQ(FramedLine('|', std::string(68, 'x'), 70), "|" + std::string(68, 'x') + "|");
  EXPECT_EQ(FramedLine('|', std::string(69, 'x'), 70), "|" + std::string(69, 'x') + "|");
}

}  // namespace
