// The desktop game: parses the command line, opens the window and runs the frame loop until the
// window closes or a termination signal arrives. `petal-rush --help` prints the options (the text below).
//
// --content-dir names the folder the content build wrote (the build's own by default). --frames ends
// the run after N frames; --screenshot saves the last frame (after --frames, 1 by default) as a PNG and
// ends the run. Both are for automated runs. --showcase runs the engine's test scene (content/showcase,
// built beside the executable) instead of the game. The developer flags (--developer, --dev-store,
// --dev-ads) are for people working on the game and are never on in normal play. Exit status: 0 after a
// normal end (and after --help), 1 when the game cannot start or its start-up fails (a broken table, a
// missing scene, a data folder another copy of the game holds: one line on stderr says what and where),
// 2 for a bad command line.
#include "app/native/debug_console.hpp"
#include "engine/app/application.hpp"
#include "engine/app/showcase.hpp"
#include "engine/device/app_lifecycle.hpp"
#include "engine/device/data_folder.hpp"
#include "engine/device/data_folder_lock.hpp"
#include "engine/device/device_info.hpp"
#include "engine/device/native_notice.hpp"
#include "engine/render/image.hpp"
#include "game/shell/startup/game_startup.hpp"
#include "main/catalogue.hpp"
#include "runtime/log.hpp"
#include "runtime/types/type_registry.hpp"

#include <charconv>
#include <cstdio>
#include <exception>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace {

constexpr const char* Usage =
    "usage: petal-rush [options]\n"
    "\n"
    "  --data-dir DIR           where the saves and preferences go (the user's data folder by default)\n"
    "  --content-dir DIR        the folder the content build wrote (the build's own by default)\n"
    "  --size WIDTHxHEIGHT      the window's size in points (1280x720)\n"
    "  --frames N               end after N frames\n"
    "  --screenshot FILE.png    save the last frame as a PNG and end (after --frames, 1 by default)\n"
    "  --verbose                keep information lines in the log\n"
    "  --showcase               run the engine's test scene instead of the game\n"
    "  --help                   print this and end\n"
    "\n"
    "for developers:\n"
    "  --developer              the developer console: F1 opens and closes it, help lists its commands\n"
    "  --dev-store              the development store (every purchase is free; the console can make\n"
    "                           purchases fail) instead of the desktop one\n"
    "  --dev-ads                the development videos (a panel to accept or skip; Space switches\n"
    "                           whether a video is ready) instead of the desktop ones\n";

struct CommandLine {
    std::optional<std::int64_t> frames;
    std::optional<std::string> screenshot;
    int width = 1280;
    int height = 720;
    std::string contentDir = PETAL_GAME_CONTENT;
    bool verbose = false;
    bool showcase = false;
    bool help = false;
    app::DeveloperOptions developer;
};

int ParseInt(std::string_view text, std::string_view option) {
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value <= 0)
        throw std::invalid_argument(std::string(option) + " needs a positive whole number, not \"" +
                                    std::string(text) + "\"");
    return value;
}

// The options this file reads; --data-dir is the data folder's own and is skipped here.
CommandLine Parse(int argc, char** argv) {
    CommandLine line;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        auto value = [&]() -> std::string_view {
            if (i + 1 >= argc)
                throw std::invalid_argument(std::string(arg) + " needs a value");
            return argv[++i];
        };
        if (arg == "--frames") {
            line.frames = ParseInt(value(), arg);
        } else if (arg == "--screenshot") {
            line.screenshot = std::string(value());
        } else if (arg == "--size") {
            const std::string_view size = value();
            const auto x = size.find('x');
            if (x == std::string_view::npos)
                throw std::invalid_argument("--size needs WIDTHxHEIGHT, not \"" + std::string(size) + "\"");
            line.width = ParseInt(size.substr(0, x), arg);
            line.height = ParseInt(size.substr(x + 1), arg);
        } else if (arg == "--showcase") {
            line.showcase = true;
        } else if (arg == "--content-dir") {
            line.contentDir = std::string(value());
        } else if (arg == "--verbose") {
            line.verbose = true;
        } else if (arg == "--help" || arg == "-h") {
            line.help = true;
        } else if (arg == "--developer") {
            line.developer.console = true;
        } else if (arg == "--dev-store") {
            line.developer.store = true;
        } else if (arg == "--dev-ads") {
            line.developer.ads = true;
        } else if (arg == "--data-dir") {
            ++i;
        } else if (!arg.starts_with("--data-dir=")) {
            throw std::invalid_argument("unknown option \"" + std::string(arg) + "\"");
        }
    }
    return line;
}

/// Tells that another copy of the game holds `lock`'s folder: one line, and a message box where windows
/// are shown, in Russian when the system prefers it to English.
void ReportFolderInUse(const engine::DataFolderLock& lock) {
    const std::string holder = lock.Holder() > 0 ? " (process " + std::to_string(lock.Holder()) + ")" : "";
    std::fprintf(stderr,
                 "petal-rush: the data folder '%s' is in use by another copy of the game%s; this one stops "
                 "and leaves it as it is\n",
                 lock.Folder().c_str(), holder.c_str());
    bool russian = false;
    for (const auto& code : engine::PreferredLanguageCodes())
        if (code == "ru" || code == "en") {
            russian = code == "ru";
            break;
        }
    if (russian)
        engine::ShowNativeNotice("Petal Rush уже открыта",
                                 "Игра Petal Rush уже открыта с этой папкой данных:\n\n" + lock.Folder() +
                                     "\n\nПерейдите в открытую игру или закройте её и запустите снова.");
    else
        engine::ShowNativeNotice("Petal Rush is already open",
                                 "Petal Rush is already open with this data folder:\n\n" + lock.Folder() +
                                     "\n\nSwitch to the open game, or close it and start again.");
}

} // namespace

int main(int argc, char** argv) {
    CommandLine line;
    std::string dataFolder;
    try {
        line = Parse(argc, argv);
        if (line.help) {
            std::fputs(Usage, stdout);
            return 0;
        }
        dataFolder = engine::ResolveDataFolder(argc, argv, "PetalRush", "Petal Rush");
    } catch (const std::exception& e) {
        std::fprintf(stderr, "petal-rush: %s\n", e.what());
        std::fprintf(stderr, "%s", Usage);
        return 2;
    }
    if (line.verbose)
        runtime::Log::SetMinimumLevel(runtime::LogLevel::Info);

    // One game per data folder, held until the process ends: a second copy would load the folder as it
    // stands and later write that older state over the first one's progress. It stops here, before
    // anything has read or written the folder, and before its window opens.
    std::optional<engine::DataFolderLock> folderLock;
    if (!line.showcase) {
        folderLock.emplace(dataFolder);
        if (folderLock->GetState() == engine::DataFolderLock::State::InUse) {
            ReportFolderInUse(*folderLock);
            return 1;
        }
        if (folderLock->GetState() == engine::DataFolderLock::State::Unlockable)
            runtime::Log::Warning("[App] The data folder '" + dataFolder + "' cannot be held (" +
                                  folderLock->Problem() +
                                  "); a second copy of the game started on it would not be stopped");
    }

    runtime::TypeRegistry registry;
    runtime::TypeRegistry::SetCurrent(&registry);
    petal::RegisterAllTypes(registry);

    std::unique_ptr<engine::Application> app;
    try {
        engine::ApplicationOptions options;
        options.window = {.title = "Petal Rush", .width = line.width, .height = line.height};
        app = std::make_unique<engine::Application>(std::move(options));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "petal-rush: %s\n", e.what());
        return 1;
    }
    runtime::Log::Info("[App] Data folder " + dataFolder);

    auto paused = app->Lifecycle().PauseChanged.Subscribe(
        [](bool pause) { runtime::Log::Info(pause ? "[App] Paused" : "[App] Resumed"); });
    auto quit = app->Lifecycle().QuitRequested.Subscribe([] { runtime::Log::Info("[App] Quitting"); });

    try {
        std::unique_ptr<engine::Showcase> showcase;
        std::unique_ptr<game::GameStartup> startup;
        if (line.showcase)
            showcase = std::make_unique<engine::Showcase>(*app, engine::Showcase::BesideExecutable());
        else
            startup = std::make_unique<game::GameStartup>(
                *app, game::StartupOptions{.contentFolder = line.contentDir,
                                           .dataFolder = dataFolder,
                                           .verbose = line.verbose,
                                           .developer = line.developer});
        const auto failed = [&] { return startup && startup->Failure(); };
        if (line.screenshot) {
            app->Run(line.frames.value_or(1));
            if (!failed()) {
                engine::SavePng(app->CaptureFrame(), *line.screenshot);
                runtime::Log::Info("[App] Saved " + *line.screenshot);
            }
        } else {
            app->Run(line.frames);
        }
        if (failed()) {
            std::fprintf(stderr, "petal-rush: %s\n", startup->Failure()->c_str());
            return 1;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "petal-rush: start-up failed: %s\n", e.what());
        return 1;
    }
    runtime::Log::Info("[App] Ended after " + std::to_string(app->FrameCount()) + " frames");
    return 0;
}
