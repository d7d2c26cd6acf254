/*
 * Gives three reports fixed outcomes and records each call's index in a string, so "01" proves
 * that the report after an abandoning one was never called.
 */
#include "reports/report_sequence.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(WriteReportsInOrder, AnAbandonedReportStopsTheRestAPassedOverFileDoesNot) {
  using enum ReportOutcome;
  const struct {
    std::vector<ReportOutcome> outcomes;
    std::string run;
    ReportOutcome result;
  } cases[] = {
      {{Written, Written, Written}, "012", Written},
      {{Written, Skipped, Written}, "012", Skipped},
      {{Skipped, Written, Written}, "012", Skipped},
      {{Written, Abandoned, Written}, "01", Abandoned},
      {{Skipped, Abandoned, Written}, "01", Abandoned},
  };
  for (const auto& c : cases) {
    std::string run;
    const auto report = [&](std::size_t i) {
      // i is captured by value because the outer lambda's parameter is gone once it returns; run
      // and c stay captured by reference.
      return [&, i] {
        run += std::to_string(i);
        return c.outcomes[i];
      };
    };
    EXPECT_EQ(WriteReportsInOrder({report(0), report(1), report(2)}), c.result) << c.run;
    EXPECT_EQ(run, c.run);
  }
}

}  // namespace
