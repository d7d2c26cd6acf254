#pragma once
// What a rehearsed report run did, step by step, handed from the thread that rehearses
// it to the thread that performs it on the real files and screen. Steps are handed over
// in batches; the rehearsal waits while much of the script is still unperformed, so
// memory follows the performance, not the run.

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "console/file_failure.h"
#include "platform/terminal.h"

struct ScriptStep {
  enum class Kind { Create, Append, Write, Close, Remove, MakeDirectory, Show };
  Kind kind;
  // Create, Append, Write and Close: which of the run's files, counted from 0.
  std::size_t file = 0;
  // A host path, or the bytes of a Write.
  std::string text;
  // Show: the screen the run showed as its progress.
  std::unique_ptr<ScreenCells> cells;
};

// The rehearsal cannot go on: the performance stopped, or the run wants a key.
struct RehearsalStopped {};

class RehearsalScript {
 public:
  // The rehearsal's side. Throws RehearsalStopped once the performance has stopped.
  void Add(ScriptStep step);
  // A step that must not throw (a file closed while the run unwinds).
  void AddQuietly(ScriptStep step);
  // The run ended with this outcome, or could not be rehearsed (nothing).
  void End(std::optional<ReportOutcome> outcome);

  // The performance's side: the next batch of steps, waiting for it; empty when the
  // script has ended and everything was taken.
  std::vector<ScriptStep> Take();
  // How the rehearsal ended; only once Take gave nothing.
  std::optional<ReportOutcome> Outcome() const { return outcome_; }
  // The performance cannot go on: the rehearsal stops at its next step.
  void Stop();

 private:
  // Hands the steps added so far to the performance.
  void Hand();
  void HandLocked(std::unique_lock<std::mutex>& lock);

  std::vector<ScriptStep> adding_;
  std::size_t addingBytes_ = 0;

  std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<ScriptStep> handed_;
  std::size_t handedBytes_ = 0;
  bool ended_ = false;
  // Set under the mutex; read without it by every step of the rehearsal.
  std::atomic<bool> stopped_ = false;
  std::optional<ReportOutcome> outcome_;
};
