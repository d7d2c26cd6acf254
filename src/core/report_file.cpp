#include "core/report_file.h"

#include <algorithm>

#include "core/file_names.h"

namespace {

// Written in pieces of this size, so a large report never lies in memory twice.
constexpr std::size_t kFlushSize = 65536;

bool InRootDirectory(const std::string& hostPath) {
  return hostPath.find('/') == 0 && hostPath.find('/', 1) == std::string::npos;
}

}  // namespace

std::string ReportPath(std::string& directory, std::string_view name) {
  EnsureClosingBackslash(directory);
  return directory + std::string(name);
}

ReportFile::ReportFile(FileSystem& files, std::string dosPath, std::size_t lineWidth)
    : files_(files),
      dosPath_(std::move(dosPath)),
      hostPath_(files.HostPath(dosPath_)),
      lineWidth_(lineWidth) {
  if (!InRootDirectory(hostPath_)) file_ = files_.CreateFile(hostPath_);
}

ReportFile::~ReportFile() {
  if (file_) file_->Close();
}

void ReportFile::Line(std::string_view text) { Append(text, true); }

void ReportFile::LastText(std::string_view text) { Append(text, false); }

void ReportFile::Append(std::string_view text, bool lineEnd) {
  if (!file_) return;
  // Room for a whole piece at once, so that the buffer never grows by copying; taken
  // only by files written line by line (writers that hand over ready lines need none).
  if (pending_.capacity() < kFlushSize) pending_.reserve(kFlushSize + lineWidth_ + 2);
  pending_ += text.substr(0, std::min(text.size(), lineWidth_));
  if (lineEnd) pending_ += "\r\n";
  if (pending_.size() >= kFlushSize) Flush();
}

void ReportFile::Lines(std::string_view lines) {
  if (!file_) return;
  Flush();
  Write(lines);
}

void ReportFile::LastLines(std::string_view lines) {
  if (!file_) return;
  file_->Expect(written_ + pending_.size() + lines.size());
  Lines(lines);
}

void ReportFile::Flush() {
  Write(pending_);
  pending_.clear();
}

void ReportFile::Write(std::string_view bytes) {
  if (!file_ || failed_ || bytes.empty()) return;
  if (file_->Write(bytes)) {
    written_ += bytes.size();
  } else {
    failed_ = true;
  }
}

bool ReportFile::Finish() {
  if (!file_) return false;
  Flush();
  const bool closed = file_->Close();
  file_.reset();
  if (failed_ || !closed) {
    files_.Remove(hostPath_);
    return false;
  }
  return true;
}
