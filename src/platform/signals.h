#pragma once
// The program's own signal handling, installed before the terminal is set up so that
// ncurses keeps its hands off (its handlers would end the program with exit code 1).
//
// Crash signals (SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGQUIT) put the terminal back
// and end with 128 + n. SIGHUP, SIGTERM and SIGINT do the same, writing nothing, until the
// program defers them; then they only note the signal, and the key read hands it to the
// program, which saves and ends. SIGXFSZ is ignored, so a write past a size limit fails
// like any other write.

#include <functional>

// Installs the handlers; calling it again changes nothing.
void InstallSignalHandlers();

// What puts the terminal back from inside a signal handler: async-signal-safe calls only.
// nullptr when there is no terminal to put back.
void SetSignalTerminalRestore(void (*restore)());

// From now on SIGHUP, SIGTERM and SIGINT only note their number; the next key read (or
// the one waiting now, within a fraction of a second) calls onTerminate with it.
void DeferTermination(std::function<void(int)> onTerminate);

// The signal noted since termination was deferred, 0 when none.
int PendingTermination();

// For the key read while it waits: when a signal is noted, forgets it and calls the
// program's onTerminate with its number.
void RunPendingTermination();
