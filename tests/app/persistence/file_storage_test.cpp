/*
 * Exercises FileStorageLocation on real files in a temporary folder: which version is read, where
 * a write lands, what becomes of unreadable files, and whether a failed or killed write loses the
 * old save. A location is made for one build code; it reads the newest file numbered no higher
 * than that code and writes to the file numbered with it, encoding through the shared encrypted
 * storage. SaveFolder plants files either raw or properly encoded. The last test checks the byte
 * layout of an exported save.
 */
#include "app/persistence/file_storage_location.hpp"
#include "app/persistence/file_storages.hpp"
#include "app/persistence/save_game_utils.hpp"
#include "profile_fixture.hpp"
#include "runtime/log.hpp"

#include <csignal>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/wait.h>

namespace app {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

struct SaveFolder : test::TempFolder {
    std::shared_ptr<EncryptedFileStorage> storage =
        std::make_shared<EncryptedFileStorage>(test::TestCipher());

    // Each call makes a new location over the same folder and storage, so what one location wrote
    // can be read back through another.
    FileStorageLocation Location(std::int32_t code) const {
        return FileStorageLocation(
            CustomStorageOptions().WithDir((path / "Data").string()).WithExt("save").WithStorage(storage),
            code);
    }
    // Writes the bytes as they are, without header or encryption, so that a test can plant damaged
    // files; PutSave encodes first.
    void Put(const std::string& name, const Bytes& bytes) const {
        fs::create_directories(path / "Data");
        std::ofstream((path / "Data" / name).string(), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    void PutSave(const std::string& name, const std::string& text) const {
        Put(name, storage->Encode(Bytes(text.begin(), text.end())));
    }
    std::string Text(const StorageReadResult& r) const {
        if (!r.Data)
            return "<none>";
        std::string s(r.Data->begin(), r.Data->end());
        // Cuts the cipher's zero padding off. If there is no zero, find returns npos and the whole
        // text is kept.
        return s.substr(0, s.find('\0'));
    }
};

TEST(FileStorageLocation, ReadsTheNewestFileNotLaterThanTheBuild) {
    struct Case {
        std::int32_t code;
        std::vector<std::string> files;
        std::string expected; ///< what is read; "<none>" for nothing
        // 0 stands both for nothing read and for Profile.save, which carries no number.
        std::int32_t loadedVersion;
    } cases[] = {
        {14, {"Profile-012.save", "Profile-015.save"}, "Profile-012.save", 12},
        {14, {"Profile-015.save"}, "<none>", 0},
        {14, {"Profile.save"}, "Profile.save", 0},
        // Numeric, not textual: four digits sort below three as text.
        {1000, {"Profile-999.save", "Profile-1000.save", "Profile-1001.save"}, "Profile-1000.save", 1000},
        {27,
         {"Profile-026.save", "Profile-27.save", "Profile-x27.save", "Other-027.save"},
         "Profile-026.save",
         26},
    };
    // In the last row Profile-27.save is passed over although its number equals the build code:
    // the unpadded two-digit form does not count as a version, so 026 is read.
    for (const auto& c : cases) {
        SaveFolder folder;
        // Each file contains its own name, so the text read back tells which file was chosen.
        for (const auto& f : c.files)
            folder.PutSave(f, f);
        auto location = folder.Location(c.code);
        auto result = location.Read("Profile");
        EXPECT_EQ(folder.Text(result), c.expected) << c.code;
        EXPECT_EQ(result.LoadedVersion, c.loadedVersion) << c.code;
        EXPECT_EQ(folder.Files(), [&] {
            auto f = c.files;
            std::sort(f.begin(), f.end());
            return f;
        }()) << "reading leaves every readable file in place";
    }
}

TEST(FileStorageLocation, WritesTheBuildsFileAndDeletesEveryVersion) {
    SaveFolder folder;
    folder.PutSave("Profile-012.save", "old");
    folder.PutSave("Profile-015.save", "later");
    folder.PutSave("Profile.save", "plain");
    auto location = folder.Location(14);
    runtime::LogCapture log;
    location.Write("Profile", Bytes(100, 'a'));
    EXPECT_TRUE(log.Contains(runtime::LogLevel::Info, "Success save Profile"));
    // Build 14 is written with three digits, as 014. The 100 bytes become 112 after padding, plus
    // 4 for the header.
    EXPECT_EQ(fs::file_size(folder.path / "Data/Profile-014.save"), 4u + 112u);
    EXPECT_EQ(folder.Text(location.Read("Profile")), std::string(100, 'a'));
    EXPECT_EQ(location.GetAllVersions("Profile").size(), 2u); // 012 and 014
    // This reaches further than GetAllVersions: the later 015 and the unnumbered Profile.save are
    // deleted as well.
    location.DeleteAllVersions("Profile");
    EXPECT_TRUE(folder.Files().empty());
    // Three digits are a minimum width, so 1234 is written whole.
    EXPECT_EQ(folder.Location(1234).GetFullPath("Profile", 1234),
              (folder.path / "Data/Profile-1234.save").string());
}

TEST(FileStorageLocation, SetsUnreadableFilesAsideAndNeverWritesOverThem) {
    SaveFolder folder;
    // The header and block length are in order here, so nothing about the file's shape reveals the
    // wrong password.
    const Bytes wrongKey = EncryptedFileStorage({"OtherPassword001", "TestSaltValue002", "TestInitVector03X"})
                               .Encode(Bytes{'{', '}'});
    // The last entry has 24 bytes, a 4-byte header and 20 of ciphertext, which is not a multiple
    // of 16.
    const Bytes cases[] = {
        {1, 0, 0},             // shorter than the header
        {1, 0, 0, 0},          // a bare header
        {2, 0, 0, 0, 1, 2, 3}, // another format version
        Bytes{1, 0,  0,  0,  1,  2,  3,  4,  5,  6,  7,  8,
              9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}, // bad length
    };
    for (const auto& bytes : cases) {
        SaveFolder f;
        f.Put("Profile-027.save", bytes);
        auto location = f.Location(27);
        EXPECT_TRUE(location.Read("Profile").IsEmpty());
        // Reading has already renamed the damaged file, so the write that follows finds the name
        // free and the old bytes stay available.
        EXPECT_EQ(f.Files(), std::vector<std::string>{"Profile-027.save.unreadable-1"});
        location.Write("Profile", Bytes{'n'});
        EXPECT_EQ(f.Files(), (std::vector<std::string>{"Profile-027.save", "Profile-027.save.unreadable-1"}));
    }
    // A wrong key decrypts to rubbish: the storage cannot tell, the profile parser can (see its test).
    folder.Put("Profile-027.save", wrongKey);
    // With the first number taken, the file set aside next must get -2 instead of replacing this
    // one.
    folder.Put("Profile-027.save.unreadable-1", Bytes{9});
    auto location = folder.Location(27);
    location.SetAsideUnreadable((folder.path / "Data/Profile-027.save").string());
    EXPECT_EQ(folder.Files(),
              (std::vector<std::string>{"Profile-027.save.unreadable-1", "Profile-027.save.unreadable-2"}));
}

TEST(FileStorageLocation, AFailingWriteKeepsTheOldFile) {
    // A read-only folder (which does not stop root), and a temporary name that cannot be created.
    for (bool readOnly : {true, false}) {
        if (readOnly && ::geteuid() == 0)
            continue;
        SaveFolder folder;
        folder.PutSave("Profile-027.save", "old");
        // The second way puts a directory with something in it at the temporary name, so it can
        // neither be opened as a file nor removed as an empty directory.
        if (readOnly)
            fs::permissions(folder.path / "Data", fs::perms::owner_read | fs::perms::owner_exec);
        else
            fs::create_directories(folder.path / "Data/Profile-027.save.tmp/x");
        auto location = folder.Location(27);
        runtime::LogCapture log;
        // A failing write does not throw; the error log is the only sign of it, and the old save
        // stays readable.
        location.Write("Profile", Bytes{'n', 'e', 'w'});
        EXPECT_TRUE(log.Contains(runtime::LogLevel::Error, "generated exception"));
        EXPECT_FALSE(log.Contains(runtime::LogLevel::Info, "Success save"));
        EXPECT_EQ(folder.Text(location.Read("Profile")), "old");
    }
}

// A child saves in a loop and is killed at a random moment; the file left behind is always a whole
// save, the previous or the next.
TEST(FileStorageLocation, AKilledSaveLeavesTheOldOrTheNewProfile) {
    SaveFolder folder;
    // The number in front tells which save was read, and length and letter change with it: text(8)
    // is "8:" followed by 21000 times 'i'. A cut or mixed file therefore does not match the text
    // of its own number.
    auto text = [](int n) {
        return std::to_string(n) + ":" + std::string(20000 + n % 7 * 1000, 'a' + n % 26);
    };
    // Gives the first round a whole save to find if its child is killed before finishing one.
    folder.PutSave("Profile-027.save", text(0));
    std::srand(27);
    int last = 0;
    for (int round = 0; round < 30; ++round) {
        // Numbering goes on from the last save found, so a smaller number later means that a newer
        // save was lost.
        const int start = last + 1;
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        // The child never leaves this block: its loop has no end and it stops only when killed, so
        // it does not run on into the parent's checks.
        if (child == 0) {
            runtime::Log::SetConsoleEnabled(false);
            auto location = folder.Location(27);
            for (int n = start;; ++n) {
                auto t = text(n);
                location.Write("Profile", Bytes(t.begin(), t.end()));
            }
        }
        ::usleep(static_cast<useconds_t>(std::rand() % 20000));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        // The child was waited for just before, so it can no longer write while the parent reads.
        auto location = folder.Location(27);
        const std::string got = folder.Text(location.Read("Profile"));
        const int n = std::stoi(got.substr(0, got.find(':')));
        ASSERT_EQ(got, text(n)) << "round " << round;
        // Equal is allowed, because a child may be killed before its first save is complete.
        ASSERT_GE(n, last);
        last = n;
    }
    EXPECT_GT(last, 0) << "the children never finished a save";
    // A child killed in the middle of a write may leave its temporary file behind, which reading
    // must ignore.
    for (const auto& f : folder.Files())
        EXPECT_TRUE(f == "Profile-027.save" || f == "Profile-027.save.tmp") << f;
}

TEST(SaveGameUtils, ExportsTheFileReversedBehindASignature) {
    EXPECT_EQ(SaveGameUtils::GetFileName(27), "Profile-027.maildata");
    const auto file = EncryptedFileStorage(test::TestCipher()).Encode(Bytes{'x'});
    const auto out = SaveGameUtils::GetEncodedData(file);
    ASSERT_EQ(out.size(), file.size() + 4);
    // The signature stands in front unreversed; only the file's own bytes are turned round.
    EXPECT_EQ(Bytes(out.begin(), out.begin() + 4), (Bytes{0xAF, 0xBF, 0xCF, 0xDF}));
    // The version header 1, 0, 0, 0 opened the file, so reversed it closes the export as 0, 0, 0,
    // 1.
    EXPECT_EQ(Bytes(out.end() - 4, out.end()), (Bytes{0, 0, 0, 1}));
    EXPECT_EQ(out[4], file.back());
}

} // namespace
} // namespace app
