// Operations for tests written as code that drive views: wait until a view is shown or gone, find a
// control inside a view by the test id on its field, click buttons, choose in drop-downs and toggles.
//
// A view is "shown" when it is active in the hierarchy and neither it nor an ancestor is the pool
// container (`GetPoolContainerName`), so parked pool copies never count. Lookups and clicks use the
// first shown instance; with none they fail with `NotFoundTestElementException`.
//
// Fields count when the view's class registers them (type registry) with a `TestElementAttribute`;
// a field is read when it is a handle (`engine::Ref`) to a component.
#pragma once

#include "engine/routines/routine.hpp"
#include "engine/scene/object.hpp"
#include "framework/testing/fake_fingers.hpp"
#include "runtime/errors.hpp"
#include "runtime/types/attribute.hpp"

#include <functional>
#include <string>
#include <typeindex>
#include <typeinfo>

namespace engine {
class Behaviour;
class Component;
class World;
} // namespace engine

namespace runtime {
class MemberInfo;
}

namespace framework {

/// Marks a registered field of a view with the id tests find it by.
class TestElementAttribute final : public runtime::Attribute {
public:
    explicit TestElementAttribute(std::string testId)
        : TestId(std::move(testId)) {}
    std::string TestId;
};

class NotFoundTestElementException final : public runtime::Exception {
public:
    NotFoundTestElementException(const std::string& elementType, const std::string& testId)
        : Exception("Element of type \"" + elementType + "\" with test id: \"" + testId + "\" not found") {}
};

class ViewWaitTooLongException final : public runtime::Exception {
public:
    explicit ViewWaitTooLongException(const std::string& viewType)
        : Exception("View wait is too long: " + viewType) {}
};

class ViewWaitDisappearTooLongException final : public runtime::Exception {
public:
    explicit ViewWaitDisappearTooLongException(const std::string& viewType)
        : Exception("View not dissappeared at expected time: " + viewType) {}
};

/// A class of components seen from outside: its name for messages and an "is a" test.
struct ComponentKind {
    std::type_index Type = typeid(void);
    std::string Name;
    std::function<bool(const engine::Component&)> Is;
};

/// The kind of `T`, named by its registered full name (its short C++ spelling is not known here, so
/// an unregistered class is "Object").
template <typename T>
ComponentKind KindOf();

namespace ReflectionTestProvider {

/// Whether the field carries a `TestElementAttribute` with that id.
bool MatchTestElementAttribute(const runtime::MemberInfo& field, const std::string& id);
/// The first non-empty field of `root` marked with `id` that holds an `element`: the class's own
/// fields first, then the fields it inherits, each in declaration order. None is a
/// `NotFoundTestElementException`, and so is a matching value of another class.
engine::Component& GetElementById(const engine::Behaviour& root, const std::string& id,
                                  const ComponentKind& element);

template <typename T>
T& GetElementById(const engine::Behaviour& root, const std::string& id) {
    return dynamic_cast<T&>(GetElementById(root, id, KindOf<T>()));
}

} // namespace ReflectionTestProvider

class ViewTestProvider {
public:
    /// The world must outlive the provider.
    explicit ViewTestProvider(engine::World& world);
    virtual ~ViewTestProvider() = default;

    virtual void InjectTestInput() = 0;
    virtual std::string GetPoolContainerName() const = 0;
    virtual engine::Routine ClickButton(ComponentKind view, std::string id, float holdTime) = 0;
    virtual engine::Routine ClickOn(engine::Component& component, float holdTime) = 0;
    virtual void ChooseDropdown(const ComponentKind& view, const std::string& id, int selected) = 0;
    virtual void ChooseToggle(const ComponentKind& view, const std::string& id, bool selected) = 0;

    template <typename TView>
    engine::Routine ClickButton(std::string id, float holdTime) {
        return ClickButton(KindOf<TView>(), std::move(id), holdTime);
    }
    template <typename TView>
    void ChooseDropdown(const std::string& id, int selected) {
        ChooseDropdown(KindOf<TView>(), id, selected);
    }
    template <typename TView>
    void ChooseToggle(const std::string& id, bool selected) {
        ChooseToggle(KindOf<TView>(), id, selected);
    }

    bool ExistActiveComponent(const ComponentKind& view) const;
    /// The first shown instance; none is a `NotFoundTestElementException` (for the id "").
    engine::Behaviour& FirstShown(const ComponentKind& view) const;

    /// Checks every 0.1 s of real time until a view is shown; more than `timeout` seconds of real
    /// time is a `ViewWaitTooLongException`.
    engine::Routine WaitComponent(ComponentKind view, float timeout);
    /// Checks every frame until no view is shown; still shown once `timeout` seconds of scaled time
    /// have passed is a `ViewWaitDisappearTooLongException`.
    engine::Routine WaitViewDisappear(ComponentKind view, float timeout);
    /// Waits for the view, one frame more, then clicks its button `buttonId` with no hold.
    engine::Routine WaitViewAndClickButton(ComponentKind view, std::string buttonId, float timeout);

    template <typename T>
    bool ExistActiveComponent() const {
        return ExistActiveComponent(KindOf<T>());
    }
    template <typename T>
    engine::Routine WaitView(float timeout) {
        return WaitComponent(KindOf<T>(), timeout);
    }
    template <typename T>
    engine::Routine WaitViewDisappear(float timeout) {
        return WaitViewDisappear(KindOf<T>(), timeout);
    }
    template <typename TView>
    engine::Routine WaitViewAndClickButton(std::string buttonId, float timeout) {
        return WaitViewAndClickButton(KindOf<TView>(), std::move(buttonId), timeout);
    }
    template <typename TView, typename TElement>
    TElement& GetElementFromView(const std::string& id) const {
        return ReflectionTestProvider::GetElementById<TElement>(FirstShown(KindOf<TView>()), id);
    }

protected:
    engine::World& _world;

private:
    bool IsShown(const engine::Behaviour& view) const;
};

/// The provider for canvas views: taps go through fake fingers on the "Canvas" object, and parked
/// widgets sit under "-CanvasPoolContainer".
class ViewCanvasTestProvider final : public ViewTestProvider {
public:
    using ViewTestProvider::ChooseDropdown;
    using ViewTestProvider::ChooseToggle;
    using ViewTestProvider::ClickButton;
    using ViewTestProvider::ViewTestProvider;

    /// Replaces the pointer input modules of the object "EventSystem" by the test module and puts fake
    /// fingers, drawn on the sorting layer "SystemLayer", under the object "Canvas". Either object
    /// missing is a `runtime::InvalidOperationException`.
    void InjectTestInput() override;
    std::string GetPoolContainerName() const override { return "-CanvasPoolContainer"; }
    engine::Routine ClickButton(ComponentKind view, std::string id, float holdTime) override;
    /// With test input: a tap at the component's position held `holdTime` seconds. Without: a click
    /// raised on an interactable button (anything else gets nothing). Then one frame.
    engine::Routine ClickOn(engine::Component& component, float holdTime) override;
    void ChooseDropdown(const ComponentKind& view, const std::string& id, int selected) override;
    void ChooseToggle(const ComponentKind& view, const std::string& id, bool selected) override;

    FakeFingers* Fingers() const { return _fakeFingers.Get(); }
    bool TestInputInjected() const { return _testInputInjected; }

private:
    engine::Ref<FakeFingers> _fakeFingers;
    bool _testInputInjected = false;
};

namespace detail {
std::string RegisteredFullName(std::type_index type);
}

template <typename T>
ComponentKind KindOf() {
    return ComponentKind{typeid(T), detail::RegisteredFullName(typeid(T)),
                         [](const engine::Component& c) { return dynamic_cast<const T*>(&c) != nullptr; }};
}

} // namespace framework
