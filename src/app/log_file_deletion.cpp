#include "app/log_file_deletion.h"

#include <string>

#include "console/screen.h"
#include "platform/cp437.h"

void DeleteLogFile(Context& ctx) {
  const std::string path = ctx.config.VDATA + ctx.config.SLOGF;
  const std::string hostPath = ctx.files.HostPath(path);
  std::string message;
  if (ctx.files.Kind(hostPath) != FileKind::Regular) {
    message = "Kann Datei " + path + " nicht finden!";
  } else if (ctx.files.Remove(hostPath)) {
    message = "Datei " + path + Cp437(" wurde gelöscht!");
  } else {
    // The log stays; nothing else is lost, so the menu simply comes back.
    message = "Kann Datei " + path + Cp437(" nicht löschen!");
  }
  ShowClosingMessage(ctx.con, message, "F3");
}
