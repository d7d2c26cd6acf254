/*
 * Provides SystemClock as a single function-local LocalClock. Both Today and Now read local time
 * through LocalTime, which uses localtime_r.
 */
#include "platform/clock.h"

#include <sys/time.h>

#include <ctime>

namespace {

class LocalClock : public Clock {
 public:
  Date Today() override {
    const std::tm local = LocalTime(nullptr);
    // Turns tm's offsets into calendar numbers: tm_mon 0 becomes month 1.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_wday};
  }
  TimeOfDay Now() override {
    timeval now{};
    ::gettimeofday(&now, nullptr);
    const std::tm local = LocalTime(&now.tv_sec);
    // Microseconds over 10000 give hundredths, so 999999 µs becomes 99.
    return {local.tm_hour, local.tm_min, local.tm_sec, static_cast<int>(now.tv_usec / 10000)};
  }

 private:
  static std::tm LocalTime(const std::time_t* at) {
    const std::time_t when = at != nullptr ? *at : std::time(nullptr);
    std::tm local{};
    ::localtime_r(&when, &local);
    return local;
  }
};

}  // namespace

Clock& SystemClock() {
  static LocalClock clock;
  return clock;
}
