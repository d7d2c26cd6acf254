/*
 * Reads and writes length-prefixed text fields, capping the length at the capacity and, when
 * reading, at the bytes the field holds.
 */
#include "core/short_string.h"

#include <algorithm>

std::string ReadShortString(std::string_view field, std::size_t capacity) {
  if (field.empty()) return {};
  std::size_t length = std::min<std::size_t>(static_cast<unsigned char>(field[0]), capacity);
  // A 5-byte field with length byte 200 and capacity 22 yields 4 characters.
  length = std::min(length, field.size() - 1);
  return std::string(field.substr(1, length));
}

void AppendShortString(std::string& out, std::string_view text, std::size_t capacity) {
  const std::size_t length = std::min(text.size(), capacity);
  out.push_back(static_cast<char>(length));
  out.append(text.substr(0, length));
  out.append(capacity - length, '\0');
}
