/*
 * Tests the LZF block coder through its byte, buffer, string and raw forms, and through the
 * ICompressor wrapper. A block is a five-byte header, handled by LZFPayload as a big-endian size
 * and a flag, followed by the data either coded or stored as it is. Compressing and then
 * decompressing must give the input back, while damaged input gives an empty or zero result, or an
 * exception where a position or header value is out of range. The LZF tests share one instance, so
 * a test that changes its settings has to put them back.
 */
#include "foundation/encoding/compressor.hpp"
#include "foundation/encoding/file_system.hpp"
#include "foundation/encoding/lzf.hpp"
#include "runtime/errors.hpp"
#include "runtime/log.hpp"

#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

namespace foundation {
namespace {

using Bytes = std::vector<std::uint8_t>;
using runtime::LogLevel;

// The generator is taken by reference, so successive calls go on along one sequence; the fixed
// seeds in the tests make every run see the same data.
Bytes RandomBytes(std::mt19937& random, std::size_t size) {
    Bytes bytes(size);
    for (auto& b : bytes)
        b = static_cast<std::uint8_t>(random());
    return bytes;
}

// Text-like data with plenty of repeats, near and far.
Bytes Compressible(std::mt19937& random, std::size_t size) {
    Bytes bytes;
    while (bytes.size() < size) {
        if (bytes.size() > 8 && random() % 3 == 0) {
            // The distance can reach 9000 bytes, past the 8192 that an LZF reference can express,
            // so some repeats lie out of the coder's reach. It is at most the number of bytes
            // already written, which keeps `from` at zero or above.
            const std::size_t back = 1 + random() % std::min<std::size_t>(bytes.size(), 9000);
            const std::size_t length = 3 + random() % 300;
            const std::size_t from = bytes.size() - back;
            // A length greater than the distance copies bytes that this loop has just added: at
            // distance 1 the last byte is repeated. The size check cuts the copy short so that the
            // result has exactly the requested size.
            for (std::size_t k = 0; k < length && bytes.size() < size; ++k)
                bytes.push_back(bytes[from + k]);
        } else {
            bytes.push_back(static_cast<std::uint8_t>('a' + random() % 6));
        }
    }
    return bytes;
}

// One instance for the whole suite: each holds a 10 MiB work buffer.
LZF& Lzf() {
    static LZF lzf;
    return lzf;
}

TEST(LZFPayload, HeaderBytesAndLimits) {
    Bytes buffer(8, 0xEE);
    // 300 is 1 * 256 + 44, hence the bytes 0, 0, 1, 44 and then the flag. Apply returns the
    // position after the header, 2 + 5 = 7, and leaves the bytes around it alone.
    EXPECT_EQ(LZFPayload(300, true).Apply(buffer, 2), 7);
    EXPECT_EQ(buffer, (Bytes{0xEE, 0xEE, 0, 0, 1, 44, 1, 0xEE}));
    const LZFPayload read = LZFPayload::Read(buffer, 2);
    EXPECT_EQ(read.UncompressedDataSize, 300u);
    EXPECT_TRUE(read.IsDataCompressed);

    buffer[6] = 2; // any flag but 1 means stored
    EXPECT_FALSE(LZFPayload::Read(buffer, 2).IsDataCompressed);

    // The limit is exclusive: 10485759 is the largest size a header accepts, whether it is built
    // from a number or read from bytes.
    EXPECT_NO_THROW(LZFPayload(LZF::MAX_UNCOMPRESSED_DATA_SIZE - 1, true));
    try {
        LZFPayload(LZF::MAX_UNCOMPRESSED_DATA_SIZE, true);
        FAIL();
    } catch (const runtime::ArgumentException& e) {
        EXPECT_STREQ(e.what(), "Invalid uncompressed data size: 10485760");
    }
    EXPECT_THROW(LZFPayload(-1, true), runtime::ArgumentException);
    const Bytes huge{0x00, 0xA0, 0x00, 0x00, 1}; // 10485760
    EXPECT_THROW(LZFPayload::Read(huge, 0), runtime::ArgumentException);

    // A buffer shorter than a header is an argument error; a long enough buffer with a bad offset
    // is an index error.
    Bytes shortBuffer(4);
    try {
        LZFPayload(1, true).Apply(shortBuffer, 0);
        FAIL();
    } catch (const runtime::ArgumentException& e) {
        EXPECT_STREQ(e.what(), "Invalid buffer size 4");
    }
    // From offset 4 the header would end at 9, past the buffer's 8 bytes; 3 is the last offset
    // that fits.
    EXPECT_THROW(LZFPayload(1, true).Apply(buffer, 4), runtime::IndexOutOfRangeException);
    EXPECT_THROW(LZFPayload(1, true).Apply(buffer, -1), runtime::IndexOutOfRangeException);
    EXPECT_THROW(LZFPayload::Read(buffer, 4), runtime::IndexOutOfRangeException);
}

TEST(LZF, SmallBlocksAreStoredAndLargerOnesCodedEvenWhenLonger) {
    std::mt19937 random(1);
    // Up to 40 bytes the data follows the header unchanged, with flag 0.
    for (const std::size_t size : {1u, 40u}) {
        const Bytes input = Compressible(random, size);
        const Bytes block = Lzf().CompressBytes(input);
        ASSERT_EQ(block.size(), 5 + size);
        EXPECT_EQ(block[4], 0);
        EXPECT_EQ(Bytes(block.begin() + 5, block.end()), input);
        EXPECT_EQ(Lzf().DecompressBytes(block), input);
    }
    // At 41 bytes the coded form takes over. Noise has hardly any repeats, so it goes out as
    // literals with one control byte for each run of up to 32, two here: about 5 + 43 bytes
    // against 5 + 41 stored.
    const Bytes noise = RandomBytes(random, 41);
    const Bytes block = Lzf().CompressBytes(noise);
    EXPECT_EQ(block[4], 1);
    EXPECT_GT(block.size(), 5 + noise.size());
    EXPECT_EQ(Lzf().DecompressBytes(block), noise);
}

TEST(LZF, RunOfOneByteHasTheStandardForm) {
    // In the expected bytes 0x01 announces two literals. 0xE0 holds 7 in its top three bits, which
    // marks a long reference, and the next byte adds 37: 7 + 37 + 2 = 46. The distance is stored
    // less one, so 0x00 means 1.
    const Bytes input(50, 'a');
    // Two literals, a back reference of 46 bytes at distance 1, two literals.
    const Bytes expected{0, 0, 0, 50, 1, 0x01, 'a', 'a', 0xE0, 46 - 2 - 7, 0x00, 0x01, 'a', 'a'};
    EXPECT_EQ(Lzf().CompressBytes(input), expected);
    // Decoding the hand-written block ties the decoder to the format; a round trip alone would
    // accept any form on which both directions agree.
    EXPECT_EQ(Lzf().DecompressBytes(expected), input);
}

TEST(LZF, RoundTripsManyShapesAndSizes) {
    std::mt19937 random(2);
    std::vector<Bytes> inputs;
    // The sizes sit near the coder's limits: 41 is the first coded size, 264 the longest single
    // reference, and 8191 and 8193 lie on either side of the greatest distance.
    for (const std::size_t size : {41u, 63u, 264u, 1000u, 8191u, 8193u, 65536u, 300000u}) {
        inputs.push_back(Compressible(random, size));
        inputs.push_back(RandomBytes(random, size));
        inputs.push_back(Bytes(size, static_cast<std::uint8_t>(size)));
    }
    for (const Bytes& input : inputs) {
        const Bytes block = Lzf().CompressBytes(input);
        ASSERT_FALSE(block.empty());
        EXPECT_EQ(Lzf().DecompressBytes(block), input) << input.size();
    }
    const Bytes largest(LZF::MAX_UNCOMPRESSED_DATA_SIZE - 1, 7);
    const Bytes block = Lzf().CompressBytes(largest);
    // A reference of 264 bytes takes three bytes, 88 to one, so a run like this stays well under a
    // fiftieth of its input.
    EXPECT_LT(block.size(), largest.size() / 50);
    EXPECT_EQ(Lzf().DecompressBytes(block), largest);
}

TEST(LZF, RefusedAndEmptyBlocks) {
    runtime::LogCapture log;
    // Refused input gives an empty block, which DecompressBytes does not take back: it throws for
    // anything too short to hold a header. Callers have to check for the empty result first.
    EXPECT_TRUE(Lzf().CompressBytes(Bytes{}).empty());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "LZF.CompressBytes() - invalid input bytes count: 0"));
    const Bytes tooLarge(LZF::MAX_UNCOMPRESSED_DATA_SIZE);
    EXPECT_TRUE(Lzf().CompressBytes(tooLarge).empty());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "invalid input bytes count: 10485760"));

    Bytes output(64, 0xEE);
    // The buffer form reports the refusal as end position 0 and writes nothing, not even a header.
    EXPECT_EQ(Lzf().CompressBytes(Bytes(10, 1), 0, output), 0);
    EXPECT_EQ(output, Bytes(64, 0xEE));
    // A count beyond the input's 10 bytes is a caller's error and throws, unlike a count of zero.
    EXPECT_THROW(Lzf().CompressBytes(Bytes(10, 1), 11, output), runtime::IndexOutOfRangeException);

    EXPECT_THROW(Lzf().DecompressBytes(Bytes{}), runtime::IndexOutOfRangeException);
    EXPECT_THROW(Lzf().DecompressBytes(Bytes{0, 0, 1}), runtime::IndexOutOfRangeException);
}

TEST(LZF, FailureEmulationStoresEveryBlock) {
    std::mt19937 random(3);
    const Bytes input = Compressible(random, 5000);
    // The switch acts on the shared instance, so it is turned off again before the checks; left
    // on, it would make later tests see stored blocks.
    Lzf().DebugSetCompressionFailEmulation(true);
    const Bytes block = Lzf().CompressBytes(input);
    Lzf().DebugSetCompressionFailEmulation(false);
    ASSERT_EQ(block.size(), input.size() + 5);
    EXPECT_EQ(block[4], 0);
    EXPECT_EQ(Lzf().DecompressBytes(block), input);
}

TEST(LZF, BufferFormsHonourOffsetsAndEndPositions) {
    std::mt19937 random(4);
    const Bytes input = Compressible(random, 3000);
    Bytes packed(4000, 0xEE);
    // Packs only the first 2000 bytes, starting at position 7. The result is an end position, not
    // a length: the header ends at 12, so any data puts the end beyond that.
    const int end = Lzf().CompressBytes(input, 2000, packed, 7);
    ASSERT_GT(end, 12);
    EXPECT_EQ(packed[6], 0xEE);
    Bytes restored(2000);
    EXPECT_EQ(Lzf().DecompressBytes(packed, end, 7, restored), 2000);
    EXPECT_EQ(restored, Bytes(input.begin(), input.begin() + 2000));

    // An output buffer too small even for the stored form is an error, not an overrun.
    Bytes tiny(60);
    EXPECT_THROW(Lzf().CompressBytes(RandomBytes(random, 100), tiny), runtime::IndexOutOfRangeException);
    // Coded data that does not fit the output is stored instead.
    Bytes snug(5 + 100);
    const Bytes noise = RandomBytes(random, 100);
    // 100 literals need four control bytes, so the coded form would take about 109 bytes where 105
    // are available; the stored form fits exactly.
    EXPECT_EQ(Lzf().CompressBytes(noise, snug), 105);
    EXPECT_EQ(snug[4], 0);
    // A restore that does not fit the output fails.
    runtime::LogCapture log;
    Bytes small(1999);
    EXPECT_EQ(Lzf().DecompressBytes(packed, end, 7, small), 0);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "doesn't match ucompressed data bytes count 2000"));
}

TEST(LZF, RawDecoderRepeatsOverlappingSourcesAndRejectsBadStreams) {
    Bytes out(32);
    // Literal "a", then 5 bytes from distance 1, then 19 from distance 1.
    const Bytes stream{0x00, 'a', 0x60, 0x00, 0xE0, 10, 0x00};
    // The raw decoder takes an end and a start position and expects no header. 0x60 gives 3 + 2 =
    // 5 bytes and 0xE0 with 10 gives 7 + 10 + 2 = 19, so 1 + 5 + 19 = 25. At distance 1 the copy
    // must go byte by byte, as it reads what it has just written.
    EXPECT_EQ(Lzf().LZFDecompress(stream, 7, 0, out), 25);
    EXPECT_EQ(Bytes(out.begin(), out.begin() + 25), Bytes(25, 'a'));

    struct Case {
        const char* what;
        Bytes stream;
        std::size_t outSize;
    };
    // Each stream breaks one bound. In the second, 0x01 means distance 2 with one byte written so
    // far; in the fourth, 1 + 5 bytes exceed an output of 5.
    const Case bad[] = {
        {"reference before the start", {0x20, 0x00}, 32},
        {"distance past the start", {0x00, 'a', 0x20, 0x01}, 32},
        {"literal past the output", {0x02, 'a', 'b', 'c'}, 2},
        {"copy past the output", {0x00, 'a', 0x60, 0x00}, 5},
        {"literal past the input", {0x05, 'a'}, 32},
        {"reference without its distance", {0x00, 'a', 0x60}, 32},
        {"long reference without its length", {0x00, 'a', 0xE0}, 32},
        {"long reference without its distance", {0x00, 'a', 0xE0, 3}, 32},
    };
    for (const Case& c : bad) {
        Bytes output(c.outSize);
        EXPECT_EQ(Lzf().LZFDecompress(c.stream, static_cast<int>(c.stream.size()), 0, output), 0) << c.what;
    }
    // The end position bounds the input, not the array's length.
    EXPECT_EQ(Lzf().LZFDecompress(stream, 3, 0, out), 0);
    // An end of 2 falls after the literal and leaves a complete stream of one byte; an end of 3
    // cuts off the reference's distance.
    EXPECT_EQ(Lzf().LZFDecompress(stream, 2, 0, out), 1);
    EXPECT_THROW(Lzf().LZFDecompress(stream, 8, 0, out), runtime::IndexOutOfRangeException);
    EXPECT_THROW(Lzf().LZFDecompress(stream, 7, -1, out), runtime::IndexOutOfRangeException);
}

TEST(LZF, DamagedBlocksReportAndGiveNothing) {
    runtime::LogCapture log;
    // Stored block that claims more bytes than it holds.
    EXPECT_TRUE(Lzf().DecompressBytes(Bytes{0, 0, 0, 9, 0, 'a', 'b'}).empty());
    EXPECT_TRUE(log.Contains(
        LogLevel::Warning, "LZF.DecompressBytes() - failed to copy decompressed data to buffer! Input buffer "
                           "size: 7, bytes: 7, Output buffer size: 10485765, decompressed bytes count: 9"));
    // Coded block whose data restores fewer bytes than its header says.
    EXPECT_TRUE(Lzf().DecompressBytes(Bytes{0, 0, 0, 3, 1, 0x00, 'a'}).empty());
    EXPECT_TRUE(log.Contains(LogLevel::Warning,
                             "decompressed data bytes count 1 doesn't match ucompressed data "
                             "bytes count 3"));
}

TEST(LZF, MutatedBlocksNeverCrash) {
    std::mt19937 random(5);
    std::vector<Bytes> blocks;
    for (const std::size_t size : {45u, 300u, 2000u})
        blocks.push_back(Lzf().CompressBytes(Compressible(random, size)));
    blocks.push_back(Lzf().CompressBytes(RandomBytes(random, 200)));
    blocks.push_back(Lzf().CompressBytes(Bytes(30, 'x')));

    runtime::LogCapture log; // keeps the warnings of the failures off the console
    int restored = 0;
    for (int k = 0; k < 4000; ++k) {
        // Works on a copy, so damage does not pile up from one round to the next.
        Bytes block = blocks[random() % blocks.size()];
        switch (random() % 4) {
        case 0: // truncate
            block.resize(random() % (block.size() + 1));
            break;
        case 1: // flip a few bytes, the header included
            // The XOR value lies between 1 and 255, never 0, so each step really changes its byte.
            for (int n = 1 + random() % 3; n > 0; --n)
                block[random() % block.size()] ^= static_cast<std::uint8_t>(1 + random() % 255);
            break;
        case 2: // make the header's size small, or the flag wrong
            block[3] = static_cast<std::uint8_t>(random());
            // The two top size bytes are already 0 in these blocks, so the claimed size drops
            // below 256.
            block[2] = 0;
            block[4] ^= 1;
            break;
        default: // insert noise
            block.insert(block.begin() + random() % block.size(), random() % 8 + 1,
                         static_cast<std::uint8_t>(random()));
            break;
        }
        // Only these two exception types are accepted; another type escapes and fails the test. A
        // result that is not empty must have exactly the size in the header.
        try {
            const Bytes out = Lzf().DecompressBytes(block);
            if (!out.empty()) {
                EXPECT_EQ(out.size(), LZFPayload::Read(block, 0).UncompressedDataSize);
                ++restored;
            }
        } catch (const runtime::IndexOutOfRangeException&) {
        } catch (const runtime::ArgumentException&) {
        }
        Bytes small(64);
        // Feeds the whole block, header included, to the raw decoder as if it were a stream. The
        // call stands outside the try, so it must not throw, even for a block truncated to
        // nothing.
        Lzf().LZFDecompress(block, static_cast<int>(block.size()), 0, small);
        log.Clear();
    }
    // Some damaged blocks must still decode, or the size check above would never have run.
    EXPECT_GT(restored, 0);
}

TEST(LZF, StringsRoundTripWhateverTheBlockLength) {
    std::mt19937 random(6);
    bool odd = false, even = false;
    // An odd number of bytes does not fill whole two-byte characters, so both parities have to
    // come up. The alphabet grows from 3 to 8 characters with n to vary the block length, and the
    // loop stops once both were seen.
    for (int n = 0; n < 60 && !(odd && even); ++n) {
        std::u16string text;
        for (int k = 0; k < 50; ++k)
            text += u"абвгд xyz"[random() % (3 + n % 6)];
        text += u'\xD800'; // an unpaired surrogate is carried as it is
        const std::u16string packed = Lzf().CompressString(text);
        const auto* raw = reinterpret_cast<const std::uint8_t*>(text.data());
        const std::size_t bytes = Lzf().CompressBytes(std::span(raw, text.size() * 2)).size();
        (bytes % 2 ? odd : even) = true;
        EXPECT_EQ(Lzf().DecompressString(packed), text) << n;
    }
    EXPECT_TRUE(odd && even);
    runtime::LogCapture log;
    EXPECT_TRUE(Lzf().CompressString(u"").empty());
    // An empty text packs to an empty string, but that string cannot be unpacked again.
    EXPECT_THROW(Lzf().DecompressString(u""), runtime::IndexOutOfRangeException);
}

TEST(LZFCompressor, ForwardsToItsOwnInstance) {
    LZFCompressor compressor;
    ICompressor& c = compressor;
    const Bytes input(100, 'q');
    const Bytes block = c.Compress(input);
    EXPECT_EQ(c.Decompress(block), input);
    EXPECT_EQ(c.Decompress(block, static_cast<int>(block.size())), input);
    // The count limits the input to its first 10 bytes, few enough to be stored: 5 + 10 = 15.
    EXPECT_EQ(c.Compress(input, 10).size(), 15u);
    Bytes buffer(200), out(100);
    const int end = c.Compress(input, 100, buffer, 3);
    EXPECT_EQ(c.Decompress(buffer, end, 3, out), 100);
    EXPECT_EQ(out, input);
}

} // namespace
} // namespace foundation
