// The steps a container runs on the objects it holds. An object takes part in every step whose
// interface its class implements; nothing else needs declaring.
#pragma once

namespace runtime::di {

/// Called once when the container is finished (or, for an object made later, when it is made).
class IInitializable {
public:
    virtual void Initialize() = 0;
    virtual ~IInitializable() = default;
};

/// Called once per frame by the container's `Tick()`.
class ITickable {
public:
    virtual void Tick() = 0;
    virtual ~ITickable() = default;
};

/// Called once per frame by the container's `LateTick()`, after every `Tick()` of the frame.
class ILateTickable {
public:
    virtual void LateTick() = 0;
    virtual ~ILateTickable() = default;
};

/// Called once when the container is disposed, before the container lets the object go.
class IDisposable {
public:
    virtual void Dispose() = 0;
    virtual ~IDisposable() = default;
};

} // namespace runtime::di
