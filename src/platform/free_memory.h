#pragma once
// How much memory is still free for new records: a seam, so tests can fix the figure.

#include <cstdint>
#include <functional>

using FreeMemoryProbe = std::function<std::int32_t()>;

// Free memory of the machine in bytes, capped to the largest signed 32-bit figure.
std::int32_t SystemFreeMemory();
