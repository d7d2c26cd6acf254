#pragma once
// Framed lines built once and written into several files: where the files of a report
// share lines (the high-score files of a matchday share every participant's line), each
// line is framed once into one buffer and then copied into every file that holds it.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/config.h"
#include "core/report_file.h"

class FramedLines {
 public:
  // Lines as a ReportBox of the width frames them.
  FramedLines(const Config& config, int width);

  void Line(std::string_view content);
  void EmptyLine();

  std::size_t Size() const { return ends_.size(); }
  // Line i (from 0) with its sides, not yet cut to the file's line width.
  std::string_view operator[](std::size_t i) const;
  // Every line in the order added.
  void WriteTo(ReportFile& file) const;

 private:
  char side_;
  int width_;
  std::string text_;
  std::vector<std::size_t> ends_;
};
