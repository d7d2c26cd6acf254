#pragma once
// The date and time lines with which every tip import opens and closes its run in the
// log file.

#include <string>

#include "platform/clock.h"

// Weekday, day, month and the full year: "Do 10.12.1998".
std::string DateStamp(Clock& clock);

// Hours, minutes, seconds and hundredths, two digits each: "19:25:56:07".
std::string TimeStamp(Clock& clock);
