#include "ui/controls/ui_button_sound.hpp"

#include "ui/views/ui_globals.hpp"

namespace ui {

void UIButtonSound::OnPointerDown(engine::PointerEventData&) {
    auto globals = UIGlobals::S;
    if (!globals || !globals->SoundPlayer)
        return;
    if (_sound)
        globals->SoundPlayer->Play(*_sound);
    else
        globals->SoundPlayer->PlayClick();
}

} // namespace ui
