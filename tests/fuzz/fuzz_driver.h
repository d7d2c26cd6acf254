#pragma once
// What every fuzz target shares. The target defines FuzzOne, which libFuzzer's entry
// below calls with each input as bytes; FUZZ_CHECK stops the run with the broken
// invariant named, and libFuzzer keeps the input that broke it. Include this header in
// the one source file of a target.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

// The target: called once per input; it checks what must hold whatever the bytes are.
void FuzzOne(std::string_view bytes);

[[noreturn]] inline void FuzzCheckFailed(const char* condition, const char* file, int line) {
  std::fprintf(stderr, "%s:%d: fuzz check failed: %s\n", file, line, condition);
  std::abort();
}

#define FUZZ_CHECK(condition) \
  ((condition) ? static_cast<void>(0) : FuzzCheckFailed(#condition, __FILE__, __LINE__))

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzOne(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
