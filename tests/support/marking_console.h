#pragma once
// A test console that leaves a mark in one cell after every key read. When the mark
// still stands at the next key read, the screen was not drawn there again: this is how
// tests tell the keys that redraw from those that leave the screen alone.

#include <initializer_list>
#include <string_view>
#include <vector>

#include "support/test_console.h"

class MarkingBackend : public TestBackend {
 public:
  MarkingBackend(std::vector<KeyPress> script, int column, int row)
      : TestBackend(std::move(script)), column_(column), row_(row) {}

  KeyPress ReadKey(const ScreenCells& cells) override {
    const KeyPress key = TestBackend::ReadKey(cells);
    if (con != nullptr) {
      const int column = con->CursorColumn();
      const int row = con->CursorRow();
      con->GotoXY(column_, row_);
      con->Write(std::string(1, kMark));
      con->GotoXY(column, row);
    }
    return key;
  }

  // Whether the mark stood in its cell when key read `index` (from 0) came.
  bool MarkedAt(std::size_t index) const {
    return CellAt(ScreensAtKeys().at(index), column_, row_).character ==
           static_cast<std::uint8_t>(kMark);
  }

  Console* con = nullptr;

 private:
  static constexpr char kMark = '\xFE';
  int column_;
  int row_;
};

struct MarkingScreen {
  MarkingScreen(std::initializer_list<std::string_view> keys, int column, int row)
      : backend(KeyScript(keys), column, row), con(backend, [] { return 123456; }) {
    backend.con = &con;
  }

  MarkingBackend backend;
  Console con;
};
