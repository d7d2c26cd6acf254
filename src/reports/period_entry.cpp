/*
 * Edits one end of the season's report period from the keyboard. EditPeriodDate reads a day field
 * and then a month field on that end's row, and stores both only when each was accepted, the date
 * exists in the season and the period stays in season order. ReadDateField drives a NumberField
 * with key names until it stops, repainting the field after every key. DateExists checks a day
 * against its month, and lets the season text decide 29 February.
 */
#include "reports/period_entry.h"

#include "console/fields.h"
#include "console/keys.h"
#include "console/screen.h"
#include "core/season_years.h"
#include "reports/league_table.h"
#include "text/report_text.h"

namespace {

// Screen columns of the two-digit day and month fields; the month field starts three columns after
// the day field.
constexpr int kDayColumn = 53;
constexpr int kMonthColumn = 56;

// Blanks both cells first, so a value that shrinks from two digits to one, or to 0, leaves no
// stale digit behind; 0 stays blank.
void ShowFieldValue(Console& con, int column, int row, int value) {
  WriteAt(con, column, row, "  ");
  if (value > 0) WriteAt(con, column, row, RightAligned(value, 2));
}

// One field, typed in the highlight colours: digits append while the number stays below
// the limit, BACK drops the last one, ENTER accepts, ESC gives the limit. The value, or 0
// when it is 0 or reached the limit.
int ReadDateField(Console& con, int column, int row, int stored, int limit) {
  UseHighlightColours(con);
  NumberField field{stored, limit - 1, /*takesDel=*/false};
  ShowFieldValue(con, column, row, field.value);
  FieldStep step = FieldStep::Continue;
  while (step == FieldStep::Continue) {
    step = NumberFieldKey(field, ReadKeyName(con));
    // ESC turns the value into the limit, which the final check maps to 0, so a cancel refuses
    // just as an empty field does.
    if (step == FieldStep::Cancel) field.value = limit;
    ShowFieldValue(con, column, row, field.value);
  }
  UseNormalColours(con);
  WriteAt(con, column, row, ZeroPadded(field.value, 2));
  // With limit 32, an accepted 31 returns 31, while 0 or the ESC value 32 returns 0.
  return field.value >= 1 && field.value < limit ? field.value : 0;
}

}  // namespace

// Example: day 31 in month 4 passes neither the 28 nor the 30 test and April is not in the list,
// so it is false; day 30 in month 2 is false because February takes only 29 beyond 28.
bool DateExists(int day, int month, std::string_view seasonText) {
  if (day < 1 || month < 1 || month > 12) return false;
  if (day <= 28) return true;
  if (month == 2) return day == 29 && SeasonHasLeapDay(seasonText);
  if (day <= 30) return true;
  return day == 31 && (month == 1 || month == 3 || month == 5 || month == 7 || month == 8 ||
                       month == 10 || month == 12);
}

void EditPeriodDate(Context& ctx, PeriodEnd end) {
  Console& con = ctx.con;
  ReportPeriod& period = ctx.season.reportPeriod;
  const bool to = end == PeriodEnd::To;
  const int row = to ? 19 : 18;
  ShowKeyHints(con, "<0..9> <BACK> <ESC> <ENTER>", HintAlignment::Right);
  const int day = ReadDateField(con, kDayColumn, row, to ? period.toDay : period.fromDay, 32);
  // A refused day leaves the month field unread and the period unchanged.
  if (day == 0) return;
  const int month =
      ReadDateField(con, kMonthColumn, row, to ? period.toMonth : period.fromMonth, 13);
  // The fields only bound day and month separately, so a day such as 31 is checked against its
  // month here.
  if (month == 0 || !DateExists(day, month, ctx.config.SJAHR)) return;
  // The new date is compared with the other end as it is stored now, so the From end may not pass
  // To, and To may not come before From.
  const bool inOrder = to ? SeasonDateNotAfter(period.fromDay, period.fromMonth, day, month)
                          : SeasonDateNotAfter(day, month, period.toDay, period.toMonth);
  if (!inOrder) return;
  (to ? period.toDay : period.fromDay) = static_cast<std::uint8_t>(day);
  (to ? period.toMonth : period.fromMonth) = static_cast<std::uint8_t>(month);
}
