#include "reports/report_pieces.h"

namespace {

// As large as the pieces the report file writes of lines given one by one.
constexpr std::ptrdiff_t kPiece = 65536;

}  // namespace

ReportPieces::ReportPieces(std::size_t room)
    : buffer_(static_cast<std::size_t>(kPiece) + room, '\0'), end_(buffer_.data()) {}

void ReportPieces::Filled(ReportFile& file, char* end) {
  end_ = end;
  if (end_ - buffer_.data() >= kPiece) HandOver(file);
}

void ReportPieces::HandOver(ReportFile& file) {
  file.Lines({buffer_.data(), end_});
  end_ = buffer_.data();
}
