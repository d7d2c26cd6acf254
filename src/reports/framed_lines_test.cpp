/*
 * Checks FramedLines against ReportBox. Lines framed once and written with WriteTo must give the
 * same file bytes as a box fed the same lines, framed and unframed, at a wide and a narrow file
 * line width. A second test reads the lines back by index, with their sides and uncut.
 */
#include "reports/framed_lines.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/posix_files.h"
#include "reports/report_box.h"
#include "support/temp_dir.h"

namespace {

// With a box width of 8 the content has 6 places: "abcdef" fills them, "abcdefghij" overflows them
// and "" is padded.
const char* const kContents[] = {"ab", "", "abcdefghij", "abcdef"};

// The bytes of a file of the line width, written by `write`.
template <typename Write>
std::string Written(const TempDir& dir, const char* name, std::size_t lineWidth, Write write) {
  ReportFile file(RealFileSystem(), dir.path + "\\" + name, lineWidth);
  write(file);
  EXPECT_TRUE(file.Finish());
  return dir.Read(name);
}

TEST(FramedLines, WriteTheBytesOfABoxWithTheSameLines) {
  TempDir dir;
  for (const bool frame : {true, false}) {
    for (const std::size_t lineWidth : {std::size_t{255}, std::size_t{8}}) {
      Config config;
      config.SRAHM = frame;
      FramedLines lines(config, 8);
      for (const char* content : kContents) lines.Line(content);
      lines.EmptyLine();
      const std::string built =
          Written(dir, "BUILT.TXT", lineWidth, [&](ReportFile& file) { lines.WriteTo(file); });
      const std::string boxed = Written(dir, "BOXED.TXT", lineWidth, [&](ReportFile& file) {
        ReportBox box(file, config, 8);
        for (const char* content : kContents) box.Line(content);
        box.EmptyLine();
      });
      EXPECT_EQ(built, boxed) << frame << " " << lineWidth;
    }
  }
}

TEST(FramedLines, EachLineWithItsSidesUncut) {
  FramedLines lines(Config{}, 8);
  for (const char* content : kContents) lines.Line(content);
  ASSERT_EQ(lines.Size(), 4u);
  EXPECT_EQ(lines[0], "\xBA" "ab    \xBA");
  EXPECT_EQ(lines[1], "\xBA      \xBA");
  // The overflowing line keeps all 10 letters between its sides; only a file's line width would
  // cut it.
  EXPECT_EQ(lines[2], "\xBA" "abcdefghij\xBA");
  EXPECT_EQ(lines[3], "\xBA" "abcdef\xBA");
}

}  // namespace
