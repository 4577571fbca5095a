// The component marker and the hooks the entity looks at when an instance joins or leaves it.
//
// A component is a plain mutable object deriving from `IComponent`, held in slots and pools through
// `ComponentPtr`. On joining an entity an `IEntityIdRef` receives the entity's creation index and an
// `IModifiable` is marked modified; on leaving, after the removed or replaced event, `IResetable::Reset`
// runs, the id becomes 0 and the mark false, and the instance goes back to the pool of its index.
// A pooled instance keeps its other contents: components that must start clean reset themselves.
#pragma once

#include <memory>

namespace ecs {

class IComponent {
public:
    virtual ~IComponent() = default;
};

using ComponentPtr = std::shared_ptr<IComponent>;

/// Marker of a component kept once per context on its own carrier entity.
class IUnique {
public:
    virtual ~IUnique() = default;
};

class IModifiable {
public:
    virtual ~IModifiable() = default;
    virtual bool modified() const = 0;
    virtual void modified(bool value) = 0;
};

class IResetable {
public:
    virtual ~IResetable() = default;
    virtual void Reset() = 0;
};

class IEntityIdRef {
public:
    virtual ~IEntityIdRef() = default;
    virtual int entityId() const = 0;
    virtual void entityId(int value) = 0;
};

} // namespace ecs
