/*
 * Applies the SAUSG and SRAHM settings to written text; FileText is a thin wrapper over
 * AppendFileText, which copies or transliterates.
 */
#include "core/written_text.h"

#include "text/report_text.h"

std::string FileText(const Config& config, std::string_view text) {
  std::string line;
  AppendFileText(line, config, text);
  return line;
}

void AppendFileText(std::string& line, const Config& config, std::string_view text) {
  if (config.SAUSG) {
    line += text;
  } else {
    AppendReplacingUmlauts(line, text);
  }
}

char ReportFrameChar(const Config& config) { return config.SRAHM ? '\xBA' : ' '; }
