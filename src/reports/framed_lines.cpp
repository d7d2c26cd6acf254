/*
 * Frames each added line once into one shared buffer and records where it ends, so lines can be
 * read back by index and copied into several files.
 */
#include "reports/framed_lines.h"

#include "core/written_text.h"
#include "reports/report_box.h"

FramedLines::FramedLines(const Config& config, int width)
    : side_(ReportFrameChar(config)), width_(width) {}

void FramedLines::Line(std::string_view content) {
  AppendFramedLine(text_, side_, content, width_);
  // Each stored end is also where the next line starts, which is how operator[] finds a line's
  // start.
  ends_.push_back(text_.size());
}

void FramedLines::EmptyLine() { Line(""); }

std::string_view FramedLines::operator[](std::size_t i) const {
  const std::size_t start = i == 0 ? 0 : ends_[i - 1];
  return std::string_view(text_).substr(start, ends_[i] - start);
}

void FramedLines::WriteTo(ReportFile& file) const {
  for (std::size_t i = 0; i < Size(); ++i) file.Line((*this)[i]);
}
