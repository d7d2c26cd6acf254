/*
 * Checks the spelled-out forms byte for byte in code page 437, and the cut of a result that has
 * grown.
 */
#include "reports/umlauts.h"

#include <gtest/gtest.h>

#include "platform/cp437.h"

namespace {

TEST(Umlauts, SpelledOutForReadersWithoutCodePage437) {
  const struct {
    const char* text;
    const char* expected;
  } cases[] = {
      {"Müller", "Mueller"},       {"Weiß", "Weiss"},         {"Gonçalves", "Goncalves"},
      {"Ñúñez", "Nunez"},          {"Çelik", "Çelik"},        {"Émile", "Émile"},
      {"Æsop", "Æsop"},          {"ÄÖÜäöü", "AeOeUeaeoeue"}, {"åâàáæ", "aaaaae"},
      {"êëèéïîìíôòóûùúÿ", "eeeeiiiiooouuuy"},                  {"Åñ", "An"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ReplaceUmlauts(Cp437(c.text)), Cp437(c.expected)) << c.text;
  }
}

TEST(Umlauts, ResultIsCutAt255) {
  std::string expected;
  // 200 bytes of 129 spell out to 400 characters; the first 255 are 127 "ue" pairs (254
  // characters) and one more "u".
  for (int i = 0; i < 127; ++i) expected += "ue";
  expected += "u";
  EXPECT_EQ(ReplaceUmlauts(std::string(200, '\x81')), expected);
}

}  // namespace
