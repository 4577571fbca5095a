#include "engine/device/atomic_file.hpp"
#include "engine/device/preferences.hpp"
#include "engine/device/temp_folder.hpp"
#include "runtime/errors.hpp"
#include "runtime/log.hpp"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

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
        prefs.SetInt("gone", 1);
        prefs.DeleteKey("gone");
        ASSERT_TRUE(prefs.Save());
    }
    JsonFilePreferences again(path);
    EXPECT_EQ(again.GetInt("b.level"), -7);
    EXPECT_EQ(again.GetFloat("a.volume"), 0.1f);
    EXPECT_EQ(again.GetString("c.name"), "Ромашка \"1\"");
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

TEST(Preferences, AnUnreadableFileStartsEmptyWithAWarning) {
    testing::TempFolder folder;
    std::string path = folder.Path("prefs.json");
    WriteText(path, "{\"coins\": 5, \"broken");
    runtime::LogCapture log;
    JsonFilePreferences prefs(path);
    EXPECT_FALSE(prefs.HasKey("coins"));
    EXPECT_TRUE(log.Contains(runtime::LogLevel::Warning, "prefs.json"));
}

} // namespace
} // namespace engine
