// What a fuzz target asserts: a failed check prints what broke and aborts, so
// libFuzzer keeps the input (assert() is compiled out in release builds).
#pragma once
#include <cstdio>
#include <cstdlib>

#define FUZZ_CHECK(cond, what)                                                                       \
    do {                                                                                             \
        if (!(cond)) {                                                                               \
            std::fprintf(stderr, "%s:%d: check failed: %s (%s)\n", __FILE__, __LINE__, #cond, what); \
            std::abort();                                                                            \
        }                                                                                            \
    } while (0)
