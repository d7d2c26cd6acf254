#include "reports/rehearsal_script.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace {

ScriptStep Write(std::size_t file, std::string bytes) {
  return {ScriptStep::Kind::Write, file, std::move(bytes), nullptr};
}

// Steps come out in the order they went in, however the two sides take turns, also when
// the rehearsal runs far ahead and must wait for the performance (64 MB in all).
TEST(RehearsalScript, HandsOverEveryStepInOrder) {
  RehearsalScript script;
  constexpr std::size_t kSteps = 4096;
  std::thread rehearsal([&] {
    for (std::size_t i = 0; i < kSteps; ++i) {
      script.Add(Write(i, std::string(i % 7 == 0 ? 65536 : 16 << 10, static_cast<char>(i))));
      if (i % 5 == 0) script.Add({ScriptStep::Kind::Close, i, {}, nullptr});
    }
    script.End(ReportOutcome::Skipped);
  });
  std::vector<std::size_t> written;
  std::size_t closes = 0;
  for (std::vector<ScriptStep> steps = script.Take(); !steps.empty(); steps = script.Take()) {
    for (const ScriptStep& step : steps) {
      if (step.kind == ScriptStep::Kind::Close) {
        EXPECT_EQ(step.file, written.back());
        ++closes;
        continue;
      }
      ASSERT_FALSE(step.text.empty());
      EXPECT_EQ(step.text.front(), static_cast<char>(step.file));
      written.push_back(step.file);
    }
  }
  rehearsal.join();
  ASSERT_EQ(written.size(), kSteps);
  for (std::size_t i = 0; i < kSteps; ++i) EXPECT_EQ(written[i], i);
  EXPECT_EQ(closes, (kSteps + 4) / 5);
  EXPECT_EQ(script.Outcome(), ReportOutcome::Skipped);
}

// Once the performance stops, the rehearsal's next step throws, also while it waits for
// room; a file closed while the run unwinds does not throw.
TEST(RehearsalScript, AStoppedPerformanceStopsTheRehearsal) {
  RehearsalScript script;
  bool stopped = false;
  std::thread rehearsal([&] {
    try {
      for (std::size_t i = 0;; ++i) script.Add(Write(i, std::string(1 << 20, 'x')));
    } catch (const RehearsalStopped&) {
      stopped = true;
    }
    script.AddQuietly({ScriptStep::Kind::Close, 0, {}, nullptr});
    script.End(std::nullopt);
  });
  EXPECT_FALSE(script.Take().empty());
  script.Stop();
  rehearsal.join();
  EXPECT_TRUE(stopped);
  EXPECT_FALSE(script.Outcome().has_value());
}

}  // namespace
