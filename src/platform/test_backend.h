#pragma once
// The terminal of the tests: key presses come from a script, and every screen that was
// shown when a key was read is kept, so tests can check intermediate screens too.

#include <deque>
#include <string>
#include <vector>

#include "platform/terminal.h"

class TestBackend : public TerminalBackend {
 public:
  TestBackend() = default;
  explicit TestBackend(std::vector<KeyPress> script);

  void Push(KeyPress key) { script_.push_back(key); }
  bool ScriptDone() const { return script_.empty(); }

  // Throws std::runtime_error when the script is used up: a test that reads more keys
  // than it scripted has found a fault.
  KeyPress ReadKey(const ScreenCells& cells) override;
  void ShowProgress(const ScreenCells& cells) override;

  // The screens as they stood at each key read, oldest first.
  const std::vector<ScreenCells>& ScreensAtKeys() const { return screensAtKeys_; }
  int ProgressCalls() const { return progressCalls_; }

 private:
  std::deque<KeyPress> script_;
  std::vector<ScreenCells> screensAtKeys_;
  int progressCalls_ = 0;
};

// Row (1..25) of a screen as UTF-8 text of 80 glyphs.
std::string RowText(const ScreenCells& cells, int row);
