#pragma once
// The boxed reports: a double frame of a fixed width around their lines. The side
// character is ReportFrameChar; the top and bottom borders are written only with SRAHM
// on, and the bottom border is the last thing in the file, without a line end.

#include <string>
#include <string_view>

#include "core/config.h"
#include "core/report_file.h"

// Appends a framed line to the text: side, the content, blanks up to width - 1
// characters, side. A content that leaves no room pushes the closing side to the right.
void AppendFramedLine(std::string& text, char side, std::string_view content, int width);

// Pads the content of a framed line so that the line, whose side character stands in
// column 1, reaches the column.
void PadContentToColumn(std::string& content, int column);

class ReportBox {
 public:
  ReportBox(ReportFile& file, const Config& config, int width);

  // "╔", "═" up to the width, "╗": only with SRAHM on.
  void TopBorder();
  void Line(std::string_view content);
  void EmptyLine();
  // "╚", "═" up to the width, "╝" without a line end: only with SRAHM on.
  void BottomBorder();

 private:
  ReportFile& file_;
  // The framed line being written, reused from line to line.
  std::string line_;
  int width_;
  char side_;
  bool borders_;
};
