#pragma once
// Ending the program from deep inside an action: EndProgram throws the one exception
// that only main catches; main restores the terminal and returns the code.

#include <string>
#include <utility>

struct ProgramEnd {
  int code = 0;
  // The message of a failure, printed once more on stderr after the terminal is back.
  std::string message;
};

[[noreturn]] inline void EndProgram(int code, std::string message = {}) {
  throw ProgramEnd{code, std::move(message)};
}
