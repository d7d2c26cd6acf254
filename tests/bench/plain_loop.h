#pragma once
// A run of the output menu timed against a plain loop doing the same work with nothing
// but open, write and close: the same files with the same bytes under the same names,
// in folders of their own on the same disk. The two take turns, and which goes first
// changes from pair to pair, so that a disk that speeds up or slows down during the
// bench weighs on both alike.

#include <functional>
#include <string>
#include <vector>

// Medians of one way of writing, in seconds, and the median of the pairs' ratios of
// plain loop to program (1: as fast as the plain loop; below: slower).
struct AgainstPlain {
  double program = 0;
  double plain = 0;
  double ratio = 0;
};

struct PlainComparison {
  // Both into emptied folders: every file is created.
  AgainstPlain creating;
  // Both over the files their previous run left: every file is replaced.
  AgainstPlain overwriting;
  std::size_t files = 0;
  std::size_t bytes = 0;
  // False when a run failed or the program's files came out other than its first run's.
  bool comparable = false;
};

// `run` writes into `folders` below `root` (true when it wrote everything); the plain
// loop writes into PLAIN/<folder> below `root`. The program's first run, untimed, gives
// the files the plain loop writes.
PlainComparison CompareWithPlainLoop(const std::string& root,
                                     const std::vector<std::string>& folders,
                                     const std::function<bool()>& run);
