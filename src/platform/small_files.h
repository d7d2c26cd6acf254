#pragma once
// Files small by nature (the participant list, the date texts, the multi-tip list) are
// read whole, but only up to a limit far above what they ever hold: a larger file is
// refused like one that cannot be opened, so that no file put in their place can fill
// the memory.

#include <cstddef>
#include <optional>
#include <string>

#include "platform/files.h"

constexpr std::size_t kSmallFileLimit = 1024 * 1024;

// The whole file; nothing when it cannot be opened as a regular file, cannot be read or
// holds more than `limit` bytes.
std::optional<std::string> ReadSmallFile(FileSystem& files, const std::string& path,
                                         std::size_t limit = kSmallFileLimit);
