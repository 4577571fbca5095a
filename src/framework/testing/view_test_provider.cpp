/*
 * Drives views for tests by polling the world for shown instances and acting on controls found
 * through registered fields. Actions by id take the view from `FirstShown`, pass it to
 * `GetElementById`, then click the control or set its value. The waits are coroutines that look
 * again after each suspension. `InjectTestInput` has to run before a click for it to go through
 * the fake fingers; until then `ClickOn` raises the button's event directly.
 */
#include "framework/testing/view_test_provider.hpp"

#include "engine/input/pointer/pointer_input_module.hpp"
#include "engine/render/sorting_layers.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/scene/world.hpp"
#include "engine/widgets/button.hpp"
#include "engine/widgets/canvas.hpp"
#include "engine/widgets/dropdown.hpp"
#include "engine/widgets/toggle.hpp"
#include "framework/testing/object_finders.hpp"
#include "framework/testing/test_commands.hpp"
#include "framework/testing/test_input_module.hpp"
#include "framework/utils/type_extensions.hpp"
#include "runtime/types/type_registry.hpp"

namespace framework {

std::string detail::RegisteredFullName(std::type_index type) {
    return TypeExtentions::FullNameOf(type, "Object");
}

bool ReflectionTestProvider::MatchTestElementAttribute(const runtime::MemberInfo& field,
                                                       const std::string& id) {
    for (const auto& attribute : field.Attributes()) {
        // Attributes of other classes are passed over, and a field marked with several ids matches
        // on any one of them.
        if (auto* element = dynamic_cast<const TestElementAttribute*>(attribute.get());
            element && element->TestId == id)
            return true;
    }
    return false;
}

engine::Component& ReflectionTestProvider::GetElementById(const engine::Behaviour& root,
                                                          const std::string& id,
                                                          const ComponentKind& element) {
    // Stays null without a current registry; the loop below is then skipped and the lookup ends in
    // the exception.
    const runtime::TypeInfo* type = nullptr;
    if (runtime::TypeRegistry::HasCurrent())
        type = runtime::TypeRegistry::Current().Find(typeid(root));
    // The cast to void gives the address of the complete object, which fits `type`, since typeid
    // also names the dynamic class. The address of the `Behaviour` part alone could differ from
    // it.
    void* object = const_cast<void*>(dynamic_cast<const void*>(&root));
    for (const runtime::TypeInfo* declaring = type; declaring; declaring = declaring->BaseType()) {
        // Fields are addressed from the class that declares them, so each step up the hierarchy
        // converts the complete object's address again.
        void* asDeclaring = type->UpcastTo(*declaring, object);
        for (const auto& field : declaring->DeclaredMembers()) {
            if (!field.IsField() || field.IsStatic() || !MatchTestElementAttribute(field, id))
                continue;
            const auto* handle = field.Type().AsHandle();
            if (!handle)
                continue;
            auto* target = static_cast<engine::Object*>(handle->get(field.Address(asDeclaring)));
            // An empty handle does not end the search: a later or inherited field with the same id
            // can still supply the element. A filled handle of the wrong class does end it, with
            // the throw below.
            if (!target)
                continue;
            auto* component = dynamic_cast<engine::Component*>(target);
            if (!component || !element.Is(*component))
                throw NotFoundTestElementException(element.Name, id);
            return *component;
        }
    }
    throw NotFoundTestElementException(element.Name, id);
}

ViewTestProvider::ViewTestProvider(engine::World& world)
    : _world(world) {}

bool ViewTestProvider::IsShown(const engine::Behaviour& view) const {
    if (!view.Owner().ActiveInHierarchy())
        return false;
    const std::string container = GetPoolContainerName();
    for (const engine::Transform* t = &view.GetTransform(); t; t = t->Parent()) {
        if (t->Owner().Name() == container)
            return false;
    }
    return true;
}

bool ViewTestProvider::ExistActiveComponent(const ComponentKind& view) const {
    // The wanted class is known only through the kind's predicate, so all behaviours are fetched
    // and filtered here.
    for (auto* candidate : _world.FindObjectsOfType<engine::Behaviour>()) {
        if (view.Is(*candidate) && IsShown(*candidate))
            return true;
    }
    return false;
}

engine::Behaviour& ViewTestProvider::FirstShown(const ComponentKind& view) const {
    for (auto* candidate : _world.FindObjectsOfType<engine::Behaviour>()) {
        if (view.Is(*candidate) && IsShown(*candidate))
            return *candidate;
    }
    throw NotFoundTestElementException(view.Name, "");
}

engine::Routine ViewTestProvider::WaitComponent(ComponentKind view, float timeout) {
    // Unscaled time keeps the timeout running while the game's time scale is zero.
    const double start = _world.GetTime().unscaledTime;
    while (true) {
        // The time is tested before the wait and the view after it. With a timeout of 0 the first
        // difference is 0, which is not greater, so one 0.1 s wait and one check still happen
        // before the throw. A view that is already shown also costs one wait.
        if (_world.GetTime().unscaledTime - start > timeout)
            throw ViewWaitTooLongException(view.Name);
        co_yield engine::WaitForSecondsRealtime{0.1};
        if (ExistActiveComponent(view))
            co_return;
    }
}

engine::Routine ViewTestProvider::WaitViewDisappear(ComponentKind view, float timeout) {
    // Scaled time, unlike in `WaitComponent`: slowing the game stretches this timeout too.
    const double deadline = _world.GetTime().time + timeout;
    while (ExistActiveComponent(view)) {
        // Tested only while the view is still shown, so a view that is gone by the deadline
        // passes.
        if (_world.GetTime().time >= deadline)
            throw ViewWaitDisappearTooLongException(view.Name);
        co_yield nullptr;
    }
}

engine::Routine ViewTestProvider::WaitViewAndClickButton(ComponentKind view, std::string buttonId,
                                                         float timeout) {
    co_yield WaitComponent(view, timeout);
    co_yield nullptr;
    // The view and its button are looked up only here, after the waits, so the click uses the
    // instance shown now.
    co_yield ClickButton(view, buttonId, 0);
}

void ViewCanvasTestProvider::InjectTestInput() {
    engine::SceneObject* events = FindActiveObjectByName(_world, "EventSystem");
    if (!events)
        throw runtime::InvalidOperationException("There is no EventSystem object to inject test input into");
    // Both objects are looked up before anything is changed, so a missing one leaves the input
    // modules as they were.
    engine::SceneObject* canvas = FindActiveObjectByName(_world, "Canvas");
    if (!canvas)
        throw runtime::InvalidOperationException("There is no Canvas object for the fake fingers");
    for (auto* module : events->GetComponents<engine::PointerInputModule>()) {
        // A test module that is already present is kept, and the check after the loop adds one
        // only when there is none.
        if (!dynamic_cast<TestInputModule*>(module))
            _world.Destroy(*module);
    }
    if (!events->GetComponent<TestInputModule>())
        events->AddComponent<TestInputModule>();

    auto& fingers = _world.CreateUIObject("FakeFingers", nullptr);
    fingers.GetTransform().SetParent(&canvas->GetTransform(), true);
    _fakeFingers = engine::Ref<FakeFingers>(fingers.AddComponent<FakeFingers>());
    // A canvas of their own lets the fingers take a sorting layer apart from the parent canvas.
    auto& ownCanvas = fingers.AddComponent<engine::Canvas>();
    ownCanvas.overrideSorting = true;
    ownCanvas.sortingLayer = _world.Extension<engine::SortingLayers>().IdOf("SystemLayer");
    // Set last, so an injection that threw earlier does not switch clicks over to the fingers.
    _testInputInjected = true;
}

namespace {

// Takes handles and plain values instead of the provider, so the suspended routine does not depend
// on the provider's lifetime.
engine::Routine Click(engine::Ref<engine::Component> component, engine::Ref<FakeFingers> fingers,
                      bool injected, float holdTime) {
    if (injected) {
        FakeFingers& hand = *fingers; // fingers gone: the click fails
        const engine::Vector3 at = component->GetTransform().Position();
        co_yield AsRoutine(hand.Tap({at.x, at.y}, holdTime));
    } else if (auto* button = dynamic_cast<engine::Button*>(component.Get());
               button && button->Interactable()) {
        button->onClick.Raise();
    }
    co_yield nullptr;
}

} // namespace

// Not a coroutine itself: the fingers and the flag are copied at the call, so a later
// `InjectTestInput` does not alter a click already created.
engine::Routine ViewCanvasTestProvider::ClickOn(engine::Component& component, float holdTime) {
    return Click(engine::Ref<engine::Component>(component), _fakeFingers, _testInputInjected, holdTime);
}

// The lookup runs at the call, so a missing view or button throws here and not when the returned
// routine is run.
engine::Routine ViewCanvasTestProvider::ClickButton(ComponentKind view, std::string id, float holdTime) {
    auto& button = ReflectionTestProvider::GetElementById<engine::Button>(FirstShown(view), id);
    return ClickOn(button, holdTime);
}

// Sets the value on the control itself, with no tap, whether or not test input was injected.
void ViewCanvasTestProvider::ChooseDropdown(const ComponentKind& view, const std::string& id, int selected) {
    ReflectionTestProvider::GetElementById<engine::Dropdown>(FirstShown(view), id).SetValue(selected);
}

void ViewCanvasTestProvider::ChooseToggle(const ComponentKind& view, const std::string& id, bool selected) {
    ReflectionTestProvider::GetElementById<engine::Toggle>(FirstShown(view), id).SetIsOn(selected);
}

} // namespace framework
