// The handle that travels with every pooled item and returns it: `Dispose` raises `OnDispose` with the
// handle, and the pool that handed the item out (and only while it is out) takes it back.
#pragma once

#include "engine/scene/object.hpp"
#include "runtime/event.hpp"

#include <memory>
#include <variant>

namespace framework {

class IPoolable;

/// What a handle stands for: nothing, a plain object, or an engine object (scene object or component).
using PoolTarget = std::variant<std::monostate, std::shared_ptr<IPoolable>, engine::Ref<engine::Object>>;

class IPoolable {
public:
    virtual ~IPoolable() = default;
    virtual PoolTarget Target() const = 0;
    virtual void SetTarget(PoolTarget target) = 0;
    /// Raised by `Dispose` with this handle. Listeners may unsubscribe while it is raised.
    virtual runtime::Event<IPoolable&>& OnDispose() = 0;
    /// Called each time the item is handed out.
    virtual void Use() = 0;
    virtual void Dispose() = 0;
};

/// An object that can copy itself. The copy is a new object of the same class.
class ICloneable {
public:
    virtual ~ICloneable() = default;
    virtual std::shared_ptr<ICloneable> Clone() const = 0;
};

/// A plain object that is its own handle. Hold it by `shared_ptr`: its target is itself, as long as
/// one owns it. A copy starts with no listeners.
class GenericPoolable : public IPoolable, public std::enable_shared_from_this<GenericPoolable> {
public:
    GenericPoolable() = default;
    GenericPoolable(const GenericPoolable&)
        : IPoolable()
        , std::enable_shared_from_this<GenericPoolable>() {}
    GenericPoolable& operator=(const GenericPoolable&) { return *this; }

    /// Itself; nothing when no `shared_ptr` owns it.
    PoolTarget Target() const override;
    /// Ignored.
    void SetTarget(PoolTarget) override {}
    runtime::Event<IPoolable&>& OnDispose() override { return _onDispose; }
    void Use() override {}
    /// `PreDispose`, then `OnDispose`.
    void Dispose() override;

protected:
    virtual void PreDispose() {}

private:
    runtime::Event<IPoolable&> _onDispose;
};

} // namespace framework
