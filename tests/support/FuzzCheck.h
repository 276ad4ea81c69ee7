// A failed property of a fuzz target: says which, shows the input that broke it (printable
// bytes as they are, others escaped), and aborts so that libFuzzer keeps the input.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string_view>

[[noreturn]] inline void FuzzFail(const char *What, std::string_view Input = {})
{
    std::fprintf(stderr, "property failed: %s\n", What);
    if (!Input.empty()) {
        std::fprintf(stderr, "input (%zu bytes): ", Input.size());
        for (const unsigned char C : Input.substr(0, 200))
            std::fprintf(stderr, C >= 32 && C < 127 ? "%c" : "\\x%02x", C);
        std::fprintf(stderr, "\n");
    }
    std::abort();
}

// CHECK(Condition) or CHECK(Condition, Input).
#define CHECK(Condition, ...)                                                                      \
    do {                                                                                           \
        if (!(Condition))                                                                          \
            FuzzFail(#Condition __VA_OPT__(, ) __VA_ARGS__);                                       \
    } while (false)
