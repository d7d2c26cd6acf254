/*
 * Checks that names are transliterated only with SAUSG off, and that turning SRAHM off swaps the
 * report frame character for a blank.
 */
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

TEST(WrittenText, FrameCharacter) {
  Config config;
  EXPECT_EQ(ReportFrameChar(config), '\xBA');
  config.SRAHM = false;
  EXPECT_EQ(ReportFrameChar(config), ' ');
}

}  // namespace
