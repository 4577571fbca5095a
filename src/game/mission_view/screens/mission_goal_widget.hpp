// A goal icon with an optional target amount: a row of the lose window and of the before-mission
// briefing.
#pragma once

#include "engine/scene/component.hpp"
#include "engine/scene/object.hpp"

#include <memory>
#include <string>

namespace engine {
class Label;
struct Sprite;
class UiImage;
} // namespace engine

namespace game {

class MissionGoalWidget final : public engine::Behaviour {
public:
    void SetIcon(std::shared_ptr<const engine::Sprite> sprite);
    void SetText(const std::string& text);
    void EnableText(bool enabled);
    const std::string& Text() const;
    bool TextShown() const;

    engine::Ref<engine::UiImage> _imgGoal;
    engine::Ref<engine::Label> _txtGoalAmount;
};

} // namespace game
