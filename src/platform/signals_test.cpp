/*
 * Runs each case in a death-test child and checks its exit code and stderr: crash and termination
 * signals end with 128 + n after the restore hook, deferred ones wait for RunPendingTermination,
 * and SIGXFSZ is ignored.
 */
#include "platform/signals.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>

// Every case runs in a child process: the handlers must not stay in the test binary.
namespace {

// The restore hook for these tests: write is async-signal-safe, so it may run inside a handler,
// and its text on stderr shows that the hook ran.
void WriteRestored() {
  constexpr char kText[] = "terminal restored\n";
  [[maybe_unused]] const auto written = write(STDERR_FILENO, kText, sizeof kText - 1);
}

TEST(SignalsDeathTest, TerminationAndCrashRestoreTheTerminalAndEndWith128PlusN) {
  for (const int signal : {SIGHUP, SIGTERM, SIGINT, SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT,
                           SIGQUIT}) {
    // The _exit(0) is reached only if the handler returned, which would give exit code 0 instead
    // of 128 + n.
    EXPECT_EXIT(
        {
          InstallSignalHandlers();
          SetSignalTerminalRestore(WriteRestored);
          raise(signal);
          _exit(0);
        },
        testing::ExitedWithCode(128 + signal), "terminal restored")
        << signal;
  }
}

TEST(SignalsDeathTest, WithoutATerminalNothingIsRestored) {
  // The pattern "^$" fits only empty stderr, so the hook cleared with nullptr must not run.
  EXPECT_EXIT(
      {
        InstallSignalHandlers();
        SetSignalTerminalRestore(WriteRestored);
        SetSignalTerminalRestore(nullptr);
        raise(SIGTERM);
      },
      testing::ExitedWithCode(128 + SIGTERM), "^$");
}

TEST(SignalsDeathTest, DeferredTerminationWaitsForTheKeyRead) {
  for (const int signal : {SIGHUP, SIGTERM, SIGINT}) {
    // The deferred handler exits with 100 + n, so it can be told apart from the plain 128 + n
    // path; exit 1 or 2 means the signal was not noted or not handed on.
    EXPECT_EXIT(
        {
          InstallSignalHandlers();
          SetSignalTerminalRestore(WriteRestored);
          DeferTermination([](int noted) { _exit(100 + noted); });
          raise(signal);
          // Still running: the signal is only noted.
          if (PendingTermination() != signal) _exit(1);
          RunPendingTermination();
          _exit(2);
        },
        testing::ExitedWithCode(100 + signal), "^$")
        << signal;
  }
}

// Exit 42 needs exactly two calls: the run before any signal and the second run after SIGHUP add
// none.
TEST(SignalsDeathTest, DeferredTerminationRunsOncePerSignal) {
  EXPECT_EXIT(
      {
        static int calls = 0;
        static int lastSignal = 0;
        InstallSignalHandlers();
        DeferTermination([](int noted) {
          ++calls;
          lastSignal = noted;
        });
        RunPendingTermination();  // nothing noted yet
        if (calls != 0) _exit(1);
        raise(SIGHUP);
        RunPendingTermination();
        RunPendingTermination();
        if (PendingTermination() != 0 || lastSignal != SIGHUP) _exit(2);
        raise(SIGTERM);
        RunPendingTermination();
        _exit(calls == 2 && lastSignal == SIGTERM ? 42 : 3);
      },
      testing::ExitedWithCode(42), "");
}

TEST(SignalsDeathTest, FileSizeLimitSignalIsIgnored) {
  EXPECT_EXIT(
      {
        InstallSignalHandlers();
        raise(SIGXFSZ);
        _exit(7);
      },
      testing::ExitedWithCode(7), "");
}

}  // namespace
