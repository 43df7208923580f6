#pragma once

#include <cstdint>

namespace koyomaru::bench {

// How many times operator new has run in this process so far; the benchmarks report the
// allocations of one iteration as a counter.
std::uint64_t AllocationCount();

}  // namespace koyomaru::bench
