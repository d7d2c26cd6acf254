#include "reports/rehearsal_script.h"

#include <iterator>

namespace {

// Bytes gathered before they are handed over (each hand-over may wake the performance,
// so not every small file is handed over by itself), and bytes handed over but not
// performed before the rehearsal waits.
constexpr std::size_t kBatchBytes = 65536;
constexpr std::size_t kUnperformedBytes = 8 << 20;

}  // namespace

void RehearsalScript::Add(ScriptStep step) {
  if (stopped_) throw RehearsalStopped{};
  AddQuietly(std::move(step));
}

void RehearsalScript::AddQuietly(ScriptStep step) {
  addingBytes_ += step.text.size();
  adding_.push_back(std::move(step));
  if (addingBytes_ >= kBatchBytes) Hand();
}

void RehearsalScript::Hand() {
  std::unique_lock<std::mutex> lock(mutex_);
  HandLocked(lock);
}

void RehearsalScript::HandLocked(std::unique_lock<std::mutex>& lock) {
  changed_.wait(lock, [&] { return stopped_ || handedBytes_ < kUnperformedBytes; });
  if (!stopped_) {
    handed_.insert(handed_.end(), std::make_move_iterator(adding_.begin()),
                   std::make_move_iterator(adding_.end()));
    handedBytes_ += addingBytes_;
  }
  adding_.clear();
  addingBytes_ = 0;
  changed_.notify_all();
}

void RehearsalScript::End(std::optional<ReportOutcome> outcome) {
  std::unique_lock<std::mutex> lock(mutex_);
  HandLocked(lock);
  outcome_ = outcome;
  ended_ = true;
  changed_.notify_all();
}

std::vector<ScriptStep> RehearsalScript::Take() {
  std::unique_lock<std::mutex> lock(mutex_);
  changed_.wait(lock, [&] { return ended_ || !handed_.empty(); });
  std::vector<ScriptStep> steps;
  steps.swap(handed_);
  handedBytes_ = 0;
  changed_.notify_all();
  return steps;
}

void RehearsalScript::Stop() {
  const std::lock_guard<std::mutex> lock(mutex_);
  stopped_ = true;
  changed_.notify_all();
}
