// The handle component on every clone of a scene-object pool. `DisposeAny` returns whatever pooled
// thing it is given: a handle, a scene object or a component (through the handle on its object).
#pragma once

#include "engine/scene/component.hpp"
#include "framework/pools/poolable.hpp"

namespace framework {

class ScenePoolableObject : public engine::Behaviour, public IPoolable {
public:
    PoolTarget Target() const override { return _target; }
    /// Keeps engine objects; anything else clears the target.
    void SetTarget(PoolTarget target) override;
    runtime::Event<IPoolable&>& OnDispose() override { return _onDispose; }
    /// `PreUse`.
    void Use() override { PreUse(); }
    /// `PreDispose`, then `OnDispose`.
    void Dispose() override;

    /// Null is a `PoolableException`, and so is a scene object (or a component's object) without a
    /// handle, or anything else that is not a handle.
    static void DisposeAny(engine::Object* target);

protected:
    virtual void PreDispose() {}
    virtual void PreUse() {}

private:
    engine::Ref<engine::Object> _target;
    runtime::Event<IPoolable&> _onDispose;
};

} // namespace framework
