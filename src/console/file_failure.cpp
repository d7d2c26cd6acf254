#include "console/file_failure.h"

#include "console/screen.h"

namespace {

// Names the file by its path, or by its bare name where the path would push the message
// out of the work area, in which it would not be shown at all.
std::string IoFailedMessage(const std::string& path, const std::string& cause) {
  const std::string message = "E/A-Fehler: " + path + cause;
  if (message.size() <= 78) return message;
  return "E/A-Fehler: " + path.substr(path.rfind('\\') + 1) + cause;
}

ReportOutcome Failed(Console& con, const std::string& message, int row, OnFailure then) {
  if (then == OnFailure::Abandon) {
    ShowMessage(con, message, row);
    return ReportOutcome::Abandoned;
  }
  WriteCentred(con, row, message);
  return ReportOutcome::Skipped;
}

}  // namespace

ReportOutcome FileNotCreated(Console& con, const FileFailure& failure) {
  return Failed(con, failure.message, failure.row, failure.then);
}

ReportOutcome FinishReport(Console& con, ReportFile& file, OnFailure then) {
  if (file.Finish()) return ReportOutcome::Written;
  ShowMessage(con, WriteFailedMessage(file.Path()));
  return then == OnFailure::Abandon ? ReportOutcome::Abandoned : ReportOutcome::Skipped;
}

std::string WriteFailedMessage(const std::string& path) {
  return IoFailedMessage(path, " kann nicht geschrieben werden");
}

std::string ReadFailedMessage(const std::string& path) {
  return IoFailedMessage(path, " kann nicht gelesen werden");
}
