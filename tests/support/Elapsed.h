// Elapsed time for the tests' time bounds, on the steady clock (never set back).
#pragma once

#include <chrono>

namespace quillon::test {

using Clock = std::chrono::steady_clock;

// Whole milliseconds since t.
inline long msSince(Clock::time_point t)
{
    return static_cast<long>(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - t).count());
}

} // namespace quillon::test
