// The screen contracts the screen manager works with, and the type tokens that name a screen class
// or an arguments class at run time.
//
// A screen is a plain object made by a container (never a scene object). Screens taking no arguments
// implement `IUIScreen<>`, screens taking an arguments object of class A implement `IUIScreen<A>`;
// a screen that takes arguments of a base class also takes those of its derived classes.
#pragma once

#include "runtime/tasks/task.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>

namespace runtime {
class FrameScheduler;
}

namespace ui {

enum class ScreenState : std::int32_t { Hidden = 0, Showing = 1, Visible = 2, Hiding = 3 };

enum class ScreenStyle : std::int32_t { None = 0, HandleAndroidBackButton = 1, Default = 1 };
constexpr ScreenStyle operator|(ScreenStyle a, ScreenStyle b) {
    return static_cast<ScreenStyle>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
constexpr bool HasFlag(ScreenStyle set, ScreenStyle flag) {
    return (static_cast<std::int32_t>(set) & static_cast<std::int32_t>(flag)) ==
           static_cast<std::int32_t>(flag);
}

/// Marker of an arguments object.
class IScreenArgs {
public:
    virtual ~IScreenArgs() = default;
};

class IUIScreenBase {
public:
    virtual ~IUIScreenBase() = default;
    virtual ScreenState State() const = 0;
    virtual ScreenStyle Style() const = 0;
    /// Starts `GoBackAsync` without waiting for it.
    virtual void GoBack() = 0;
    virtual runtime::Task<> GoBackAsync() = 0;
    virtual runtime::Task<> HideScreenAsync() = 0;
};

/// What `ScreenHelper` needs of a screen.
class IUIScreenWithState {
public:
    virtual ~IUIScreenWithState() = default;
    virtual ScreenState State() const = 0;
    virtual void SetState(ScreenState state) = 0;
};

/// Names a class at run time: its full dotted name and short name come from the current type registry
/// ("(unregistered type)" when it is not there). The class itself is compared by `std::type_index`.
std::string TypeFullName(std::type_index type);
std::string TypeShortName(std::type_index type);

/// An arguments class A: `IsA<B>()` answers whether A is B or derives from B, without needing an object.
class ArgsType {
public:
    template <typename A>
    static ArgsType Of() {
        static_assert(std::is_base_of_v<IScreenArgs, A>, "arguments derive from IScreenArgs");
        return ArgsType(typeid(A), [] { throw static_cast<A*>(nullptr); });
    }
    std::type_index Id() const { return _id; }
    template <typename B>
    bool IsA() const {
        try {
            _throwPointer();
        } catch (B*) {
            return true;
        } catch (...) {
        }
        return false;
    }

private:
    ArgsType(std::type_index id, void (*throwPointer)())
        : _id(id)
        , _throwPointer(throwPointer) {}
    std::type_index _id;
    void (*_throwPointer)();
};

/// Takes an arguments object; what the manager calls on `IUIScreen<A>` screens without knowing A.
class IArgsScreen : public virtual IUIScreenBase {
public:
    /// Whether arguments declared as `type` are accepted (A is the screen's class or derives from it).
    virtual bool AcceptsArgs(const ArgsType& type) const = 0;
    /// Shows with `args` (null stays null) seen as the screen's class.
    virtual runtime::Task<> ShowScreenWithArgsAsync(std::shared_ptr<IScreenArgs> args) = 0;
};

template <typename TArgs = void>
class IUIScreen : public IArgsScreen {
    static_assert(std::is_base_of_v<IScreenArgs, TArgs>, "arguments derive from IScreenArgs");

public:
    virtual runtime::Task<> ShowScreenAsync(std::shared_ptr<TArgs> args) = 0;

    bool AcceptsArgs(const ArgsType& type) const final { return type.IsA<TArgs>(); }
    runtime::Task<> ShowScreenWithArgsAsync(std::shared_ptr<IScreenArgs> args) final {
        return ShowScreenAsync(std::dynamic_pointer_cast<TArgs>(std::move(args)));
    }
};

/// A screen without arguments.
template <>
class IUIScreen<void> : public virtual IUIScreenBase {
public:
    virtual runtime::Task<> ShowScreenAsync() = 0;
};

/// A screen class (or a base or interface of screen classes): which registered screens it names.
class ScreenType {
public:
    template <typename T>
    static ScreenType Of() {
        return ScreenType(typeid(T),
                          [](const IUIScreenBase& s) { return dynamic_cast<const T*>(&s) != nullptr; });
    }
    /// The screen object's own class: the same class, or (when both are registered) a derived one.
    static ScreenType OfObject(const IUIScreenBase& screen);

    std::type_index Id() const { return _id; }
    bool Matches(const IUIScreenBase& screen) const { return _matches(screen); }
    std::string FullName() const { return TypeFullName(_id); }

private:
    ScreenType(std::type_index id, std::function<bool(const IUIScreenBase&)> matches)
        : _id(id)
        , _matches(std::move(matches)) {}
    std::type_index _id;
    std::function<bool(const IUIScreenBase&)> _matches;
};

} // namespace ui
