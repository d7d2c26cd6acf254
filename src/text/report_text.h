#pragma once
// The text rules every written file follows: right-aligned fields, lines padded to a
// column, umlauts transliterated for readers without code page 437. Numbers with leading
// zeros: ZeroPadded, which this header brings along. What the settings add to them is in
// core/written_text.h.

#include <string>
#include <string_view>

#include "text/text.h"

// The text right-aligned in a field of the width: blanks in front up to the width;
// a text that already fills it gets none.
std::string RightAligned(std::string_view text, int width);
std::string RightAligned(int value, int width);
// RightAligned(...) appended to the line, without a text of its own.
void AppendRightAligned(std::string& line, std::string_view text, int width);
void AppendRightAligned(std::string& line, int value, int width);

// Appends blanks until the line holds `column` characters; a line that already reaches
// the column stays as it is, so the next field follows directly.
void PadToColumn(std::string& line, int column);

// Every umlaut and accented letter of the table replaced by plain letters ("ü" -> "ue",
// "ß" -> "ss", "é" -> "e"); all other characters copied. The result is cut to 255.
std::string ReplaceUmlauts(std::string_view text);
// ReplaceUmlauts(text) appended to the line, without a text of its own.
void AppendReplacingUmlauts(std::string& line, std::string_view text);
