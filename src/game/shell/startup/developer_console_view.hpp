// The developer console on screen: a strip across the top of the window with the last answers and the
// line being typed. F1 opens and closes it, Escape closes it; while it is open the keyboard is its
// own (the game sees no keys), Return runs the line, Up and Down walk through the lines typed before and
// Backspace removes the last letter. Made by the start-up only when the developer console is on; it
// lives as long as the application.
#pragma once

#include "engine/scene/component.hpp"
#include "engine/scene/object.hpp"

#include <string>

namespace app {
class DebugConsole;
}
namespace engine {
class Input;
class Label;
class SceneObject;
} // namespace engine

namespace game {

class DeveloperConsoleView final : public engine::Behaviour {
public:
    static constexpr std::size_t VisibleLines = 9;

    /// Both must outlive the view.
    void Attach(app::DebugConsole& console, engine::Input& input);
    bool IsOpen() const { return _open; }
    void SetOpen(bool open);
    const std::string& Typing() const { return _typing; }

    engine::Ref<engine::SceneObject> _panel;
    engine::Ref<engine::Label> _transcript;
    engine::Ref<engine::Label> _line;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Refresh();
    void Recall(int step);

    app::DebugConsole* _console = nullptr;
    engine::Input* _input = nullptr;
    bool _open = false;
    std::string _typing;
    /// Lines back into the typed history; 0 while typing a new line.
    std::size_t _recalled = 0;
    bool _caretShown = true;
    float _caretClock = 0;
};

} // namespace game
