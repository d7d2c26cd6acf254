#pragma once
// The double frame and the header row that every screen stands in.

#include <string>
#include <string_view>

#include "console/console.h"

inline constexpr std::string_view kProgramTitle = "KORVANT 1.16";

// Rows 2 and 3: title, centre text and the free-memory figure.
void DrawHeader(Console& con);
// The complete empty screen: frame, header and a blank key-hint line.
void DrawFrame(Console& con);

// Restores a header text from its stored form (letters and digits mirrored in their
// alphabets), cut to 78 characters.
std::string UnscrambleText(std::string_view stored);
