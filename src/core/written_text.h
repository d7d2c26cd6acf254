#pragma once
// What the settings add to the text rules of written files: names transliterated or not
// (SAUSG), the season code of the file names (SJAHR) and the side character of boxed
// reports (SRAHM).

#include <string>
#include <string_view>

#include "core/config.h"

// A name or title as it goes into a file: unchanged while SAUSG is on, transliterated
// by ReplaceUmlauts while it is off.
std::string FileText(const Config& config, std::string_view text);

// Characters 3, 4, 6 and 7 of SJAHR ("1998.99" -> "9899"); of a shorter text, those it
// has.
std::string SeasonCode(const Config& config);

// The side character of boxed reports: "║" with SRAHM on, a blank with it off.
char ReportFrameChar(const Config& config);
