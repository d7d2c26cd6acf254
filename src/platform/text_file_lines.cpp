#include "platform/text_file_lines.h"

#include <algorithm>
#include <cstring>

namespace {

// Files are read in pieces of this size.
constexpr std::size_t kPieceSize = 65536;

}  // namespace

TextFileLines::TextFileLines(InputFile& file, std::size_t lineCap)
    : file_(file), lineCap_(lineCap), piece_(kPieceSize) {}

bool TextFileLines::ReadPiece() {
  const std::ptrdiff_t got = file_.Read(piece_.data(), piece_.size());
  if (got < 0) failed_ = true;
  at_ = 0;
  end_ = got > 0 ? static_cast<std::size_t>(got) : 0;
  return got > 0;
}

bool TextFileLines::Next(std::string_view& line) {
  if (ended_) return false;
  line_.clear();
  // The bytes of the line seen so far, kept or not, and whether the last was a CR.
  std::size_t length = 0;
  bool endsWithCr = false;
  for (;;) {
    if (at_ == end_ && !ReadPiece()) {
      ended_ = true;
      if (failed_ || length == 0) return false;
      break;
    }
    const char* begin = piece_.data() + at_;
    const std::size_t size = end_ - at_;
    const void* lf = std::memchr(begin, '\n', size);
    const std::size_t toLf = lf ? static_cast<std::size_t>(static_cast<const char*>(lf) - begin) : size;
    const void* ctrlZ = std::memchr(begin, '\x1A', toLf);
    const std::size_t taken =
        ctrlZ ? static_cast<std::size_t>(static_cast<const char*>(ctrlZ) - begin) : toLf;
    if (taken > 0) {
      line_.append(begin, std::min(taken, lineCap_ - line_.size()));
      length += taken;
      endsWithCr = begin[taken - 1] == '\r';
    }
    at_ += taken;
    if (ctrlZ) {
      ended_ = true;
      if (length == 0) return false;
      break;
    }
    if (lf) {
      ++at_;
      // The CR of a CR LF pair; a line cut at the cap never kept it.
      if (endsWithCr && length <= lineCap_) line_.pop_back();
      break;
    }
  }
  line = line_;
  return true;
}

std::ptrdiff_t BytesInputFile::Read(char* buffer, std::size_t size) {
  const std::size_t count = std::min(size, rest_.size());
  if (count == 0) return 0;
  std::memcpy(buffer, rest_.data(), count);
  rest_.remove_prefix(count);
  return static_cast<std::ptrdiff_t>(count);
}
