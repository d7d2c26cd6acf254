/*
 * Checks the year digits under each July rule, the widening to a full year and the leap-day test,
 * including season texts too short to hold a second year and texts with non-digit characters.
 */
#include "core/season_years.h"

#include <gtest/gtest.h>

namespace {

TEST(SeasonYears, JulyBelongsToTheSecondYearInDateFiles) {
  const struct {
    const char* season;
    int month;
    const char* digits;
    const char* year;
  } cases[] = {
      {"1998.99", 8, "98", "1998"},  {"1998.99", 12, "98", "1998"}, {"1998.99", 7, "99", "1999"},
      {"1998.99", 3, "99", "1999"},  {"1999.00", 3, "00", "2000"},  {"1999.00", 12, "99", "1999"},
      {"2050.51", 8, "50", "2050"},  {"2050.51", 1, "51", "1951"},  {"1998", 3, "", "20"},
      {"1998.x9", 3, "x9", "20x9"},
  };
  // For "1998" the second year is missing, so the digits are empty and FullYear yields just "20";
  // "x9" keeps its characters behind "20".
  for (const auto& c : cases) {
    EXPECT_EQ(YearDigitsJulyInSecondYear(c.season, c.month), c.digits) << c.season << " " << c.month;
    EXPECT_EQ(FullYear(YearDigitsJulyInSecondYear(c.season, c.month)), c.year)
        << c.season << " " << c.month;
  }
}

TEST(SeasonYears, JulyBelongsToTheFirstYearInTheSeasonOrder) {
  EXPECT_EQ(YearDigitsJulyInFirstYear("1998.99", 7), "98");
  EXPECT_EQ(YearDigitsJulyInFirstYear("1998.99", 6), "99");
  EXPECT_EQ(YearDigitsJulyInFirstYear("1998.99", 12), "98");
  EXPECT_EQ(SeasonOrderMonth(7), 7);
  EXPECT_EQ(SeasonOrderMonth(12), 12);
  EXPECT_EQ(SeasonOrderMonth(1), 13);
  EXPECT_EQ(SeasonOrderMonth(6), 18);
}

TEST(SeasonYears, LeapDayFollowsTheSecondYear) {
  EXPECT_TRUE(SeasonHasLeapDay("1999.00"));
  EXPECT_TRUE(SeasonHasLeapDay("2003.04"));
  EXPECT_FALSE(SeasonHasLeapDay("1998.99"));
  // With no second year in the text the leap-day test is expected to answer false.
  EXPECT_FALSE(SeasonHasLeapDay("1998"));
}

}  // namespace
