#include "core/written_text.h"

#include <gtest/gtest.h>

#include "platform/cp437.h"

namespace {

TEST(WrittenText, FileTextTransliteratesOnlyWithSausgOff) {
  Config config;
  EXPECT_EQ(FileText(config, Cp437("Müller")), Cp437("Müller"));
  config.SAUSG = false;
  EXPECT_EQ(FileText(config, Cp437("Müller")), "Mueller");
}

TEST(WrittenText, SeasonCodeAndFrameCharacter) {
  Config config;
  EXPECT_EQ(SeasonCode(config), "9899");
  config.SJAHR = "1999.00";
  EXPECT_EQ(SeasonCode(config), "9900");
  config.SJAHR = "1999";
  EXPECT_EQ(SeasonCode(config), "99");
  EXPECT_EQ(ReportFrameChar(config), '\xBA');
  config.SRAHM = false;
  EXPECT_EQ(ReportFrameChar(config), ' ');
}

}  // namespace
