#pragma once
// Text files for tests: lines written readably in UTF-8 become CP437 lines with CR LF.

#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/cp437.h"

inline std::string Cp437Lines(std::initializer_list<std::string_view> lines) {
  std::string text;
  for (const std::string_view line : lines) text += Cp437(line) + "\r\n";
  return text;
}
