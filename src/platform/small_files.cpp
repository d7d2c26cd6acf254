#include "platform/small_files.h"

std::optional<std::string> ReadSmallFile(FileSystem& files, const std::string& path,
                                         std::size_t limit) {
  const std::unique_ptr<InputFile> file = files.OpenFile(path);
  if (!file) return std::nullopt;
  std::string bytes;
  char piece[65536];
  for (;;) {
    const std::ptrdiff_t got = file->Read(piece, sizeof piece);
    if (got < 0) return std::nullopt;
    if (got == 0) return bytes;
    if (static_cast<std::size_t>(got) > limit - bytes.size()) return std::nullopt;
    bytes.append(piece, static_cast<std::size_t>(got));
  }
}
