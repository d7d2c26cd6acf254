/*
 * Draws the frame, then tests the date against four greeting cases in turn. Each match writes its
 * lines, waits for a key and redraws the frame. None of the fixed day ranges overlap, so at most
 * one greeting shows.
 */
#include "app/greetings.h"

#include "console/frame.h"
#include "console/keys.h"
#include "console/screen.h"
#include "platform/cp437.h"
#include "text/text.h"

namespace {

// The birthday of the program's author.
constexpr int kBirthdayDay = 17;
constexpr int kBirthdayMonth = 3;
constexpr int kBirthYear = 1971;

// The redraw wipes the greeting, so the next greeting or screen starts on an empty frame.
void AwaitKeyAndRedraw(Console& con) {
  ShowKeyHints(con, "<Taste>", HintAlignment::Right);
  WaitForKey(con);
  DrawFrame(con);
}

}  // namespace

void ShowGreetings(Console& con, const Date& today) {
  DrawFrame(con);
  if (today.day == kBirthdayDay && today.month == kBirthdayMonth) {
    WriteCentred(con, 10, "Wichtige Mitteilung:");
    // The age in whole years comes from the year alone: the test's year 2026 gives 55.
    WriteCentred(con, kMessageRow, "Vor " + IntToText(today.year - kBirthYear) +
                              " Jahren erblickte der Programmautor das Licht der Welt.");
    WriteCentred(con, 16, "H A P P Y   B I R T H D A Y");
    AwaitKeyAndRedraw(con);
  }
  if (today.month == 12 && today.day >= 24 && today.day <= 26) {
    WriteCentred(con, kMessageRow, "F R O H E   W E I H N A C H T E N !!!");
    AwaitKeyAndRedraw(con);
  }
  if (today.month == 12 && today.day == 31) {
    WriteCentred(con, kMessageRow, "Einen guten Rutsch ins Jahr " + IntToText(today.year + 1));
    WriteCentred(con, 14, Cp437("Möge Ihr Tippspiel ein spannendes neues Jahr erleben!"));
    AwaitKeyAndRedraw(con);
  }
  if (today.month == 1 && today.day == 1) {
    WriteCentred(con, kMessageRow, "P R O S I T   N E U J A H R !!!");
    AwaitKeyAndRedraw(con);
  }
}
