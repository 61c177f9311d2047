// What a fuzz target checks: a broken rule stops the run with the input saved.
#pragma once

#include <cstdio>
#include <cstdlib>

// Aborts (so that libFuzzer keeps the input) when `condition` fails.
#define FUZZ_CHECK(condition)                                                            \
  do {                                                                                   \
    if (!(condition)) {                                                                  \
      std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #condition); \
      std::abort();                                                                      \
    }                                                                                    \
  } while (0)
