#include "reports/report_failure.h"

#include "console/screen.h"

namespace {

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

// Names the file by its path, or by its bare name where the path would push the message
// out of the work area, in which it would not be shown at all.
std::string WriteFailedMessage(const std::string& path) {
  const std::string cause = " kann nicht geschrieben werden";
  const std::string message = "E/A-Fehler: " + path + cause;
  if (message.size() <= 78) return message;
  return "E/A-Fehler: " + path.substr(path.rfind('\\') + 1) + cause;
}

FileFailure HighScoreFileFailure() {
  return {"Fehler beim Erstellen einer Statistik-Datei!", 10, OnFailure::Abandon};
}

FileFailure TableFileFailure(const std::string& name) {
  return {"Konnte Datei " + name + " nicht anlegen!!!", kMessageRow, OnFailure::Abandon};
}

FileFailure TipListFileFailure(const std::string& name) {
  return {"Datei " + name + " konnte nicht angelegt werden", kMessageRow, OnFailure::Skip};
}

FileFailure DatabaseFileFailure(const std::string& path) {
  return {"Datei " + path + " konnte nicht angelegt werden", kMessageRow, OnFailure::Skip};
}
