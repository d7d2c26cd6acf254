#include "platform/signals.h"

#include <unistd.h>

#include <csignal>
#include <utility>

namespace {

// What a signal handler may touch: plain flags and a function pointer.
volatile std::sig_atomic_t deferring = 0;
volatile std::sig_atomic_t pendingSignal = 0;
void (*volatile terminalRestore)() = nullptr;

std::function<void(int)>& TerminationHandler() {
  static std::function<void(int)> handler;
  return handler;
}

[[noreturn]] void EndAfterSignal(int signal) {
  if (auto restore = terminalRestore) restore();
  _exit(128 + signal);
}

void OnCrash(int signal) { EndAfterSignal(signal); }

void OnTermination(int signal) {
  if (deferring) {
    pendingSignal = signal;
    return;
  }
  EndAfterSignal(signal);
}

void Install(int signal, void (*handler)(int), int flags) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  // No SA_RESTART: a signal wakes a waiting key read at once.
  action.sa_flags = flags;
  sigaction(signal, &action, nullptr);
}

}  // namespace

void InstallSignalHandlers() {
  // A crash inside the restore itself must not loop: the second one ends by default.
  for (const int signal : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGQUIT}) {
    Install(signal, OnCrash, SA_RESETHAND);
  }
  for (const int signal : {SIGHUP, SIGTERM, SIGINT}) Install(signal, OnTermination, 0);
  Install(SIGXFSZ, SIG_IGN, 0);
}

void SetSignalTerminalRestore(void (*restore)()) { terminalRestore = restore; }

void DeferTermination(std::function<void(int)> onTerminate) {
  TerminationHandler() = std::move(onTerminate);
  deferring = 1;
}

int PendingTermination() { return pendingSignal; }

void RunPendingTermination() {
  const int signal = pendingSignal;
  if (signal == 0) return;
  pendingSignal = 0;
  if (TerminationHandler()) TerminationHandler()(signal);
}
