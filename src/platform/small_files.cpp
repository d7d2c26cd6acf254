/*
 * Opens the file and reads it whole up to the limit; a file that cannot be opened gives nothing.
 */
#include "platform/small_files.h"

std::optional<std::string> ReadSmallFile(FileSystem& files, const std::string& path,
                                         std::size_t limit) {
  const std::unique_ptr<InputFile> file = files.OpenFile(path);
  if (!file) return std::nullopt;
  return ReadWhole(*file, limit);
}
