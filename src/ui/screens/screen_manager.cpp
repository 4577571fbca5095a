/*
 * Keeps the known screens and the stack of shown ones, and drives both from type tokens. A token
 * is looked up in the registry first; the object found is then pushed and shown, or taken off the
 * stack and hidden, with an event raised before the screen's own animation step is called. A
 * failed show undoes its push. Once a frame the back key is read and may send the top screen back.
 * Type names for the log come from the current type registry.
 */
#include "ui/screens/screen_manager.hpp"

#include "engine/input/input_source.hpp"
#include "runtime/di/container.hpp"
#include "runtime/errors.hpp"
#include "runtime/log.hpp"
#include "runtime/types/type_registry.hpp"

#include <algorithm>

namespace ui {

namespace {

// Gives null when no registry is current. Callers turn null into placeholder text or into "no
// match", so logging and screen lookup work without a registry.
const runtime::TypeInfo* Registered(std::type_index type) {
    if (runtime::TypeRegistry::HasCurrent())
        return runtime::TypeRegistry::Current().Find(type);
    return nullptr;
}

} // namespace

std::string TypeFullName(std::type_index type) {
    if (const auto* info = Registered(type))
        return std::string(info->FullName());
    return "(unregistered type)";
}

std::string TypeShortName(std::type_index type) {
    if (const auto* info = Registered(type))
        return std::string(info->Name());
    return "(unregistered type)";
}

ScreenType ScreenType::OfObject(const IUIScreenBase& screen) {
    const std::type_index own = typeid(screen);
    // The lambda captures the type index by value, so the token does not depend on the screen's
    // lifetime. The same class matches without the registry. With B derived from A and both
    // registered, a token made from an A also matches a B, but one made from a B does not match an
    // A.
    return ScreenType(own, [own](const IUIScreenBase& s) {
        const std::type_index other = typeid(s);
        if (other == own)
            return true;
        const auto* target = Registered(own);
        const auto* candidate = Registered(other);
        return target && candidate && candidate->IsAssignableTo(*target);
    });
}

ScreenManager::ScreenManager(runtime::FrameScheduler& frames, engine::IInputSource& input)
    : _frames(&frames)
    , _input(&input) {}

IUIScreenBase* ScreenManager::TopScreen() const {
    return _screenStack.empty() ? nullptr : _screenStack.back().get();
}

void ScreenManager::Register(ScreenPtr screen) {
    if (!screen)
        throw runtime::ArgumentNullException("screen");
    // Pointers are compared, so two objects of one class can both be registered. Their order
    // matters: lookups take the first match.
    if (std::find(_screens.begin(), _screens.end(), screen) == _screens.end())
        _screens.push_back(std::move(screen));
}

// The registry may hold the last share, in which case `screen` refers to a destroyed object after
// this call.
void ScreenManager::Unregister(const IUIScreenBase& screen) {
    std::erase_if(_screens, [&](const ScreenPtr& s) { return s.get() == &screen; });
}

// A token for a base class can fit several screens; the one registered earliest wins.
ScreenPtr ScreenManager::GetScreen(const ScreenType& type) const {
    for (const auto& s : _screens)
        if (type.Matches(*s))
            return s;
    return nullptr;
}

void ScreenManager::RemoveFromStack(const IUIScreenBase& screen) {
    // By identity: handlers may have changed the stack meanwhile, and the screen may be gone from it.
    auto it = std::find_if(_screenStack.begin(), _screenStack.end(),
                           [&](const ScreenPtr& s) { return s.get() == &screen; });
    if (it != _screenStack.end())
        _screenStack.erase(it);
}

// Token and arguments are taken by value because this coroutine still needs them after it
// suspends. `HideAsync` is a plain function that is finished with its reference when it returns.
runtime::Task<> ScreenManager::ShowAsync(ScreenType screenType, std::optional<ArgsType> argsType,
                                         std::shared_ptr<IScreenArgs> args) {
    ScreenPtr screen = GetScreen(screenType);
    if (!screen) {
        runtime::Log::Error("Cannot find screen of type '" + screenType.FullName() + "'");
        co_return;
    }
    // This check stays outside the `try` below. Inside it, the cleanup would take the entry of the
    // screen that is already shown off the stack.
    for (const auto& s : _screenStack)
        if (s == screen)
            throw runtime::InvalidOperationException("Screen " + screenType.FullName() +
                                                     " already in stack!");
    // Pushed before the event, so handlers already see the screen on top.
    _screenStack.push_back(screen);

    std::exception_ptr failure;
    try {
        if (!argsType) {
            auto* plain = dynamic_cast<IUIScreen<>*>(screen.get());
            if (!plain)
                throw runtime::InvalidCastException("Type " + screenType.FullName() +
                                                    " must be instance of IUIScreen");
            _onScreenDisplayed.Raise(*screen);
            co_await plain->ShowScreenAsync();
        } else {
            _onScreenDisplayed.Raise(*screen);
            // The screen's arguments class is unknown here, so the screen judges the token itself.
            // An `IUIScreen<A>` accepts a token for A or a class derived from A, and refuses one
            // for a base of A.
            auto* withArgs = dynamic_cast<IArgsScreen*>(screen.get());
            const IUIScreenBase& object = *screen;
            if (!withArgs || !withArgs->AcceptsArgs(*argsType))
                throw runtime::InvalidCastException("Screen " + TypeFullName(typeid(object)) +
                                                    " must be instance of IUIScreen<" +
                                                    TypeShortName(argsType->Id()) + ">!");
            co_await withArgs->ShowScreenWithArgsAsync(std::move(args));
        }
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        RemoveFromStack(*screen);
        std::rethrow_exception(failure);
    }
}

runtime::Task<> ScreenManager::HideAsync(const ScreenType& screenType) {
    ScreenPtr screen = GetScreen(screenType);
    if (!screen) {
        runtime::Log::Error("Cannot find screen of type '" + screenType.FullName() + "'");
        return runtime::Task<>::CompletedTask();
    }
    // The object found in the registry is searched for, not any stack entry that fits the type. A
    // screen unregistered while shown is therefore not found through its token.
    auto it = std::find(_screenStack.begin(), _screenStack.end(), screen);
    if (it == _screenStack.end()) {
        runtime::Log::Error("Cannot hide '" + screenType.FullName() + "' - view is not visible! " +
                            ToString());
        return runtime::Task<>::CompletedTask();
    }
    // Logged, but the hide goes on: with the stack A, B, C, hiding B leaves A, C.
    if (std::next(it) != _screenStack.end())
        runtime::Log::Error("Error hiding '" + screenType.FullName() + "' - this is not top screen! " +
                            ToString());
    // Erased before the event, so handlers see the stack without this screen; the local `screen`
    // keeps the object alive for the two calls that follow.
    _screenStack.erase(it);
    _onScreenRemoved.Raise(*screen);
    return screen->HideScreenAsync();
}

// `Register` skips objects it already has, so resolving the same objects again adds nothing.
void ScreenManager::Resolve(runtime::di::Container& container) {
    for (auto& screen : container.ResolveAll<IUIScreenBase>())
        Register(std::move(screen));
}

void ScreenManager::Tick() {
    if (!_input->GetKey(engine::Key::Escape))
        return;
    // Without a predicate the key does nothing, so going back stays off until `SetCanGoBack`
    // supplies one.
    if (!_canGoBack || !_canGoBack())
        return;
    // An owning copy, because `GoBackAsync` may take the screen off the stack while its call is
    // still running.
    ScreenPtr top = _screenStack.empty() ? nullptr : _screenStack.back();
    if (!top || top->State() != ScreenState::Visible ||
        !HasFlag(top->Style(), ScreenStyle::HandleAndroidBackButton))
        return;
    (void)top->GoBackAsync(); // runs on by itself
}

std::string ScreenManager::ToString() const {
    std::string text = "[stack=";
    for (std::size_t i = 0; i < _screenStack.size(); ++i) {
        if (i > 0)
            text += ",";
        const IUIScreenBase* entry = _screenStack[i].get();
        // `typeid` on the dereferenced object gives its actual class, not `IUIScreenBase`. An
        // empty stack prints as "[stack=]".
        text += entry ? TypeShortName(typeid(*entry)) : "null";
    }
    return text + "]";
}

} // namespace ui
