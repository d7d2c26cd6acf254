#pragma once
// The report period of the output menu: F11 edits its first day, F12 its last, each as a
// day field and a month field on the row of its label.

#include <string_view>

#include "console/context.h"

enum class PeriodEnd { From, To };

// Reads day and month into the fields and stores them only when both were accepted with
// ENTER, the date exists in the season and the period keeps its season order; a refused
// date changes nothing and says nothing.
void EditPeriodDate(Context& ctx, PeriodEnd end);

// The day exists in the month (1..12) of the season: 29 February only when the season's
// second calendar year is a leap year.
bool DateExists(int day, int month, std::string_view seasonText);
