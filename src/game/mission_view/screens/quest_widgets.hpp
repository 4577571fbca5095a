// The goal widgets of the goals panel, one kind per way of showing a goal: the time limit (fill,
// minutes:seconds and the customers counter), a big count (bar and a counting number), a small count
// ("3/10") and a one-item goal (icon only); the debug widget shows the title and numbers. Every
// instance is a pooled copy of a template of the panel.
#pragma once

#include "engine/scene/component.hpp"
#include "engine/scene/object.hpp"
#include "engine/tween/tween.hpp"

#include <memory>
#include <optional>
#include <string>

namespace engine {
class Label;
struct Sprite;
class Transform;
class UiImage;
} // namespace engine
namespace ui {
class UIProgressBar;
}

namespace game {

class IQuest;

class IQuestWidget {
public:
    virtual ~IQuestWidget() = default;
    virtual void SetVisible(bool visible) = 0;
    /// A pooled copy of this template under `parent`.
    virtual IQuestWidget* Spawn(engine::Transform& parent) = 0;
    /// Back to the pool, without a parent.
    virtual void Recycle() = 0;
    virtual void UpdateValues(const IQuest& quest, bool animate) = 0;
    virtual void SetIcon(std::shared_ptr<const engine::Sprite> sprite) = 0;
    virtual engine::Transform& ParticleTargetTransform() = 0;
    /// The widget's own handle, to test it after a wait.
    virtual engine::Ref<engine::Component> Handle() = 0;
};

template <typename Self>
class QuestWidget : public engine::Behaviour, public IQuestWidget {
public:
    void SetVisible(bool visible) override;
    IQuestWidget* Spawn(engine::Transform& parent) override;
    void Recycle() override;
    void SetIcon(std::shared_ptr<const engine::Sprite> sprite) override;
    engine::Transform& ParticleTargetTransform() override { return GetTransform(); }
    engine::Ref<engine::Component> Handle() override { return engine::Ref<engine::Component>(this); }

    engine::Ref<engine::UiImage> _icon;
};

/// The customers still to come, inside the time-limit widget; its icon shows while it counts nothing.
class CustomersVisitCounterWidget final : public engine::Behaviour {
public:
    void EnableCounter(bool enabled);
    void UpdateCounterValue(int count);

    engine::Ref<engine::UiImage> _icon;
    engine::Ref<engine::Label> _txtCounter;
};

class TimeLimitQuestWidget final : public QuestWidget<TimeLimitQuestWidget> {
public:
    void UpdateValues(const IQuest& quest, bool animate) override;
    void SetIcon(std::shared_ptr<const engine::Sprite>) override {}

    engine::Ref<engine::UiImage> _timerProgress;
    engine::Ref<engine::Label> _timer;
    engine::Ref<CustomersVisitCounterWidget> _customersVisitCounter;

private:
    /// Whether the clock has been written yet, and the whole seconds it shows (none without a
    /// limit); only this widget writes the clock's label.
    bool _shown = false;
    std::optional<int> _shownSeconds;
};

class ProgressbarQuestWidget final : public QuestWidget<ProgressbarQuestWidget> {
public:
    /// Seconds of real time the count takes to reach a new value.
    static constexpr float CountTime = 1.0f;

    void UpdateValues(const IQuest& quest, bool animate) override;
    void Recycle() override;
    const std::string& Text() const;

    engine::Ref<ui::UIProgressBar> _barSoft;
    engine::Ref<engine::Label> _barText;

protected:
    void OnDisable() override;

private:
    void ShowCount(float count, float max);
    void StopCount();

    engine::TweenHandle _tween;
    float _prev = 0;
    float _currentAnimValue = 0;
    float _animEnd = 0;
};

class ProgressQuestWidget final : public QuestWidget<ProgressQuestWidget> {
public:
    void UpdateValues(const IQuest& quest, bool animate) override;

    engine::Ref<engine::Label> _value;
};

class ConditionQuestWidget final : public QuestWidget<ConditionQuestWidget> {
public:
    void UpdateValues(const IQuest&, bool) override {}
};

class DebugQuestWidget final : public QuestWidget<DebugQuestWidget> {
public:
    void UpdateValues(const IQuest& quest, bool animate) override;
    void SetIcon(std::shared_ptr<const engine::Sprite>) override {}

    engine::Ref<engine::Label> _text;
};

/// A float in its shortest form ("3", "2.5").
std::string ShortFloat(float value);

} // namespace game
