/*
 * Turns the command-line words into the program directory and the notice flag. A leading
 * lower-case "new" shifts the directory to the second word, and that word is upper-cased before
 * the W? check, so "w?" and "W?x" both ask for the notice.
 */
#include "app/program_arguments.h"

#include "core/file_names.h"
#include "text/text.h"

ProgramArguments ParseProgramArguments(const std::vector<std::string>& arguments) {
  ProgramArguments result;
  if (arguments.empty()) return result;
  result.firstArgument = arguments[0];
  std::string directory = arguments[0];
  // "new" without a second word leaves the directory empty, so no backslash is added.
  if (arguments[0] == "new") directory = arguments.size() > 1 ? arguments[1] : "";
  directory = UpperCase(directory);
  // Checked after upper-casing, and on the shifted word, so "new w?" also asks for the notice.
  if (directory.starts_with("W?")) {
    result.wantsNotice = true;
    return result;
  }
  result.programDirectory = ProgramDirectoryOf(directory);
  return result;
}

std::string ProgramDirectoryOf(std::string directory) {
  directory = UpperCase(directory);
  // Joined with file names as a path, so "." works too (a bare "." would otherwise name
  // ".KORVANT.CFG").
  if (!directory.empty()) EnsureClosingBackslash(directory);
  return directory;
}

const char* ProgramNotice() {
  return "KORVANT 1.16 ist freie Software unter der MIT-Lizenz (Datei LICENSE).\n"
         "Sie darf benutzt, kopiert, verändert und weitergegeben werden, wenn der Lizenztext beiliegt.\n"
         "Autor: die korvant-Entwickler\n";
}
