#include "text/transfer_decoding.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(QuotedPrintable, DecodesOneLine) {
  const struct {
    std::string_view line;
    std::string decoded;
    bool soft;
  } cases[] = {
      {"plain text", "plain text", false},
      {"", "", false},
      {"J=FCrgen B=e4cker", "J\xFCrgen B\xE4" "cker", false},
      {"=3D=20=09", "= \t", false},
      {"( 3) Fortuna - Werder        =", "( 3) Fortuna - Werder        ", true},
      // Blanks added on the way are dropped, also behind a soft line break.
      {"2 : 1   \t", "2 : 1", false},
      {"2 =  ", "2 ", true},
      {"=", "", true},
      // What is no escape stays as it is.
      {"=G1 =4", "=G1 =4", false},
      {"a=4=", "a=4", true},
      {"==", "=", true},
      {"=\xC3\xBC", "=\xC3\xBC", false},
      {"=00", std::string(1, '\0'), false},
  };
  for (const auto& c : cases) {
    std::string out = "before:";
    EXPECT_EQ(AppendQuotedPrintable(c.line, out), c.soft) << c.line;
    EXPECT_EQ(out, "before:" + c.decoded) << c.line;
  }
}

std::string Base64(const std::vector<std::string_view>& lines, bool finish = true) {
  Base64Decoder decoder;
  std::string out;
  for (const std::string_view line : lines) decoder.Append(line, out);
  if (finish) decoder.Finish(out);
  return out;
}

TEST(Base64Decoder, DecodesGroupByGroup) {
  const struct {
    std::vector<std::string_view> lines;
    std::string decoded;
  } cases[] = {
      {{"SGFsbG8="}, "Hallo"},
      {{"SGFsbG8gVGlwcGxlaXR1bmcsDQo="}, "Hallo Tippleitung,\r\n"},
      {{"SsO8cmdlbiBCw6Rja2Vy"}, "J\xC3\xBCrgen B\xC3\xA4" "cker"},
      // Groups run on over line ends; blanks and stray marks are passed over.
      {{"SGFs", "bG8"}, "Hallo"},
      {{"SG", "Fsb", "G8="}, "Hallo"},
      {{" SG Fs\tbG8 * =", ""}, "Hallo"},
      {{"+/+/"}, "\xFB\xFF\xBF"},
      // Without its padding the last group gives what it holds; one character alone is
      // no byte.
      {{"SGFsbA"}, "Hall"},
      {{"SGFsbG"}, "Hall"},
      {{"SGFsb"}, "Hal"},
      // Text behind the padding starts a new group.
      {{"SGE=", "bGxv"}, "Hallo"},
      {{"SGE==bGxv"}, "Hallo"},
      {{"===="}, ""},
      {{"!!!!", "::::"}, ""},
      {{}, ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Base64(c.lines), c.decoded) << (c.lines.empty() ? "" : c.lines[0]);
  }
}

TEST(Base64Decoder, OpenGroupWaitsForTheNextText) {
  Base64Decoder decoder;
  std::string out;
  decoder.Append("SGFsb", out);
  EXPECT_EQ(out, "Hal");
  decoder.Append("G8", out);
  EXPECT_EQ(out, "Hal");
  // Finish closes the group: what follows is a text of its own.
  decoder.Finish(out);
  EXPECT_EQ(out, "Hallo");
  decoder.Append("QQ", out);
  decoder.Finish(out);
  EXPECT_EQ(out, "HalloA");
}

}  // namespace
