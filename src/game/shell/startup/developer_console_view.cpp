/*
 * Runs the on-screen console: each frame it turns captured keys and typed text into edits of one
 * line, hands finished lines to the debug console and redraws the labels. `Attach` must come
 * first, because `Update` does nothing without a console and an input. Opening and closing go
 * through `SetOpen`, which keeps the panel, the keyboard capture and the caret in step.
 */
#include "game/shell/startup/developer_console_view.hpp"

#include "app/native/debug_console.hpp"
#include "engine/input/input.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/scene/world.hpp"
#include "engine/widgets/label.hpp"

namespace game {

namespace {

/// The text without control characters (the window may commit a tab or a line break).
std::string Printable(const std::string& text) {
    std::string out;
    // Bytes from 0x80 up are kept, so UTF-8 letters survive; without the cast they could compare
    // as negative where char is signed.
    for (char c : text)
        if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F)
            out += c;
    return out;
}

/// Removes the last UTF-8 letter.
void PopLetter(std::string& text) {
    // Continuation bytes have the form 10xxxxxx, so bytes are dropped until one that isn't: for
    // "é" (C3 A9), A9 goes and the loop continues, then C3 goes and ends it.
    while (!text.empty()) {
        const auto byte = static_cast<unsigned char>(text.back());
        text.pop_back();
        if ((byte & 0xC0) != 0x80)
            break;
    }
}

constexpr float CaretPeriodSec = 0.5f;

} // namespace

void DeveloperConsoleView::Attach(app::DebugConsole& console, engine::Input& input) {
    _console = &console;
    _input = &input;
    Refresh();
}

void DeveloperConsoleView::Start() {
    // Applies the current flag to the panel, which hides it at the start unless the console was
    // opened earlier.
    SetOpen(_open);
}

void DeveloperConsoleView::SetOpen(bool open) {
    _open = open;
    if (engine::SceneObject* panel = _panel.Get())
        panel->SetActive(open);
    if (_input)
        _input->SetKeyboardCaptured(open);
    _caretShown = true;
    _caretClock = 0;
    Refresh();
}

void DeveloperConsoleView::OnDestroy() {
    // Gives the keyboard back if the view dies while open; otherwise the capture would outlast it.
    if (_open && _input)
        _input->SetKeyboardCaptured(false);
}

void DeveloperConsoleView::Update() {
    if (!_console || !_input)
        return;
    using engine::Key;
    if (_input->CapturedKeyDown(Key::F1) || (_open && _input->CapturedKeyDown(Key::Escape))) {
        SetOpen(!_open);
        // Text that arrives in the same frame as the toggle is not added to the line.
        return;
    }
    if (!_open)
        return;
    bool changed = false;
    if (const std::string typed = Printable(_input->Text()); !typed.empty()) {
        _typing += typed;
        _recalled = 0;
        changed = true;
    }
    if (_input->CapturedKeyDown(Key::Backspace) && !_typing.empty()) {
        PopLetter(_typing);
        changed = true;
    }
    if (_input->CapturedKeyDown(Key::Up)) {
        Recall(1);
        changed = true;
    }
    if (_input->CapturedKeyDown(Key::Down)) {
        Recall(-1);
        changed = true;
    }
    if (_input->CapturedKeyDown(Key::Return)) {
        // The line is taken out and the typing state reset before the command runs, so the command
        // sees an empty prompt; `clear` is needed because a moved-from string has unspecified
        // content.
        const std::string line = std::move(_typing);
        _typing.clear();
        _recalled = 0;
        _console->Execute(line);
        changed = true;
    }
    // Unscaled time keeps the caret blinking when the game's time is slowed or stopped.
    _caretClock += GetWorld().GetTime().unscaledDeltaTime;
    if (_caretClock >= CaretPeriodSec || changed) {
        _caretClock = 0;
        // An edit shows the caret at once and restarts its half second; otherwise it flips.
        _caretShown = changed || !_caretShown;
        changed = true;
    }
    if (changed)
        Refresh();
}

void DeveloperConsoleView::Recall(int step) {
    const auto& typed = _console->Typed();
    if (step > 0 && _recalled < typed.size())
        ++_recalled;
    else if (step < 0 && _recalled > 0)
        --_recalled;
    // Counts from the newest line: with three typed lines, 1 gives index 2 and 3 gives index 0,
    // while 0 clears the prompt.
    _typing = _recalled == 0 ? std::string() : typed[typed.size() - _recalled];
}

void DeveloperConsoleView::Refresh() {
    if (engine::Label* line = _line.Get())
        line->SetText("> " + _typing + (_caretShown ? "_" : ""));
    engine::Label* transcript = _transcript.Get();
    if (!transcript || !_console)
        return;
    const auto& lines = _console->Transcript();
    // With 12 lines and 9 visible, drawing starts at index 3; the comparison keeps the unsigned
    // subtraction from wrapping on shorter transcripts.
    const std::size_t first = lines.size() > VisibleLines ? lines.size() - VisibleLines : 0;
    std::string text;
    for (std::size_t i = first; i < lines.size(); ++i)
        text += (i == first ? "" : "\n") + lines[i].text;
    if (lines.empty())
        text = "Type help and press Return.";
    transcript->SetText(std::move(text));
}

} // namespace game
