// The scene side of the black screen: a dark cover with one text whose visible letters are counted.
#pragma once

#include "engine/scene/object.hpp"
#include "ui/views/ui_view.hpp"

#include <string>

namespace engine {
class Label;
}

namespace game {

class TutorialBlackScreenView final : public ui::UIView {
public:
    void SetText(const std::string& text, int maxVisibleChars);
    void SetMaxVisibleChars(int v);
    /// Sizes the text's rectangle to what the text needs, then lays the view out again.
    void AdjustTextSize(const std::string& text);
    engine::Label& Text() const;

    engine::Ref<engine::Label> _text;

protected:
    void OnDisable() override;
};

} // namespace game
