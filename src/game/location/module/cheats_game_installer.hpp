// The location's part of the developer console: the variables "#ID" (empty) and "#Amount" ("10000")
// that cheats read, and a record of the console actions registered through it, so that they all go
// when the location does (its container's disposal) or on `UnregisterAll`. It registers no action of
// its own. Without a developer console it binds itself and nothing else.
#pragma once

#include "app/native/debug_console.hpp"
#include "runtime/di/lifecycle.hpp"

#include <memory>
#include <string>
#include <vector>

namespace runtime::di {
class Container;
}

namespace game {

class CheatsGameInstaller final : public runtime::di::IDisposable {
public:
    static constexpr const char* IdVariable = "#ID";
    static constexpr const char* AmountVariable = "#Amount";
    static constexpr const char* DefaultAmount = "10000";

    void Bind(runtime::di::Container& container);
    void Dispose() override { UnregisterAll(); }

    /// Registers the action with the console and keeps its name; nothing without a console.
    void RegisterAction(std::string name, std::string help, app::DebugConsole::Action action);
    /// Unregisters every action registered through this installer.
    void UnregisterAll();
    const std::vector<std::string>& ActionNames() const { return _actions; }

    /// The variables' values; empty and the default without a console.
    std::string Id() const;
    std::string Amount() const;

private:
    std::shared_ptr<app::DebugConsole> _console;
    std::vector<std::string> _actions;
};

} // namespace game
