#pragma once

// Stops a fuzzer as a crash when a property of the code under test fails, so
// that libFuzzer keeps the input that broke it.

#include <cstdio>
#include <cstdlib>

inline void Require(bool holds, const char* property) {
  if (holds) return;
  std::fprintf(stderr, "property failed: %s\n", property);
  std::abort();
}
