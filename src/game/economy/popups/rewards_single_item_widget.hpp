// One row of the reward popup: the part that scales in, the icon, the title, the amount and an
// information button. The row is a pooled copy of the popup's row template.
#pragma once

#include "engine/scene/component.hpp"
#include "engine/scene/object.hpp"
#include "runtime/event.hpp"

#include <functional>
#include <memory>
#include <string>

namespace engine {
class Button;
class Label;
struct Sprite;
class Transform;
class UiImage;
} // namespace engine

namespace game {

class RewardsSingleItemWidget final : public engine::Behaviour {
public:
    /// Shows the icon with `sprite`; none hides the icon.
    void SetIcon(std::shared_ptr<const engine::Sprite> sprite);
    void SetAmount(const std::string& text);
    void SetTitleText(const std::string& text);
    bool IconShown() const;
    const std::string& AmountText() const;

    /// Run by the information button while set.
    std::function<void()> InfoClick;

    engine::Transform& AnimRoot() const;

    static void Reflect(runtime::ClassBuilder<RewardsSingleItemWidget>& t);

    engine::Ref<engine::Transform> _animRoot;
    engine::Ref<engine::UiImage> _icon;
    engine::Ref<engine::Label> _title;
    engine::Ref<engine::Label> _amount;
    engine::Ref<engine::Button> _infoButton;

protected:
    void Awake() override;

private:
    runtime::Connection _infoClick;
};

} // namespace game
