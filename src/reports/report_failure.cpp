/*
 * Builds the failure record for each kind of report file: its message with the given name or path
 * put in as is, the screen row, and whether the run abandons or skips.
 */
#include "reports/report_failure.h"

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
