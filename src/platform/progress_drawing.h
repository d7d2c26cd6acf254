#pragma once
// When a terminal shows the screen for a progress text: a new status text in the
// key-hint line at once, since the work it announces may run long without another
// chance to draw; other changes, such as counters, at most every 50 ms.

#include <chrono>

#include "platform/terminal.h"

constexpr std::chrono::milliseconds kProgressInterval{50};

// shown: the screen on the terminal, nothing when none has been drawn yet.
bool ProgressDrawDue(const ScreenCells* shown, const ScreenCells& cells,
                     std::chrono::steady_clock::duration sinceLastDraw);
