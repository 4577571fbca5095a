#include "engine/device/atomic_file.hpp"
#include "engine/device/preferences.hpp"
#include "engine/device/temp_folder.hpp"
#include "runtime/errors.hpp"
#include "runtime/log.hpp"

#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <limits>
#include <unistd.h>

namespace engine {
namespace {

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteText(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

TEST(Preferences, RoundTripThroughTheFileKeepsTypes) {
    testing::TempFolder folder;
    std::string path = folder.Path("prefs.json");
    {
        JsonFilePreferences prefs(path);
        prefs.SetInt("b.level", -7);
        prefs.SetFloat("a.volume", 0.1f);
        prefs.SetString("c.name", "Ромашка \"1\"");
        prefs.SetFloat("d.largest", std::numeric_limits<float>::max()); // written rounded, read back whole
        prefs.SetInt("gone", 1);
        prefs.DeleteKey("gone");
        ASSERT_TRUE(prefs.Save());
    }
    JsonFilePreferences again(path);
    EXPECT_EQ(again.GetInt("b.level"), -7);
    EXPECT_EQ(again.GetFloat("a.volume"), 0.1f);
    EXPECT_EQ(again.GetString("c.name"), "Ромашка \"1\"");
    EXPECT_EQ(again.GetFloat("d.largest"), std::numeric_limits<float>::max());
    EXPECT_FALSE(again.HasKey("gone"));
    // A key of another type reads as the default, as does a missing key.
    EXPECT_EQ(again.GetInt("a.volume", 5), 5);
    EXPECT_EQ(again.GetFloat("b.level", 2.5f), 2.5f);
    EXPECT_EQ(again.GetString("missing", "x"), "x");
    // Keys are written in order, so the file does not churn.
    std::string text = ReadAll(path);
    EXPECT_LT(text.find("a.volume"), text.find("b.level"));
    EXPECT_LT(text.find("b.level"), text.find("c.name"));
}

TEST(Preferences, AFailedSaveLeavesTheOldFileWhole) {
    testing::TempFolder folder;
    std::string path = folder.Path("prefs.json");
    JsonFilePreferences prefs(path);
    prefs.SetInt("coins", 10);
    ASSERT_TRUE(prefs.Save());
    std::string before = ReadAll(path);

    // The temporary file cannot be created: a folder stands in its place.
    std::filesystem::create_directory(path + ".tmp");
    prefs.SetInt("coins", 20);
    runtime::LogCapture log;
    EXPECT_FALSE(prefs.Save());
    EXPECT_TRUE(log.Contains(runtime::LogLevel::Error, "prefs.json.tmp"));
    EXPECT_EQ(ReadAll(path), before);

    // The change is still pending and goes out once the way is clear.
    std::filesystem::remove(path + ".tmp");
    EXPECT_TRUE(prefs.Save());
    EXPECT_EQ(JsonFilePreferences(path).GetInt("coins"), 20);
}

TEST(Preferences, AtomicWriteReplacesAndLeavesNoTemporaryFile) {
    testing::TempFolder folder;
    std::string path = folder.Path("data.bin");
    WriteText(path, "old contents");
    const std::uint8_t bytes[] = {1, 2, 3};
    WriteFileAtomically(path, bytes);
    EXPECT_EQ(ReadAll(path), std::string("\x01\x02\x03", 3));
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
    EXPECT_THROW(WriteFileAtomically(folder.Path("no/such/folder/x"), bytes), runtime::Exception);
}

// What cannot be read is kept under a new name, never saved over: it may hold the unconfirmed purchases
// and the device's id.
TEST(Preferences, AnUnreadableFileIsSetAsideAndNamed) {
    struct Case {
        const char* name;
        std::function<void(const std::string&)> damage;
        const char* why = nullptr; ///< what the warning says of the key "odd"
    } cases[] = {
        {"broken text", [](const std::string& p) { WriteText(p, "{\"coins\": 5, \"broken"); }},
        {"not an object", [](const std::string& p) { WriteText(p, "[5]"); }},
        {"a folder", [](const std::string& p) { std::filesystem::create_directories(p + "/inside"); }},
        // Values of kinds the store does not keep: saving without them would lose them unseen.
        {"true", [](const std::string& p) { WriteText(p, "{\"coins\": 5, \"odd\": true}"); },
         "true or false"},
        {"null", [](const std::string& p) { WriteText(p, "{\"odd\": null}"); }, "null"},
        {"a list", [](const std::string& p) { WriteText(p, "{\"odd\": [1]}"); }, "a list"},
        {"an object", [](const std::string& p) { WriteText(p, "{\"odd\": {\"a\": 1}}"); }, "an object"},
        {"beyond an int", [](const std::string& p) { WriteText(p, "{\"odd\": 2147483648}"); },
         "a whole number beyond"},
        {"beyond a float", [](const std::string& p) { WriteText(p, "{\"odd\": 1e39}"); }, "a number beyond"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testing::TempFolder folder;
        const std::string path = folder.Path("prefs.json");
        c.damage(path);
        runtime::LogCapture log;
        JsonFilePreferences prefs(path);
        EXPECT_TRUE(prefs.Entries().empty());
        EXPECT_TRUE(log.Contains(runtime::LogLevel::Warning, "'" + path + "'"));
        EXPECT_TRUE(log.Contains(runtime::LogLevel::Warning, "kept as 'prefs.json.unreadable-1'"));
        if (c.why)
            EXPECT_TRUE(log.Contains(runtime::LogLevel::Warning, std::string("'odd' holds ") + c.why));
        EXPECT_TRUE(std::filesystem::exists(path + ".unreadable-1"));
        prefs.SetInt("coins", 1);
        ASSERT_TRUE(prefs.Save());
        EXPECT_EQ(JsonFilePreferences(path).GetInt("coins"), 1);
        std::filesystem::remove(path);
        c.damage(path);
        JsonFilePreferences{path};
        EXPECT_TRUE(std::filesystem::exists(path + ".unreadable-2")) << "the first copy stays";
    }
    // A file that cannot be set aside is never written over.
    if (::geteuid() != 0) {
        testing::TempFolder folder;
        const std::string path = folder.Path("prefs.json");
        WriteText(path, "broken");
        std::filesystem::permissions(folder.Path(""),
                                     std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
        runtime::LogCapture log;
        JsonFilePreferences prefs(path);
        prefs.SetInt("coins", 1);
        EXPECT_FALSE(prefs.Save());
        std::filesystem::permissions(folder.Path(""), std::filesystem::perms::owner_all);
        EXPECT_TRUE(log.Contains(runtime::LogLevel::Error, "are not saved over it"));
        EXPECT_EQ(ReadAll(path), "broken");
    }
}

} // namespace
} // namespace engine
