/*
 * Checks compression of files in place and of several files into one archive, mostly on an
 * in-memory file system that counts its writes. The count shows whether a call that failed, or had
 * nothing to do, left storage alone. Archives are then cut short, built by hand and mutated at
 * random; damage has to end in a FormatException, not in a crash or an endless allocation. The
 * last test repeats the main path on the real disk.
 */
#include "foundation/encoding/file_system.hpp"
#include "foundation/encoding/lzf.hpp"
#include "runtime/errors.hpp"
#include "runtime/log.hpp"

#include <filesystem>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

namespace foundation {
namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes Text(std::string_view text) {
    return {text.begin(), text.end()};
}

// Repeats an 11-character phrase, which compresses well and can be rebuilt at any size for
// comparison. The modulo keeps the index off the terminating zero.
Bytes Repeated(std::size_t size) {
    Bytes bytes(size);
    for (std::size_t k = 0; k < size; ++k)
        bytes[k] = static_cast<std::uint8_t>("petal rush "[k % 11]);
    return bytes;
}

class LZFFiles : public ::testing::Test {
protected:
    // Declared ahead of lzf, because members are initialized in this order and lzf is constructed
    // from files. A new fixture is made for each test, so no files carry over.
    MemoryFileSystem files;
    LZF lzf{files};
    runtime::LogCapture log;
};

TEST_F(LZFFiles, CompressFileThenDecompressFileRestoresIt) {
    const Bytes original = Repeated(5000);
    files.WriteAllBytes("dir/a.txt", original);
    lzf.CompressFile("dir/a.txt");
    const Bytes packed = files.ReadAllBytes("dir/a.txt");
    // If packing did not shrink the data, the restore below would prove little about compression.
    EXPECT_LT(packed.size(), original.size());
    EXPECT_EQ(packed[4], 1);
    lzf.DecompressFile("dir/a.txt");
    EXPECT_EQ(files.ReadAllBytes("dir/a.txt"), original);
}

TEST_F(LZFFiles, EmptyFilesStayEmpty) {
    files.WriteAllBytes("empty", {});
    // Taken after the setup write, so it isolates the two calls below: neither may write the file,
    // not even with the same content.
    const int writes = files.WriteCount();
    lzf.CompressFile("empty");
    lzf.DecompressFile("empty");
    EXPECT_EQ(files.WriteCount(), writes);
    EXPECT_TRUE(files.ReadAllBytes("empty").empty());
}

TEST_F(LZFFiles, OversizedOrDamagedFilesAreLeftUntouchedAndFail) {
    // The size is exactly the limit and is still refused, so the limit itself is out of range.
    const Bytes huge(LZF::MAX_UNCOMPRESSED_DATA_SIZE, 1);
    files.WriteAllBytes("huge", huge);
    const Bytes truncatedHeader{0, 0, 1};
    files.WriteAllBytes("short", truncatedHeader);
    // A valid block cut in half: its header still announces 3000 bytes, but the data ends early.
    Bytes damaged = lzf.CompressBytes(Repeated(3000));
    damaged.resize(damaged.size() / 2);
    files.WriteAllBytes("damaged", damaged);
    const Bytes plain = Text("not compressed at all, just some text");
    files.WriteAllBytes("plain", plain);
    const int writes = files.WriteCount();

    EXPECT_THROW(lzf.CompressFile("huge"), runtime::ArgumentException);
    EXPECT_THROW(lzf.DecompressFile("short"), runtime::FormatException);
    EXPECT_THROW(lzf.DecompressFile("damaged"), runtime::FormatException);
    EXPECT_THROW(lzf.DecompressFile("plain"), runtime::FormatException);
    EXPECT_THROW(lzf.CompressFile("missing"), runtime::Exception);

    // Comparing contents alone would miss a rewrite with equal bytes, so the number of writes is
    // checked too.
    EXPECT_EQ(files.WriteCount(), writes);
    EXPECT_EQ(files.ReadAllBytes("huge"), huge);
    EXPECT_EQ(files.ReadAllBytes("damaged"), damaged);
    EXPECT_EQ(files.ReadAllBytes("plain"), plain);
}

TEST_F(LZFFiles, ArchiveRoundTripKeepsNamesBytesAndOrder) {
    // Lengths are stored in groups of seven bits, lowest first, so one byte reaches 127 and 300
    // needs two.
    const std::string longName(300, 'n'); // its length takes two bytes
    files.WriteAllBytes("in/b.bin", Repeated(20000));
    files.WriteAllBytes("in/sub/" + longName, Text("short"));
    files.WriteAllBytes("in/empty", {});
    files.WriteAllBytes("a.txt",
                        Text("\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82 world, hello world, hello"));
    lzf.CompressFiles("out.arc", {"in/b.bin", "in/sub/" + longName, "in/empty", "a.txt"});

    // Directories are not stored: "in/sub/..." comes back as the bare file name. Entries keep the
    // order of the argument list, and the empty file gets an entry too.
    const std::vector<LZF::OutputFile> expected{{"b.bin", Repeated(20000)},
                                                {longName, Text("short")},
                                                {"empty", {}},
                                                {"a.txt", files.ReadAllBytes("a.txt")}};
    EXPECT_EQ(lzf.DecompressFiles("out.arc"), expected);

    // The layout: count, then name length, name, block length, block.
    const Bytes archive = files.ReadAllBytes("out.arc");
    // The count 4 takes four bytes, lowest first. The name length 5 fits in one byte and is
    // followed by the name.
    EXPECT_EQ(Bytes(archive.begin(), archive.begin() + 10), (Bytes{4, 0, 0, 0, 5, 'b', '.', 'b', 'i', 'n'}));

    // Bytes behind the last entry are never read.
    Bytes longer = archive;
    longer.insert(longer.end(), {1, 2, 3, 4, 5, 6, 7});
    EXPECT_EQ(lzf.DecompressFiles(longer), expected);
}

TEST_F(LZFFiles, OversizedFileIsRefusedBeforeTheArchiveIsWritten) {
    files.WriteAllBytes("small", Text("abc"));
    files.WriteAllBytes("huge", Bytes(LZF::MAX_UNCOMPRESSED_DATA_SIZE, 0));
    // "small" is fine and comes first, yet no archive may appear. All inputs must therefore be
    // checked before the output is created.
    EXPECT_THROW(lzf.CompressFiles("out.arc", {"small", "huge"}), runtime::ArgumentException);
    EXPECT_FALSE(files.Exists("out.arc"));
}

TEST_F(LZFFiles, DamagedOrHostileArchivesAreErrors) {
    files.WriteAllBytes("a", Repeated(3000));
    files.WriteAllBytes("b", Text("tiny"));
    lzf.CompressFiles("out.arc", {"a", "b"});
    const Bytes archive = files.ReadAllBytes("out.arc");

    // Every proper prefix is truncated somewhere.
    for (std::size_t size = 0; size < archive.size(); ++size) {
        // The archive starts with its entry count, so a shorter copy either lacks part of the
        // count or promises an entry that is incomplete.
        const Bytes prefix(archive.begin(), archive.begin() + static_cast<std::ptrdiff_t>(size));
        EXPECT_THROW(lzf.DecompressFiles(prefix), runtime::FormatException) << size;
    }

    struct Case {
        const char* what;
        Bytes archive;
    };
    // The lengths are chosen to sit on the edges. In the 31-bit case the fifth group adds 8 << 28,
    // which is 2^31 and one too many for a signed 32-bit number. "Block past the end" announces 9
    // bytes where 3 follow. The block that does not restore has a correct length of 7 but
    // announces 3 bytes of content and holds a single literal one.
    const Case cases[] = {
        {"huge count", {0xFF, 0xFF, 0xFF, 0x7F}},
        {"negative count", {0xFF, 0xFF, 0xFF, 0xFF}},
        {"name length of six bytes", {1, 0, 0, 0, 0x80, 0x80, 0x80, 0x80, 0x80, 0x01}},
        {"name length past 31 bits", {1, 0, 0, 0, 0x80, 0x80, 0x80, 0x80, 0x08}},
        {"name past the end", {1, 0, 0, 0, 0xFF, 0xFF, 0x03, 'a'}},
        {"negative block length", {1, 0, 0, 0, 1, 'a', 0xFF, 0xFF, 0xFF, 0xFF}},
        {"block past the end", {1, 0, 0, 0, 1, 'a', 9, 0, 0, 0, 0, 0, 0}},
        {"block that does not restore", {1, 0, 0, 0, 1, 'a', 7, 0, 0, 0, 0, 0, 0, 3, 1, 0x00, 'x'}},
        {"block with a bad size", {1, 0, 0, 0, 1, 'a', 5, 0, 0, 0, 0xFF, 0, 0, 3, 1}},
    };
    for (const Case& c : cases)
        EXPECT_THROW(lzf.DecompressFiles(c.archive), runtime::FormatException) << c.what;

    // A damaged block names its entry.
    Bytes damaged = archive;
    // The offsets skip the count, the name length, the name "a" and the block length. The size
    // inside a block is stored highest byte first, so its low byte is at offset 3. Flipping the
    // lowest bit turns 3000 into 3001, which the data cannot fill.
    damaged[4 + 1 + 1 + 4 + 3] ^= 1; // the low byte of the first block's size
    try {
        lzf.DecompressFiles(damaged);
        FAIL();
    } catch (const runtime::FormatException& e) {
        // The quotes belong to the searched text, since a bare letter a would be found in almost
        // any message.
        EXPECT_NE(std::string(e.what()).find("'a'"), std::string::npos) << e.what();
    }
}

TEST_F(LZFFiles, MutatedArchivesNeverCrash) {
    files.WriteAllBytes("x", Repeated(700));
    files.WriteAllBytes("y", Text("why"));
    lzf.CompressFiles("out.arc", {"x", "y"});
    const Bytes archive = files.ReadAllBytes("out.arc");
    std::mt19937 random(9);
    for (int k = 0; k < 1500; ++k) {
        Bytes mutated = archive;
        for (int n = 1 + random() % 3; n > 0; --n)
            mutated[random() % mutated.size()] = static_cast<std::uint8_t>(random());
        // A changed byte may lie in a name or in literal data and still leave a readable archive,
        // so success is accepted too. An exception of another type is not caught and fails the
        // test.
        try {
            const auto entries = lzf.DecompressFiles(mutated);
            // An entry takes several bytes in the archive, so a larger number would mean that the
            // count was believed without data behind it.
            EXPECT_LE(entries.size(), mutated.size());
        } catch (const runtime::FormatException&) {
        }
        log.Clear();
    }
}

TEST(LZFDiskFiles, WorkOnRealFilesInATemporaryDirectory) {
    // The random suffix keeps runs at the same time from sharing a directory.
    const auto dir =
        std::filesystem::temp_directory_path() / ("lzf_test_" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(dir);
    const std::string a = (dir / "a.txt").string(), arc = (dir / "all.arc").string();
    DiskFileSystem& disk = DiskFileSystem::Instance();
    const Bytes original = Repeated(4000);
    disk.WriteAllBytes(a, original);

    // Built without a file system argument, it works on the real disk, as the reads through disk
    // below confirm.
    LZF lzf;
    lzf.CompressFile(a);
    EXPECT_NE(disk.ReadAllBytes(a), original);
    lzf.DecompressFile(a);
    EXPECT_EQ(disk.ReadAllBytes(a), original);

    lzf.CompressFiles(arc, {a});
    const auto entries = lzf.DecompressFiles(arc);
    // ASSERT leaves the test here if the count is wrong, since the lines below index the first
    // entry.
    ASSERT_EQ(entries.size(), 1u);
    // The full path went in, and just the file name comes out.
    EXPECT_EQ(entries[0].filename, "a.txt");
    EXPECT_EQ(entries[0].bytes, original);

    EXPECT_TRUE(disk.Exists(a));
    EXPECT_FALSE(disk.Exists((dir / "missing").string()));
    EXPECT_THROW(disk.ReadAllBytes((dir / "missing").string()), runtime::Exception);
    std::filesystem::remove_all(dir);
}

} // namespace
} // namespace foundation
