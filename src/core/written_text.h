#pragma once
// What the settings add to the text rules of written files: names transliterated or not
// (SAUSG) and the side character of boxed reports (SRAHM).

#include <string>
#include <string_view>

#include "core/config.h"

// A name or title as it goes into a file: unchanged while SAUSG is on, transliterated
// by ReplaceUmlauts while it is off.
std::string FileText(const Config& config, std::string_view text);
// FileText(config, text) appended to the line, without a text of its own.
void AppendFileText(std::string& line, const Config& config, std::string_view text);

// The side character of boxed reports: "║" with SRAHM on, a blank with it off.
char ReportFrameChar(const Config& config);
