/*
 * Reports the machine's free RAM in bytes from sysinfo, as freeram times mem_unit, capped at the
 * largest int32 value; a failing sysinfo call yields 0.
 */
#include "platform/free_memory.h"

#include <sys/sysinfo.h>

#include <limits>

std::int32_t SystemFreeMemory() {
  struct sysinfo info {};
  if (sysinfo(&info) != 0) return 0;
  const unsigned long long bytes =
      static_cast<unsigned long long>(info.freeram) * static_cast<unsigned long long>(info.mem_unit);
  constexpr auto kMax = static_cast<unsigned long long>(std::numeric_limits<std::int32_t>::max());
  return static_cast<std::int32_t>(bytes > kMax ? kMax : bytes);
}
