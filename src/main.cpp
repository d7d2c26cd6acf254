#include <cstdio>

int main() {
  std::fputs(
      "korvant: the terminal front end is not built yet; the screen, the key reader and the\n"
      "text helpers are in place and tested (make test).\n",
      stderr);
  return 0;
}
