#pragma once
// The text rules every written file follows: right-aligned fields, lines padded to a
// column, umlauts transliterated for readers without code page 437 and the side
// character of boxed reports. Numbers with leading zeros: ZeroPadded, which this header
// brings along.

#include <string>
#include <string_view>

#include "console/text.h"
#include "core/config.h"

// The text right-aligned in a field of the width: blanks in front up to the width;
// a text that already fills it gets none.
std::string RightAligned(std::string_view text, int width);
std::string RightAligned(int value, int width);

// Appends blanks until the line holds `column` characters; a line that already reaches
// the column stays as it is, so the next field follows directly.
void PadToColumn(std::string& line, int column);

// Every umlaut and accented letter of the table replaced by plain letters ("ü" -> "ue",
// "ß" -> "ss", "é" -> "e"); all other characters copied. The result is cut to 255.
std::string ReplaceUmlauts(std::string_view text);

// A name or title as it goes into a file: unchanged while SAUSG is on, transliterated
// by ReplaceUmlauts while it is off.
std::string FileText(const Config& config, std::string_view text);

// The side character of boxed reports: "║" with SRAHM on, a blank with it off.
char ReportFrameChar(const Config& config);
