/*
 * Measures an LZF round trip, packing a fixed sample and unpacking it in each iteration, and
 * reports packed size over input size.
 */
#include "foundation/encoding/lzf.hpp"

#include <benchmark/benchmark.h>
#include <random>
#include <vector>

namespace {

// 64 KiB of text-like data: short words from a small alphabet, with repeats near and far.
std::vector<std::uint8_t> Sample() {
    // The fixed seed gives the same bytes in each run, which keeps the ratio comparable.
    std::mt19937 random(1);
    std::vector<std::uint8_t> bytes;
    while (bytes.size() < 65536) {
        if (bytes.size() > 64 && random() % 3 == 0) {
            // The copy starts 1 to 8,000 bytes back, or less while data is short: at 65 bytes,
            // from lies between 1 and 64. The vector grows with k, so from + k stays inside it.
            const std::size_t from =
                bytes.size() - 1 - random() % std::min<std::size_t>(bytes.size() - 1, 8000);
            for (std::size_t k = 0; k < 4 + random() % 40 && bytes.size() < 65536; ++k)
                bytes.push_back(bytes[from + k]);
        } else {
            bytes.push_back(static_cast<std::uint8_t>('a' + random() % 20));
        }
    }
    return bytes;
}

void LzfCompressDecompress64KiB(benchmark::State& state) {
    foundation::LZF lzf;
    const auto input = Sample();
    std::vector<std::uint8_t> packed(input.size() * 2), restored(input.size());
    std::size_t packedSize = 0;
    for (auto _ : state) {
        const int end = lzf.CompressBytes(input, packed);
        const int count = lzf.DecompressBytes(packed, end, restored);
        benchmark::DoNotOptimize(count);
        packedSize = static_cast<std::size_t>(end);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * input.size()));
    state.counters["ratio"] = static_cast<double>(packedSize) / static_cast<double>(input.size());
}
BENCHMARK(LzfCompressDecompress64KiB);

} // namespace
