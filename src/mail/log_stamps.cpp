/*
 * Formats the clock's date and time as the fixed-width texts the tip import writes to its log.
 */
#include "mail/log_stamps.h"

#include <array>

#include "text/text.h"

std::string DateStamp(Clock& clock) {
  static const std::array<const char*, 7> kWeekdays = {"So ", "Mo ", "Di ", "Mi ",
                                                       "Do ", "Fr ", "Sa "};
  const Date today = clock.Today();
  // Index 0 is Sunday; a weekday outside 0 to 6 leaves the stamp without its prefix.
  const std::string weekday =
      today.weekday >= 0 && today.weekday < 7 ? kWeekdays[static_cast<std::size_t>(today.weekday)]
                                              : "";
  // The year is written as it is, without padding.
  return weekday + ZeroPadded(today.day, 2) + "." + ZeroPadded(today.month, 2) + "." +
         IntToText(today.year);
}

std::string TimeStamp(Clock& clock) {
  const TimeOfDay now = clock.Now();
  return ZeroPadded(now.hour, 2) + ":" + ZeroPadded(now.minute, 2) + ":" +
         ZeroPadded(now.second, 2) + ":" + ZeroPadded(now.hundredths, 2);
}
