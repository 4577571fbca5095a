// Two parts of a popup window. `CloseableWidget` gathers the window's close buttons into one close
// event that can be switched off (the objects of its hide list are shown only while closing is
// allowed). `TitleWidget` sets the window's title from a localization term or as plain text.
#pragma once

#include "engine/scene/component.hpp"
#include "runtime/event.hpp"

#include <optional>
#include <string>
#include <vector>

namespace engine {
class Button;
class Label;
class LocalizedLabel;
class SceneObject;
} // namespace engine

namespace ui {

class CloseableWidget final : public engine::Behaviour {
public:
    /// Every button that closes the window; an empty slot is logged at wake-up and skipped.
    std::vector<engine::Ref<engine::Button>> _closeButtons;
    /// Objects shown only while closing is allowed; may be absent.
    std::optional<std::vector<engine::Ref<engine::SceneObject>>> _closeButtonsToHide;

    /// Raised by a close click while closing is allowed.
    runtime::Event<> CloseClick;

    bool CloseEnabled() const { return _closeEnabled; }
    /// An unchanged value does nothing; a change updates the hide list.
    void SetCloseEnabled(bool enabled);

protected:
    void Awake() override;

private:
    void OnCloseClicked();
    void UpdateHideList();

    bool _closeEnabled = true;
    runtime::ConnectionSet _clicks;
};

class TitleWidget final : public engine::Behaviour {
public:
    engine::Ref<engine::Label> _lbTitle;
    engine::Ref<engine::LocalizedLabel> _lbTitleLoc;
    /// The title's term; may be empty. Applied at wake-up when set.
    std::string _term;

    /// Stores the term and localizes the label with it.
    void SetTitleTerm(std::string term);
    /// Stops localization and shows `text` as it is.
    void SetTitleText(std::string text);
    /// Localizes the label with the stored term now.
    void ApplyTerm();

protected:
    void Awake() override;
};

} // namespace ui
