/*
 * Creates a folder with a unique name in the constructor, through mkdtemp, which fills in the X's
 * of the pattern in place.
 */
#include "engine/device/temp_folder.hpp"

#include <cstdlib>

namespace engine::testing {

TempFolder::TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "petal-device-XXXXXX").string();
    char* made = ::mkdtemp(pattern.data());
    if (!made)
        throw std::runtime_error("mkdtemp failed");
    _path = made;
}

TempFolder::~TempFolder() {
    // With an error code to write to, a failed delete is reported here instead of thrown out of
    // the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

} // namespace engine::testing
