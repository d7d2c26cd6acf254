/*
 * Parses the command line of the two screenless commands into HeadlessArguments. The first word
 * picks import or reports, and the later words are options or a single directory. Parsing stops at
 * the first problem with error set, or at --help with help set. Only reports accepts --database,
 * --participant and --matchday; the last two take their value either as the next word or after
 * '='.
 */
#include "app/headless_arguments.h"

#include <optional>
#include <string_view>

#include "app/program_arguments.h"

namespace {

constexpr int kHighestId = 254;
constexpr int kLastMatchday = 34;

// "alle" gives `all`; else a number of digits alone within 0..highest.
std::optional<int> ChoiceValue(std::string_view text, int lowest, int highest, int all) {
  if (text == "alle") return all;
  // More than three characters is rejected before the loop, which also keeps the value from
  // overflowing; empty text is not a number.
  if (text.empty() || text.size() > 3) return std::nullopt;
  int value = 0;
  for (const char ch : text) {
    if (ch < '0' || ch > '9') return std::nullopt;
    // Leading zeros pass: "007" gives 7.
    value = value * 10 + (ch - '0');
  }
  // The lowest bound lets 0 be a participant but not a matchday.
  if (value < lowest || value > highest) return std::nullopt;
  return value;
}

// An option of the reports with its value, given as "--option VALUE" or "--option=VALUE".
bool TakeChoice(HeadlessArguments& parsed, std::string_view option, std::string_view value) {
  // "alle" gives -1, the same value the field takes when the text is rejected.
  if (option == "--participant") {
    const auto id = ChoiceValue(value, 0, kHighestId, -1);
    if (!id) parsed.error = "--participant braucht eine ID von 0 bis 254 oder alle";
    parsed.participant = id.value_or(-1);
    return id.has_value();
  }
  // Any other option arriving here is --matchday, since TakesValue lets only these two through;
  // "alle" gives 0.
  const auto matchday = ChoiceValue(value, 1, kLastMatchday, 0);
  if (!matchday) parsed.error = "--matchday braucht einen Spieltag von 1 bis 34 oder alle";
  parsed.matchday = matchday.value_or(0);
  return matchday.has_value();
}

// Under import these options are not recognised and end as an unknown option below.
bool TakesValue(std::string_view option, HeadlessCommand command) {
  return command == HeadlessCommand::Reports &&
         (option == "--participant" || option == "--matchday");
}

}  // namespace

HeadlessArguments ParseHeadlessArguments(const std::vector<std::string>& arguments) {
  HeadlessArguments parsed;
  // With no arguments, or a first word other than import or reports, command stays None.
  if (arguments.empty()) return parsed;
  if (arguments[0] == "import") parsed.command = HeadlessCommand::Import;
  if (arguments[0] == "reports") parsed.command = HeadlessCommand::Reports;
  if (parsed.command == HeadlessCommand::None) return parsed;
  bool directoryGiven = false;
  for (std::size_t i = 1; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    // Help wins over anything after it, but errors found earlier have already returned.
    if (argument == "--help" || argument == "-h") {
      parsed.help = true;
      return parsed;
    }
    if (argument == "--database" && parsed.command == HeadlessCommand::Reports) {
      parsed.database = true;
      continue;
    }
    // The part before the first '=', or the whole argument if there is none: "--matchday=5" gives
    // "--matchday".
    const std::string_view option = argument.substr(0, argument.find('='));
    if (TakesValue(option, parsed.command)) {
      // A shorter option means an '=' follows and the value is the rest; "--matchday=" gives an
      // empty value, which ChoiceValue rejects.
      if (option.size() < argument.size()) {
        if (!TakeChoice(parsed, option, argument.substr(option.size() + 1))) return parsed;
      } else if (i + 1 == arguments.size()) {
        parsed.error = std::string(option) + " braucht einen Wert";
        return parsed;
      } else if (!TakeChoice(parsed, option, arguments[++i])) {
        return parsed;
      }
      continue;
    }
    // Anything else starting with '-', including --database under import, is an unknown option.
    if (argument.starts_with('-')) {
      parsed.error = "unbekannte Option " + std::string(argument);
      return parsed;
    }
    if (directoryGiven) {
      parsed.error = "nur ein Verzeichnis, nicht auch " + std::string(argument);
      return parsed;
    }
    directoryGiven = true;
    // Only the first non-option word sets the directory; a second one is reported as an error
    // above.
    parsed.programDirectory = ProgramDirectoryOf(std::string(argument));
  }
  return parsed;
}

// Anything but Import, None included, gets the reports line.
std::string HeadlessUsageLine(HeadlessCommand command) {
  if (command == HeadlessCommand::Import) return "Aufruf: korvant import [VERZEICHNIS]\n";
  return "Aufruf: korvant reports [VERZEICHNIS] [--participant ID|alle] [--matchday N|alle]"
         " [--database]\n";
}

std::string HeadlessHelpText(HeadlessCommand command) {
  if (command == HeadlessCommand::Import) {
    return HeadlessUsageLine(command) +
           "\n"
           "Liest die Tip-Datei der Saison ohne Bildschirm ein, wie F4 im Hauptmenü: mit\n"
           "denselben Regeln und denselben Zeilen in LOGFILE.TXT. Wurden Tips übernommen,\n"
           "wird die Saison gespeichert wie mit F10.\n"
           "\n"
           "  VERZEICHNIS   der Ordner mit KORVANT.CFG (sonst der aktuelle)\n"
           "  --help, -h    zeigt diese Hilfe\n"
           "\n"
           "Ausgabe: zu jeder FEHLER-Zeile des Logs die Zeile der Tip-Datei und die Regel,\n"
           "dann die Zähler Zeile, Tips, Okay und Fehler. Exit-Code 0; 1 mit der Meldung\n"
           "auf stderr, wenn etwas fehlschlägt, auch wenn die Tip-Datei fehlt oder die\n"
           "Saison in einem anderen korvant geöffnet ist.\n";
  }
  return HeadlessUsageLine(command) +
         "\n"
         "Schreibt ohne Bildschirm, was F9 im Ausgabemenü (F5) schreibt: Tiplisten,\n"
         "Tabellen, Highscores und Statistiken, dieselben Dateien Byte für Byte, die\n"
         "Tabellen über den ganzen Zeitraum 01.07. bis 30.06. Die Saison wird nicht\n"
         "gespeichert.\n"
         "\n"
         "  VERZEICHNIS           der Ordner mit KORVANT.CFG (sonst der aktuelle)\n"
         "  --participant ID      der Spieler mit dieser ID, wie im Ausgabemenü gewählt\n"
         "                        (sonst alle)\n"
         "  --matchday N          der Spieltag N, einer, der für diesen Spieler zählt (für\n"
         "                        alle: für die Ergebnisse; sonst alle Spieltage)\n"
         "  --database            dazu die Datenbankimportdateien von F8\n"
         "  --help, -h            zeigt diese Hilfe\n"
         "\n"
         "Ausgabe: wie viele Dateien in welchen Ordnern geschrieben wurden. Exit-Code 0;\n"
         "1 mit der Meldung auf stderr, wenn etwas fehlschlägt, auch wenn die Saison in\n"
         "einem anderen korvant geöffnet ist.\n";
}
