// Handles on scene views. A view is a behaviour of a scene object; the object may be destroyed, and a
// pooled view is handed out again for another item, so whatever keeps a view across frames, awaits or
// callbacks keeps one of these and asks it again before each use.
#pragma once

#include "engine/scene/object.hpp"
#include "runtime/errors.hpp"
#include "toolkit/pool/object_pool.hpp"

#include <cstdint>
#include <memory>

namespace game {

/// A view seen through one of its interfaces. Reads as null once its scene object is destroyed. A view
/// that is no scene object (a stand-in of a test) is kept as a plain pointer. Copying is cheap.
template <typename T>
class ViewRef {
public:
    ViewRef() = default;
    ViewRef(std::nullptr_t) {}
    /// `T` must be complete here: the view's scene object is found by a cast.
    ViewRef(T* view)
        : _view(view) {
        if (const auto* object = dynamic_cast<const engine::Object*>(view))
            _life = object->Life();
    }

    T* Get() const { return _view && (!_life || _life->alive) ? _view : nullptr; }
    bool Alive() const { return Get() != nullptr; }
    explicit operator bool() const { return Alive(); }
    /// `NullReferenceException` once the view is gone.
    T& operator*() const { return Checked(); }
    T* operator->() const { return &Checked(); }

private:
    T& Checked() const {
        T* view = Get();
        if (!view)
            throw runtime::NullReferenceException("The view has been destroyed but it is still being used.");
        return *view;
    }

    T* _view = nullptr;
    std::shared_ptr<engine::ObjectLife> _life;
};

/// A view that the object pool hands out again and again. Its use number moves on each time the pool
/// spawns it or takes it back, so a handle taken during one use is stale in every later one.
class PooledEcsView : public toolkit::IPoolable {
public:
    /// Starts at 0 for an instance made outside the pool.
    std::uint32_t UseNumber() const { return _use; }

    void OnSpawn() final {
        ++_use;
        OnViewSpawned();
    }
    void OnDespawn() final {
        ++_use;
        OnViewDespawned();
    }

protected:
    virtual void OnViewSpawned() {}
    virtual void OnViewDespawned() {}

private:
    std::uint32_t _use = 0;
};

/// A pooled view during one use: null once the object is destroyed or the use has ended, even when the
/// same instance is out again for something else.
template <typename T>
class PooledViewHandle {
public:
    PooledViewHandle() = default;
    explicit PooledViewHandle(T* view)
        : _view(view)
        , _use(view ? view->UseNumber() : 0) {}

    T* Get() const {
        T* view = _view.Get();
        return view && view->UseNumber() == _use ? view : nullptr;
    }
    bool Alive() const { return Get() != nullptr; }
    explicit operator bool() const { return Alive(); }

private:
    ViewRef<T> _view;
    std::uint32_t _use = 0;
};

} // namespace game
