#include "core/written_text.h"

#include "text/report_text.h"

std::string FileText(const Config& config, std::string_view text) {
  return config.SAUSG ? std::string(text) : ReplaceUmlauts(text);
}

std::string SeasonCode(const Config& config) {
  std::string code;
  for (const std::size_t position : {3u, 4u, 6u, 7u}) {
    if (position <= config.SJAHR.size()) code += config.SJAHR[position - 1];
  }
  return code;
}

char ReportFrameChar(const Config& config) { return config.SRAHM ? '\xBA' : ' '; }
