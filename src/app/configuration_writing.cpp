/*
 * Shows the file being written with a wait hint, lets WriteConfigurationFile do the writing, then
 * clears that row and reports the outcome behind a key prompt.
 */
#include "app/configuration_writing.h"

#include <string>

#include "console/screen.h"
#include "core/config_file.h"
#include "platform/cp437.h"

bool WriteConfiguration(Context& ctx) {
  Console& con = ctx.con;
  const std::string& directory = ctx.programDirectory;
  WriteCentred(con, 10, "Schreibe " + directory + "KORVANT.CFG");
  ShowKeyHints(con, Cp437("Bitte warten..."), HintAlignment::Centred);

  const std::string failure = WriteConfigurationFile(ctx.files, ctx.config);

  ClearRow(con, 10);
  // A non-empty result is the file name and the failed step, appended after the directory.
  if (!failure.empty()) {
    ShowMessage(con, "Kann Datei " + directory + failure);
    return false;
  }
  ShowMessage(con, Cp437("Die geänderte Konfiguration wurde in ") + directory +
                       "KORVANT.CFG gespeichert.");
  return true;
}
