#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstdlib>

// Keeps the length of the longest input the run tried and prints it when the run ends, so the
// log shows which lengths the fuzzing reached.
inline void noteInputLength(std::size_t size)
{
    static std::size_t longest = 0;
    [[maybe_unused]] static const int reported =
        std::atexit([] { std::fprintf(stderr, "longest input tried: %zu bytes\n", longest); });
    longest = std::max(longest, size);
}
