#pragma once
// The lines of a text file read piece by piece, with the rules of TextLines: a line ends
// at LF, a CR before it is dropped, a Ctrl-Z ends the file, a last line without LF
// counts and an empty file has none. Each line is kept only up to a cap; the rest of a
// longer line is passed over unread into memory, so a file of any size, even one long
// line, costs one piece and one capped line.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files.h"

class TextFileLines {
 public:
  // Keeps at most `lineCap` bytes of each line. The file must outlive the reader.
  TextFileLines(InputFile& file, std::size_t lineCap);

  // The next line, cut to the cap, valid until the next call; false at the end of the
  // text or when the file could not be read (then Failed tells so, and the line read
  // halfway is dropped).
  bool Next(std::string_view& line);
  bool Failed() const { return failed_; }

 private:
  // Reads the next piece; false at the end of the file or when reading failed.
  bool ReadPiece();

  InputFile& file_;
  std::size_t lineCap_;
  std::vector<char> piece_;
  std::size_t at_ = 0;
  std::size_t end_ = 0;
  std::string line_;
  bool ended_ = false;
  bool failed_ = false;
};

// Bytes held in memory, read as a file; the bytes must outlive it.
class BytesInputFile : public InputFile {
 public:
  explicit BytesInputFile(std::string_view bytes) : rest_(bytes) {}
  std::ptrdiff_t Read(char* buffer, std::size_t size) override;

 private:
  std::string_view rest_;
};
