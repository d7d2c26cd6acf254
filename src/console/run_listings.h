#pragma once
// A run that writes many files keeps the listings of the folders it writes into, so that
// each folder is listed once (FileSystem::KeepListings). Whenever the run waits for a
// key, the listings are dropped: the operator may change the folders meanwhile.

#include <functional>

#include "console/context.h"

class RunListings {
 public:
  explicit RunListings(Context& ctx);
  ~RunListings();
  RunListings(const RunListings&) = delete;
  RunListings& operator=(const RunListings&) = delete;

 private:
  Console& con_;
  KeptListings kept_;
  std::function<void()> previous_;
};
