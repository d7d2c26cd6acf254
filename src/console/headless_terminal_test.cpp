/*
 * Shows that a headless run ends with code 1 at the first key it would need. EndOf draws the
 * frame, runs the given actions on a fresh Console and catches the ProgramEnd that the terminal's
 * End throws. The end's message, code and host path are then checked.
 */
#include "console/headless_terminal.h"

#include <gtest/gtest.h>

#include "console/console.h"
#include "console/frame.h"
#include "console/keys.h"
#include "console/screen.h"
#include "platform/cp437.h"
#include "platform/program_end.h"

namespace {

// How a run on the headless terminal ended where it wanted a key.
ProgramEnd EndOf(HeadlessTerminal& terminal, const std::function<void(Console&)>& run) {
  // The lambda supplies the console's free-memory figure.
  Console con(terminal, [] { return 1 << 30; });
  DrawFrame(con);
  try {
    run(con);
  } catch (const ProgramEnd& end) {
    return end;
  }
  // Reached only if the actions returned without wanting a key.
  ADD_FAILURE() << "the run did not end";
  return {};
}

TEST(HeadlessTerminal, AKeyWantedEndsTheRunWithCode1) {
  const struct {
    const char* what;
    std::function<void(Console&)> run;
    std::string message;
  } cases[] = {
      // The message that the key answers, whatever else stands in the work area.
      {"message",
       [](Console& con) {
         WriteCentred(con, 12, "Schreibe einfache Tabelle von Spieler 001 und mehr");
         ShowMessage(con, Cp437("Kann Datei nicht öffnen"));
       },
       Cp437("Kann Datei nicht öffnen")},
      {"answer",
       [](Console& con) {
         WriteCentred(con, 14, "SYSTEM\\");
         // The answer's own message ends the run, not the "SYSTEM\" text centred on row 14.
         AwaitAnswer(con, "Die Saison in SYSTEM\\ ist offen.");
       },
       "Die Saison in SYSTEM\\ ist offen."},
      // Any other key: the rows of the work area that hold text.
      {"key",
       [](Console& con) {
         WriteCentred(con, 12, Cp437("Überprüfen Sie"));
         WriteAt(con, 30, 16, "  das Ende.  ");
         // A plain key takes the work-area rows that hold text, each trimmed, and joins them with
         // one blank.
         WaitForKey(con);
       },
       Cp437("Überprüfen Sie das Ende.")},
      {"empty", [](Console& con) { ReadKeyName(con); },
       "Ohne Bildschirm wartet korvant auf keine Taste."},
  };
  for (const auto& c : cases) {
    HeadlessTerminal terminal([] { return std::string(); }, [](std::string_view) {});
    const ProgramEnd end = EndOf(terminal, c.run);
    EXPECT_EQ(end.code, 1) << c.what;
    EXPECT_EQ(end.message, c.message) << c.what;
    EXPECT_EQ(end.hostPath, "") << c.what;
  }
}

TEST(HeadlessTerminal, NoticesArePassedOnAndTheRunGoesOn) {
  std::string notices;
  HeadlessTerminal terminal([] { return std::string(); },
                            [&notices](std::string_view notice) { (notices += notice) += '|'; });
  const ProgramEnd end = EndOf(terminal, [](Console& con) {
    WriteCentred(con, 12, "Tipper mit Default-ID 9 nicht vorhanden.");
    AwaitNotice(con, "Tipper mit Default-ID 9 nicht vorhanden.");
    AwaitNotice(con, "ACHTUNG: zwei Zeilen");
    ShowMessage(con, "Ende");
  });
  // Both notices were passed on without ending the run. The run ended only at ShowMessage.
  EXPECT_EQ(notices, "Tipper mit Default-ID 9 nicht vorhanden.|ACHTUNG: zwei Zeilen|");
  EXPECT_EQ(end.message, "Ende");
}

TEST(HeadlessTerminal, NamesTheFileThatCouldNotBeCreated) {
  // The failed-file callback's path becomes the end's host path. The message itself names no file.
  HeadlessTerminal terminal([] { return std::string("/season/HISCORE/TIP01P.ERG"); },
                            [](std::string_view) {});
  const ProgramEnd end = EndOf(terminal, [](Console& con) {
    // ShowProgress does nothing on this terminal, so the run goes on to the message.
    con.ShowProgress();
    ShowMessage(con, "Fehler beim Erstellen einer Statistik-Datei!", 10);
  });
  EXPECT_EQ(end.message, "Fehler beim Erstellen einer Statistik-Datei!");
  EXPECT_EQ(end.hostPath, "/season/HISCORE/TIP01P.ERG");
}

}  // namespace
