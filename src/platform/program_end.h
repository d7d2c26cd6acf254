#pragma once
// Ending the program from deep inside an action: EndProgram throws the one exception
// that only main catches; main restores the terminal and returns the code.

#include <string>
#include <utility>

struct ProgramEnd {
  int code = 0;
  // The message of a failure, printed once more on stderr after the terminal is back.
  std::string message;
  // Where on the host the program looked, when the message names a file by its DOS
  // name; stderr gets it too.
  std::string hostPath;
};

[[noreturn]] inline void EndProgram(int code, std::string message = {},
                                    std::string hostPath = {}) {
  throw ProgramEnd{code, std::move(message), std::move(hostPath)};
}
