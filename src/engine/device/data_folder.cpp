/*
 * Picks the folder for the game's files: the command line is read first, and SDL's per-user folder
 * is asked for only when no option names one. Both ways strip trailing slashes and report failure
 * by throwing.
 */
#include "engine/device/data_folder.hpp"

#include "runtime/errors.hpp"

#include <SDL.h>
#include <filesystem>
#include <string_view>

namespace engine {

namespace {
std::string WithoutTrailingSeparator(std::string path) {
    // A lone "/" is the root and stays; "/tmp/x//" becomes "/tmp/x".
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}
} // namespace

std::optional<std::string> ParseDataDirArgument(int argc, const char* const* argv) {
    constexpr std::string_view option = "--data-dir";
    std::optional<std::string> folder;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i] ? argv[i] : "";
        if (arg == option) {
            if (i + 1 >= argc || !argv[i + 1] || std::string_view(argv[i + 1]).empty())
                throw runtime::ArgumentException("--data-dir needs a folder", "argv");
            // Steps over the value, so it is not read as an option in its turn.
            folder = argv[++i];
        } else if (arg.starts_with(option) && arg.size() > option.size() && arg[option.size()] == '=') {
            // Here the text after '=' counts; a longer name such as "--data-dirs" gets to neither
            // branch and is ignored.
            std::string_view value = arg.substr(option.size() + 1);
            if (value.empty())
                throw runtime::ArgumentException("--data-dir needs a folder", "argv");
            folder = std::string(value);
        }
    }
    if (folder)
        folder = WithoutTrailingSeparator(*folder);
    return folder;
}

std::string DefaultDataFolder(const std::string& organization, const std::string& application) {
    char* path = SDL_GetPrefPath(organization.c_str(), application.c_str());
    if (!path)
        throw runtime::Exception(std::string("Cannot find a folder for the game's data: ") + SDL_GetError());
    std::string folder = path;
    // SDL allocated the path, so it is copied first and then released with SDL's own free.
    SDL_free(path);
    return WithoutTrailingSeparator(std::move(folder));
}

std::string ResolveDataFolder(int argc, const char* const* argv, const std::string& organization,
                              const std::string& application) {
    if (auto folder = ParseDataDirArgument(argc, argv)) {
        std::error_code error;
        // Failure is reported through `error`, to be rethrown with the folder's name; a folder
        // that already exists is no error.
        std::filesystem::create_directories(*folder, error);
        if (error)
            throw runtime::Exception("Cannot create the data folder '" + *folder + "': " + error.message());
        return *folder;
    }
    return DefaultDataFolder(organization, application);
}

} // namespace engine
