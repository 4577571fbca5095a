#include "ui/controls/ui_button_sound.hpp"

#include "ui/views/ui_globals.hpp"

namespace ui {

void UIButtonSound::OnPointerDown(engine::PointerEventData&) {
    auto globals = UIGlobals::S;
    if (_sound && globals && globals->SoundPlayer)
        globals->SoundPlayer->Play(*_sound);
}

} // namespace ui
