/*
 * Edits one game's date in its grid row: the day field is read first and the month field only
 * after a day of 1..31, each starting from the stored value. The pair is stored only if it passes
 * the checks in GameDateAccepted. Afterwards the row is always redrawn from the stored date, so a
 * cancelled or rejected entry leaves no typed digits on screen.
 */
#include "entry/game_date_input.h"

#include "console/fields.h"
#include "console/keys.h"
#include "console/screen.h"
#include "core/season_years.h"
#include "text/report_text.h"
#include "text/text.h"

namespace {

constexpr int kDayColumn = 6;
constexpr int kMonthColumn = 9;

// Callers have already limited day to 1..31 and month to 1..12. February takes 29 only in a leap
// season and never 30 or 31; other months take 30, and 31 only in the seven long months.
bool DayInMonth(const Config& config, int day, int month) {
  if (day <= 28) return true;
  if (month == 2) return day == 29 && SeasonHasLeapDay(config.SJAHR);
  if (day <= 30) return true;
  return month == 1 || month == 3 || month == 5 || month == 7 || month == 8 || month == 10 ||
         month == 12;
}

// Months are compared in season order, not calendar order. With a period from 15 August, 31 July
// fails and 10 March passes; in August itself the day decides, so 14 fails and 15 passes.
bool NotBeforePeriod(const ReportPeriod& period, int day, int month) {
  const int order = SeasonOrderMonth(month);
  const int start = SeasonOrderMonth(period.fromMonth);
  return order > start || (order == start && day >= period.fromDay);
}

// One two-column part of the date, starting from its current value: digits while the
// value stays within the maximum, BACK, RET. ESC gives -1.
int ReadDatePart(Console& con, int column, int row, int value, int maximum) {
  ShowKeyHints(con, "<0..9> <BACK> <ESC> <ENTER>", HintAlignment::Right);
  NumberField field{value, maximum, false, false};
  UseHighlightColours(con);
  WriteAt(con, column, row, RightAligned(field.value, 2));
  FieldStep step = FieldStep::Continue;
  while (step == FieldStep::Continue) {
    step = NumberFieldKey(field, ReadKeyName(con));
    // ESC becomes -1 so callers can tell it from 0, which a value erased with BACK and confirmed
    // with RET also gives.
    if (step == FieldStep::Cancel) field.value = -1;
    WriteAt(con, column, row, Spaces(2));
    // A value of 0 is shown as a blank field while typing, not as "0".
    if (field.value > 0) WriteAt(con, column, row, RightAligned(field.value, 2));
  }
  UseNormalColours(con);
  // The confirmed value is redrawn zero-padded in normal colours; after ESC the field keeps the
  // blank it was just given.
  if (field.value >= 0) WriteAt(con, column, row, ZeroPadded(field.value, 2));
  return field.value;
}

}  // namespace

std::string GameDateText(const GameDate& date) {
  return ZeroPadded(date.day, 2) + "." + ZeroPadded(date.month, 2) + ".";
}

bool GameDateAccepted(const Config& config, const ReportPeriod& period, int day, int month) {
  if (day < 1 || day > 31 || month < 1 || month > 12) return false;
  return DayInMonth(config, day, month) && NotBeforePeriod(period, day, month);
}

bool EditGameDate(Context& ctx, int game, int row) {
  GameDate& date = ctx.season.gameDates[game];
  bool stored = false;
  const int day = ReadDatePart(ctx.con, kDayColumn, row, date.day, 31);
  // A day of 0 or -1 ends the edit here, so the month field is never opened.
  if (day >= 1 && day <= 31) {
    const int month = ReadDatePart(ctx.con, kMonthColumn, row, date.month, 12);
    if (GameDateAccepted(ctx.config, ctx.season.reportPeriod, day, month)) {
      date = {static_cast<std::uint8_t>(day), static_cast<std::uint8_t>(month)};
      // True whenever the typed pair passes, even if it equals the date already stored.
      stored = true;
    }
  }
  WriteAt(ctx.con, kDayColumn, row, GameDateText(date));
  return stored;
}
