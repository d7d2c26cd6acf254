#include "core/written_text.h"

#include "text/report_text.h"

std::string FileText(const Config& config, std::string_view text) {
  return config.SAUSG ? std::string(text) : ReplaceUmlauts(text);
}

char ReportFrameChar(const Config& config) { return config.SRAHM ? '\xBA' : ' '; }
