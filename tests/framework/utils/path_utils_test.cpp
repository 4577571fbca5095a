/*
 * Checks the path helpers, which work mostly on text: unifying separators, swapping extensions,
 * and making paths relative, full or combined. Only the search for an existing directory is tested
 * against real folders, which the test creates and removes itself.
 */
#include "framework/utils/path_utils.hpp"
#include "runtime/errors.hpp"

#include <filesystem>
#include <gtest/gtest.h>

namespace framework {
namespace {

TEST(PathUtilsTest, Normalize) {
    const std::pair<const char*, const char*> cases[] = {
        {"a\\b//c", "a/b/c"},
        {"   ", ""},
        {"//server///share", "/server/share"},
        {"http://host/x", "http:/host/x"}, // a scheme's "//" collapses too
        {"a\\\\b", "a/b"},
    };
    for (const auto& [path, normal] : cases)
        EXPECT_EQ(PathUtils::Normalize(path), normal) << path;
}

TEST(PathUtilsTest, ReplaceExtensionLooksOnlyAtTheLastSegment) {
    struct Case {
        const char* file;
        const char* ext;
        const char* result;
    };
    // All leading dots of the new extension are dropped, and an empty or blank one removes the old
    // extension. Dots in folder names are left alone, separators are not unified, and the dot of
    // ".hidden" counts as the start of an extension.
    const Case cases[] = {
        {"dir.old/file", "png", "dir.old/file.png"},
        {"dir.old\\file", "png", "dir.old\\file.png"},
        {"a.txt", ".json", "a.json"},
        {"a.txt", "..json", "a.json"},
        {"a.txt", "", "a"},
        {"a.tar.gz", " ", "a.tar"},
        {"dir/.hidden", "cfg", "dir/.cfg"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PathUtils::ReplaceExtension(c.file, c.ext), c.result) << c.file << " + " << c.ext;
}

TEST(PathUtilsTest, MakeRelativeGivesAUriReferenceFromTheRoot) {
    // The root counts as a folder even without a trailing slash; plain URI rules would otherwise
    // give "app/img/a.png".
    EXPECT_EQ(PathUtils::MakeRelative("/data/app", "/data/app/img/a.png"), "img/a.png");
    EXPECT_EQ(PathUtils::MakeRelative("/data/app/", "/data/other/b.txt"), "../other/b.txt");
    // The result is URI text, so a space is escaped and must be decoded before the result is used
    // as a file name.
    EXPECT_EQ(PathUtils::MakeRelative("/data/app", "/data/app/my file.txt"), "my%20file.txt");
    EXPECT_EQ(PathUtils::MakeRelative("/data/app", "img\\x.png"), "img/x.png") << "relative input stays";
    try {
        PathUtils::MakeRelative("data/app", "/data/app/x");
        FAIL() << "a relative root must be refused";
    } catch (const runtime::ArgumentException& e) {
        EXPECT_STREQ(e.what(), "root path is not absolute : 'data/app'");
    }
}

TEST(PathUtilsTest, MakeFullAndCombine) {
    EXPECT_EQ(PathUtils::MakeFull("/root//dir", "sub\\file.txt"), "/root/dir/sub/file.txt");
    EXPECT_EQ(PathUtils::MakeFull("/root", "/abs/x"), "/abs/x");
    EXPECT_EQ(PathUtils::Combine({}), "");
    // Absent and empty parts are skipped without leaving a double slash.
    EXPECT_EQ(PathUtils::Combine({"a", std::nullopt, "", "b\\c", "d"}), "a/b/c/d");
    // An absolute part discards everything before it.
    EXPECT_EQ(PathUtils::Combine({"a", "/restart", "x"}), "/restart/x");
}

TEST(PathUtilsTest, ExistingDirectoryWalksUp) {
    const auto root = std::filesystem::temp_directory_path() / "framework_path_utils_test";
    // The folder name is fixed, so leftovers of an aborted run are cleared first.
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "present");
    // Two levels are missing, so the search climbs twice before it finds a folder that exists.
    EXPECT_EQ(PathUtils::GetExistingDirectoryName((root / "present" / "missing" / "deeper").string()),
              (root / "present").generic_string());
    // A relative path with no existing parent gives nothing; the search does not fall back to the
    // working directory.
    EXPECT_EQ(PathUtils::GetExistingDirectoryName("no_such_folder_here/x"), std::nullopt);
    std::filesystem::remove_all(root);
}

} // namespace
} // namespace framework
