/*
 * Writes boxed report lines. AppendFramedLine fits the side character, the content, padding and
 * the closing side into a fixed width, ReportBox frames each line with it, and the borders are
 * added only when the configuration asks for them.
 */
#include "reports/report_box.h"

#include <algorithm>

#include "core/written_text.h"
#include "text/report_text.h"
#include "text/text.h"

namespace {

std::string Border(char left, char right, int width) {
  // Example: width 40 gives a corner, 38 fill characters and a corner; a width below 2 gives no
  // fill.
  return left + std::string(static_cast<std::size_t>(std::max(width - 2, 0)), '\xCD') + right;
}

}  // namespace

void AppendFramedLine(std::string& text, char side, std::string_view content, int width) {
  const std::size_t start = text.size();
  text += side;
  text += content;
  // Counts only what this call appended, so the text may already hold earlier lines. For width 10
  // and content "abc", 4 characters are in, 5 blanks reach 9, and the side makes 10.
  AppendSpaces(text, width - 1 - static_cast<int>(text.size() - start));
  text += side;
}

// The side character takes column 1 outside the content, hence column - 1.
void PadContentToColumn(std::string& content, int column) { PadToColumn(content, column - 1); }

ReportBox::ReportBox(ReportFile& file, const Config& config, int width)
    : file_(file), width_(width), side_(ReportFrameChar(config)), borders_(config.SRAHM) {}

void ReportBox::TopBorder() {
  if (borders_) file_.Line(Border('\xC9', '\xBB', width_));
}

void ReportBox::Line(std::string_view content) {
  line_.clear();
  AppendFramedLine(line_, side_, content, width_);
  file_.Line(line_);
}

void ReportBox::EmptyLine() { Line(""); }

void ReportBox::BottomBorder() {
  if (borders_) file_.LastText(Border('\xC8', '\xBC', width_));
}
