// The item info popup's scene side: the icon (hidden without a sprite) and the description.
#pragma once

#include "ui/views/ui_popup_view.hpp"

#include <memory>
#include <string>

namespace engine {
class Label;
class UiImage;
struct Sprite;
} // namespace engine

namespace game {

class ItemInfoView final : public ui::UIPopupView {
public:
    engine::Ref<engine::UiImage> _icon;
    engine::Ref<engine::Label> _desc;

    void SetIcon(std::shared_ptr<const engine::Sprite> sprite);
    void SetDescText(const std::string& text);
};

} // namespace game
