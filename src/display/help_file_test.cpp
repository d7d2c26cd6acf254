/*
 * Checks the demo help text against the viewer's limits, and checks that ShowHelpFile shows it
 * from the configured season directory.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include "display/display_menu.h"
#include "support/test_context.h"

namespace {

const std::string kDemoSystem = std::string(KORVANT_SOURCE_DIR) + "/examples/demo/SYSTEM/";

// Binary mode keeps CR LF as it is; a file that cannot be opened gives an empty string.
std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(HelpFile, FitsTheViewerLineByLine) {
  const std::string bytes = ReadBytes(kDemoSystem + "KORVHELP.TXT");
  ASSERT_FALSE(bytes.empty());
  // A closing CR LF ensures that each line, the last one too, has an end for the split loop.
  ASSERT_TRUE(bytes.ends_with("\r\n"));
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < bytes.size()) {
    const std::size_t end = bytes.find("\r\n", start);
    ASSERT_NE(end, std::string::npos);
    lines.push_back(bytes.substr(start, end - start));
    start = end + 2;
  }
  EXPECT_LE(lines.size(), 150u);
  for (const std::string& line : lines) {
    // The viewer's window is 71 columns wide; no control byte and no bare CR or LF.
    EXPECT_LE(line.size(), 71u) << line;
    // Any byte below 32 fails, lone CR and LF included.
    for (unsigned char ch : line) EXPECT_GE(ch, 32) << line;
  }
  // Every key of the main menu is explained at the start of a line.
  for (int key = 1; key <= 11; ++key) {
    // The trailing space stops lines starting with F10 and F11 from counting for F1.
    const std::string name = "F" + std::to_string(key) + " ";
    const bool explained = std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
      return line.starts_with(name);
    });
    EXPECT_TRUE(explained) << name;
  }
}

// END then F10 gives two captures, and a changed row 6 shows that the text runs past one window.
TEST(HelpFile, IsShownFromTheSeasonDirectory) {
  TestContext t({"END", "F10"});
  t.config.VDATA = kDemoSystem;
  ShowHelpFile(t.ctx);
  const auto& screens = t.screen.backend.ScreensAtKeys();
  ASSERT_EQ(screens.size(), 2u);
  EXPECT_NE(RowText(screens[0], 6).find("KORVANT 1.16 - Kurzanleitung"), std::string::npos);
  EXPECT_NE(RowText(screens[1], 6), RowText(screens[0], 6));
}

}  // namespace
