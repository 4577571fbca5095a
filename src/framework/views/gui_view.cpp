/*
 * Gives widgets their default activation, which switches the whole owning object.
 */
#include "framework/views/gui_view.hpp"

#include "engine/scene/scene_object.hpp"

namespace framework {

void GUIWidget::SetActive(bool active) {
    Owner().SetActive(active);
}

} // namespace framework
