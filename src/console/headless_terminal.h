#pragma once
// The terminal of the commands without a screen: its cells are drawn for nobody and it
// has no key to give. Where a key is wanted the run ends with code 1, so that a failure
// that waits for the operator ends the command instead of waiting for ever: with the
// message the key would answer, or else with the text of the work area. A notice after
// which the action goes on is passed on instead, and the run goes on.

#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/terminal.h"

class HeadlessTerminal final : public TerminalBackend {
 public:
  // The host path of a file that could not be created just before, "" when none: the
  // run ends naming it, since some messages name no file.
  using FailedFile = std::function<std::string()>;
  // Takes a notice (CP437, one line).
  using NoticeSink = std::function<void(std::string_view)>;

  HeadlessTerminal(FailedFile failedFile, NoticeSink onNotice)
      : failedFile_(std::move(failedFile)), onNotice_(std::move(onNotice)) {}

  [[noreturn]] KeyPress ReadKey(const ScreenCells& cells) override;
  [[noreturn]] KeyPress ReadAnswer(const ScreenCells& cells, std::string_view message) override;
  KeyPress ReadNoticeKey(const ScreenCells& cells, std::string_view notice) override;
  void ShowProgress(const ScreenCells&) override {}

 private:
  [[noreturn]] void End(std::string message) const;

  FailedFile failedFile_;
  NoticeSink onNotice_;
};
