#pragma once
// A console on the test backend: keys come from a script of key names, rows are read
// back as UTF-8 text.

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "console/console.h"
#include "console/keys.h"
#include "platform/cp437.h"
#include "platform/test_backend.h"

// The key press that produces a key name (UTF-8, as the tables name it). Beyond the key
// names: "SPACE" for the space bar, and any single character for the key that types it
// ("A", "Ä", "ß", "$").
inline KeyPress KeyPressFor(std::string_view utf8Name) {
  if (utf8Name == "SPACE") return {32, 0};
  const std::string name = Cp437(utf8Name);
  for (int code = 1; code < 256; ++code) {
    if (CharacterKeyName(static_cast<std::uint8_t>(code)) == name) {
      return {static_cast<std::uint8_t>(code), 0};
    }
  }
  for (int code = 1; code < 256; ++code) {
    if (ExtendedKeyName(static_cast<std::uint8_t>(code)) == name) {
      return {0, static_cast<std::uint8_t>(code)};
    }
  }
  if (name.size() == 1) return {static_cast<std::uint8_t>(name[0]), 0};
  throw std::invalid_argument("no key gives the name " + std::string(utf8Name));
}

inline std::vector<KeyPress> KeyScript(std::initializer_list<std::string_view> names) {
  std::vector<KeyPress> keys;
  for (auto name : names) keys.push_back(KeyPressFor(name));
  return keys;
}

// Columns first..last of a row of a screen, as UTF-8.
inline std::string TextAt(const ScreenCells& cells, int row, int first, int last) {
  std::string bytes;
  for (int column = first; column <= last; ++column) {
    bytes.push_back(static_cast<char>(CellAt(cells, column, row).character));
  }
  return Cp437ToUtf8(bytes);
}

struct TestScreen {
  explicit TestScreen(std::initializer_list<std::string_view> keys = {},
                      std::int32_t freeMemory = 123456)
      : backend(KeyScript(keys)), con(backend, [freeMemory] { return freeMemory; }) {}

  // Row 1..25 as UTF-8 text of 80 glyphs.
  std::string Row(int row) const { return RowText(con.Cells(), row); }
  // Columns first..last of a row.
  std::string Text(int row, int first, int last) const {
    return TextAt(con.Cells(), row, first, last);
  }
  std::uint8_t Attribute(int column, int row) const {
    return CellAt(con.Cells(), column, row).attribute;
  }

  TestBackend backend;
  Console con;
};
