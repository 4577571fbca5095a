// The base of everything that lives in a scene (objects and their components), and `Ref<T>`, the
// handle that knows when its target is gone.
//
// Objects are destroyed at the end of a frame (`World::Destroy`), never in the middle of one. A plain
// pointer or reference is good for the current call; anything kept across frames or awaits is a
// `Ref<T>`. A Ref to a destroyed object tests false, and dereferencing it throws
// `runtime::NullReferenceException`.
#pragma once

#include "runtime/errors.hpp"

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

namespace engine {

class World;

/// Shared between an object and every Ref to it; outlives the object.
struct ObjectLife {
    bool alive = true;
    bool destroyRequested = false;
};

class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    /// Unique within the process run, never reused; 0 is no object.
    std::int64_t InstanceId() const { return _instanceId; }

    /// True once `World::Destroy` was asked for it (it goes at the end of the frame).
    bool IsDestroyRequested() const { return _life->destroyRequested; }

    const std::shared_ptr<ObjectLife>& Life() const { return _life; }

protected:
    Object();

private:
    friend class World;
    friend class SceneObject;
    std::int64_t _instanceId;
    std::shared_ptr<ObjectLife> _life;
};

template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target)
        : _target(target)
        , _life(target ? target->Life() : nullptr) {}
    Ref(T& target)
        : Ref(&target) {}
    template <typename U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other)
        : _target(other.Get())
        , _life(other.Get() ? other.Life() : nullptr) {}

    /// True while the target exists (a destroy requested this frame still counts as existing).
    bool Alive() const { return _target && _life && _life->alive; }
    explicit operator bool() const { return Alive(); }

    /// The target, or null when it is gone.
    T* Get() const { return Alive() ? _target : nullptr; }

    T& operator*() const { return Checked(); }
    T* operator->() const { return &Checked(); }

    /// The target seen as U (a base class, derived class or interface), or an empty Ref.
    template <typename U>
    Ref<U> As() const {
        return Ref<U>(dynamic_cast<U*>(Get()));
    }

    void Reset() {
        _target = nullptr;
        _life.reset();
    }

    const std::shared_ptr<ObjectLife>& Life() const { return _life; }

    // The type registry's view of a Ref (a Handle-shaped type): targets pass as `Object*` in a `void*`.
    using HandleTarget = T;
    static void* HandleGet(const void* handle) {
        T* target = static_cast<const Ref*>(handle)->Get();
        if constexpr (std::is_base_of_v<Object, T>)
            return static_cast<Object*>(target);
        else
            return dynamic_cast<Object*>(target);
    }
    static bool HandleSet(void* handle, void* target) {
        auto& ref = *static_cast<Ref*>(handle);
        if (!target) {
            ref.Reset();
            return true;
        }
        T* typed = dynamic_cast<T*>(static_cast<Object*>(target));
        if (!typed)
            return false;
        ref = Ref(typed);
        return true;
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return !a.Alive(); }

private:
    T& Checked() const {
        if (!Alive())
            throw runtime::NullReferenceException(
                "The object has been destroyed but it is still being used.");
        return *_target;
    }

    T* _target = nullptr;
    std::shared_ptr<ObjectLife> _life;
};

} // namespace engine
