#pragma once
// The greetings on a few days of the year, shown before the season is loaded.

#include "console/console.h"
#include "platform/clock.h"

// Draws the frame and, on a greeting day, shows its greeting and waits for a key.
void ShowGreetings(Console& con, const Date& today);
