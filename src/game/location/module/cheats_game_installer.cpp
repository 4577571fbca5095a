/*
 * Connects cheats to the developer console, if there is one. `Bind` has to come first, since it
 * fetches the console the other methods use; until then they act as if there were none.
 */
#include "game/location/module/cheats_game_installer.hpp"

#include "runtime/di/container.hpp"

#include <algorithm>

namespace game {

void CheatsGameInstaller::Bind(runtime::di::Container& container) {
    container.Bind<CheatsGameInstaller>().FromInstance(*this);
    _console = container.TryResolve<app::DebugConsole>();
    if (!_console)
        return;
    _console->DefineVariable(IdVariable, app::ConsoleValueKind::Text, "");
    _console->DefineVariable(AmountVariable, app::ConsoleValueKind::Number, DefaultAmount);
}

void CheatsGameInstaller::RegisterAction(std::string name, std::string help,
                                         app::DebugConsole::Action action) {
    if (!_console)
        return;
    // A name registered twice is listed once, so `UnregisterAll` removes it once.
    if (std::find(_actions.begin(), _actions.end(), name) == _actions.end())
        _actions.push_back(name);
    // The name may be moved only now, after the list has taken its copy.
    _console->RegisterAction(std::move(name), std::move(help), std::move(action));
}

void CheatsGameInstaller::UnregisterAll() {
    if (_console)
        for (const std::string& name : _actions)
            _console->UnregisterAction(name);
    // Emptied even without a console, so a second call finds nothing to remove.
    _actions.clear();
}

std::string CheatsGameInstaller::Id() const {
    return _console ? _console->Variable(IdVariable) : std::string();
}

std::string CheatsGameInstaller::Amount() const {
    return _console ? _console->Variable(AmountVariable) : std::string(DefaultAmount);
}

} // namespace game
