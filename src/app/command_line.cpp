/*
 * Recognises the help, version and key-test flags and builds the texts printed for them.
 * ReadCommandLine scans the arguments in order and stops at the first that is a known flag or
 * begins with "--", so any later flag is ignored. All other arguments, including single-dash ones
 * besides -h, leave the flag None.
 */
#include "app/command_line.h"

#include <curses.h>

#include "console/frame.h"

CommandLine ReadCommandLine(const std::vector<std::string>& arguments) {
  for (const auto& argument : arguments) {
    if (argument == "--help" || argument == "-h") return {CommandLineFlag::Help, {}};
    if (argument == "--version") return {CommandLineFlag::Version, {}};
    if (argument == "--keys") return {CommandLineFlag::Keys, {}};
    // A prefix test at position 0: "--key" is not --keys, so it ends the scan as unknown.
    if (argument.rfind("--", 0) == 0) return {CommandLineFlag::Unknown, argument};
  }
  return {};
}

std::string UsageText() {
  return "Aufruf: korvant [VERZEICHNIS]\n"
         "        korvant new VERZEICHNIS\n"
         "        korvant import [VERZEICHNIS]\n"
         "        korvant reports [VERZEICHNIS] [--participant ID|alle] [--matchday N|alle]\n"
         "                        [--database]\n"
         "        korvant --keys | --help | --version\n"
         "\n"
         "  VERZEICHNIS      startet mit der Saison in VERZEICHNIS (sonst im aktuellen)\n"
         "  new VERZEICHNIS  legt in VERZEICHNIS eine neue Saison aus ihren Textdateien an\n"
         "  import           liest ohne Bildschirm die Tip-Datei ein, wie F4, und speichert\n"
         "  reports          schreibt ohne Bildschirm, was F9 (mit --database auch F8) im\n"
         "                   Ausgabemenü schreibt (korvant import --help, reports --help)\n"
         "  --keys           Tastentest: zeigt zu jeder Taste ihren Namen und ihre Codes,\n"
         "                   F10 beendet ihn\n"
         "  --help, -h       zeigt diese Hilfe\n"
         "  --version        zeigt die Programmversion\n"
         "\n"
         "Umgebung: ESCDELAY = Millisekunden, die nach ESC auf eine Taste gewartet wird,\n"
         "die mit ESC zusammen eine Alt-Taste ergibt (ohne Angabe 50).\n";
}

// The compiler name comes from predefined macros at build time; Clang is checked first because it
// also defines __GNUC__. curses_version adds the version of the linked curses library.
std::string VersionText() {
#if defined(__clang__)
  const std::string compiler = "Clang " __clang_version__;
#elif defined(__GNUC__)
  const std::string compiler = "GCC " __VERSION__;
#else
  const std::string compiler = "C++";
#endif
  return std::string(kProgramTitle) + "\n" + "Build: " + compiler + ", " + curses_version() +
         "\n";
}

std::string UnknownOptionText(const std::string& option) {
  return "korvant: unbekannte Option " + option + " (korvant --help zeigt die Aufrufe)\n";
}
