// Counts the program's heap allocations through operator new, so that benchmarks can report how many
// a frame makes. Linking allocation_counter.cpp replaces the global operator new of the benchmark.
#pragma once

#include <cstdint>

namespace engine::bench {

/// Allocations made through operator new since the program started.
std::uint64_t AllocationCount();

} // namespace engine::bench
