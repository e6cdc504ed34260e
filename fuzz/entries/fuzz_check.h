#pragma once

#include <cstdio>
#include <cstdlib>

// A property that must hold for every input; aborts so that the fuzzer keeps the input.
#define KESTRIO_FUZZ_CHECK(condition)                                                                        \
    do {                                                                                                     \
        if (!(condition)) {                                                                                  \
            std::fprintf(stderr, "property broken at %s:%d: %s\n", __FILE__, __LINE__, #condition);          \
            std::abort();                                                                                    \
        }                                                                                                    \
    } while (false)
