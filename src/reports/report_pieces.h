#pragma once
// One buffer for the writers that put a report's lines together themselves, faster than
// line by line: they write straight into its free room, and it hands the text to the
// report file a piece of about 64 KB at a time. One buffer serves every file of a run,
// so its memory is set up once.

#include <cstddef>
#include <string>

#include "core/report_file.h"

class ReportPieces {
 public:
  // `room`: the most a writer puts into the buffer between two calls of Filled.
  explicit ReportPieces(std::size_t room);
  // The free room is a place in the buffer, which stays where it is.
  ReportPieces(const ReportPieces&) = delete;
  ReportPieces& operator=(const ReportPieces&) = delete;

  // Where the next text goes, with `room` characters free behind it.
  char* End() const { return end_; }
  // The text up to `end` is complete lines; a full piece goes to the file.
  void Filled(ReportFile& file, char* end);
  // What is still in the buffer goes to the file.
  void HandOver(ReportFile& file);

 private:
  std::string buffer_;
  char* end_;
};
