#pragma once
// The key test (korvant --keys): inside the program's frame, every key pressed is listed
// with its key name and its two codes, so that an operator sees at once which keys the
// terminal delivers. F10 ends it.

#include "console/console.h"

void RunKeyTest(Console& con);
