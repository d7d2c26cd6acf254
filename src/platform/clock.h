#pragma once
// Today's date and the time of day: a seam, so tests can fix them.

#include <functional>

struct Date {
  int year = 0;
  int month = 0;
  int day = 0;
  int weekday = 0;  // 0 = Sunday
};

struct TimeOfDay {
  int hour = 0;
  int minute = 0;
  int second = 0;
  int hundredths = 0;
};

class Clock {
 public:
  virtual ~Clock() = default;
  virtual Date Today() = 0;
  virtual TimeOfDay Now() = 0;
};

// The clock of the machine, in local time.
Clock& SystemClock();

// A clock that always tells the same moment.
class FixedClock : public Clock {
 public:
  FixedClock(Date date, TimeOfDay time = {}) : date_(date), time_(time) {}
  Date Today() override { return date_; }
  TimeOfDay Now() override { return time_; }

 private:
  Date date_;
  TimeOfDay time_;
};
