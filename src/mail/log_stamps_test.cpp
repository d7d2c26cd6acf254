/*
 * Checks both stamps against FixedClock values, with every weekday once and times at both ends of
 * the day.
 */
#include "mail/log_stamps.h"

#include <gtest/gtest.h>

namespace {

TEST(LogStamps, DateWithItsWeekdaySundayFirst) {
  const struct {
    // Given as year, month, day and weekday, with 0 for Sunday.
    Date date;
    std::string stamp;
  } cases[] = {
      {{1998, 12, 10, 4}, "Do 10.12.1998"}, {{2025, 8, 3, 0}, "So 03.08.2025"},
      {{2025, 8, 4, 1}, "Mo 04.08.2025"},   {{2000, 1, 1, 6}, "Sa 01.01.2000"},
      {{2026, 3, 31, 2}, "Di 31.03.2026"},  {{2026, 4, 1, 3}, "Mi 01.04.2026"},
      {{2026, 4, 3, 5}, "Fr 03.04.2026"},
  };
  for (const auto& c : cases) {
    FixedClock clock(c.date);
    EXPECT_EQ(DateStamp(clock), c.stamp);
  }
}

TEST(LogStamps, TimeInHundredths) {
  const struct {
    TimeOfDay time;
    std::string stamp;
  } cases[] = {
      {{19, 25, 56, 7}, "19:25:56:07"},
      {{0, 0, 0, 0}, "00:00:00:00"},
      {{23, 59, 59, 99}, "23:59:59:99"},
      {{7, 5, 3, 10}, "07:05:03:10"},
  };
  for (const auto& c : cases) {
    // The date is fixed because only the time is checked here; 7 hundredths become "07".
    FixedClock clock({2025, 8, 23, 6}, c.time);
    EXPECT_EQ(TimeStamp(clock), c.stamp);
  }
}

}  // namespace
