// A pool of clones of an engine template (a scene object, or a component and its object). Clones are
// made under the settings' root with the template's local placement, carry a `TPoolableObject`
// handle on their own object, and are parked rather than deactivated: a free clone sits under the
// root at local (0, 100000, 0), still active. Without pooling a returned clone is destroyed (at the
// end of the frame). Takes `ScenePoolSettings`.
#pragma once

#include "engine/scene/clone.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/scene/transform.hpp"
#include "engine/scene/world.hpp"
#include "framework/pools/pool.hpp"
#include "framework/pools/scene_poolable_object.hpp"
#include "runtime/text/format.hpp"

#include <algorithm>

namespace framework {

// TObject decides what callers receive: the cloned scene object itself, or the matching component
// on it. The handle type must derive from ScenePoolableObject, because the pool adds it as a
// component and sets its target.
template <typename TObject, typename TPoolableObject = ScenePoolableObject>
class SceneObjectsPool : public AbstractPool<TObject> {
    static_assert(std::is_base_of_v<engine::SceneObject, TObject> ||
                  std::is_base_of_v<engine::Component, TObject>);
    static_assert(std::is_base_of_v<ScenePoolableObject, TPoolableObject>);

public:
    // Measured in the root's local space, so parked clones move along with the root.
    static constexpr float HIDE_SHIFT = 100000.0f;

    std::string PoolTypeName() const override {
        return "SceneObjectsPool<" + PoolTypeNameOf(typeid(TObject)) + ", " +
               PoolTypeNameOf(typeid(TPoolableObject)) + ">";
    }

    /// The item must be a scene object or a component of a clone, with its handle.
    void DisposeItem(const PoolTarget& item) override {
        // The pool does not take the item back here. It only finds the handle and disposes it; the
        // handle's OnDispose event is what brings the item home, just as when a user disposes the
        // handle directly.
        engine::SceneObject* object = ObjectOf(item);
        if (!object)
            throw PoolException(
                runtime::Format("Item {0} of type {1} must be a SceneObject or a Component to be "
                                "disposed by SceneObjectsPool",
                                PoolItemText(item), PoolItemTypeName(item)),
                this->Self());
        auto* handle = object->GetComponent<TPoolableObject>();
        if (!handle)
            throw PoolException(runtime::Format("Item {0} of type {1} has no poolable component, but must be "
                                                "poolable in SceneObjectsPool",
                                                PoolItemText(item), PoolItemTypeName(item)),
                                this->Self());
        handle->Dispose();
    }

    // Checks the settings and stores the template and root before the base class starts, because
    // preloading already calls CustomCreateItem and Hide, which read both.
    void Init(std::shared_ptr<PoolSettings> settings) override {
        // The cast gives null for missing settings as well as for settings of another class; the
        // message tells the two apart, with "null" for the first.
        auto scene = std::dynamic_pointer_cast<ScenePoolSettings>(settings);
        if (!scene) {
            const PoolSettings* given = settings.get();
            const std::string actual = given ? PoolTypeNameOf(typeid(*given)) : std::string("null");
            throw PoolException(
                runtime::Format("Settings type have to be {0} to use it with {1}, but it's real type is {2}",
                                PoolTypeNameOf(typeid(ScenePoolSettings)), PoolTypeName(), actual),
                this->Self());
        }
        // A template that is empty or not a TObject ends in the same exception. For example, a
        // scene object given to a pool of components is refused here.
        auto* context = dynamic_cast<TObject*>(scene->Context.Get());
        if (!context)
            throw PoolException("Pool context is NULL", this->Self());
        _context = context;
        _root = scene->Root;
        AbstractPool<TObject>::Init(std::move(scene));
    }

    // Destroys the clones on the free list and then empties it. Items that are handed out are not
    // on the list and stay untouched.
    void ClearFromFreeItems() override {
        for (auto& handle : this->FreeItems()) {
            auto* poolable = dynamic_cast<TPoolableObject*>(handle.Get());
            if (!poolable)
                continue; // destroyed already
            poolable->GetWorld().Destroy(poolable->Owner());
        }
        this->FreeItems().clear();
    }

protected:
    /// Puts the `TPoolableObject` handle on the target's object (once) and points it at the target.
    virtual PoolHandle MakePoolableComponent(engine::Object& target) {
        engine::SceneObject* object = ObjectOf(PoolTarget(engine::Ref<engine::Object>(target)));
        if (!object)
            throw PoolException("Only a SceneObject or a Component can be pooled in SceneObjectsPool",
                                this->Self());
        // A template that carries its own handle component yields clones that already have one, so
        // a second is not added.
        auto* handle = object->GetComponent<TPoolableObject>();
        if (!handle)
            handle = &object->AddComponent<TPoolableObject>();
        handle->SetTarget(engine::Ref<engine::Object>(target));
        // The first slot is for plain objects held by shared pointer; a scene handle belongs to
        // its scene object and goes in the second slot.
        return PoolHandle{nullptr, engine::Ref<engine::Object>(*handle)};
    }

    PoolHandle CustomCreateItem() override {
        TObject& context = *_context; // a destroyed template is a NullReferenceException
        engine::SceneObject& source = OwnerOf(context);
        // The whole scene object is cloned even when the template is a single component, since a
        // component cannot exist without its object.
        engine::SceneObject& clone = engine::Instantiate(source, _root.Get());
        if constexpr (std::is_base_of_v<engine::SceneObject, TObject>) {
            return MakePoolableComponent(clone);
        } else {
            const auto& originals = source.Components();
            // The clone's component is found by position, not by type, so an object with two
            // components of the same class still gives the right one. If the template is at index
            // 2 of the source, index 2 of the clone is used. This relies on cloning keeping the
            // component order.
            const auto at = std::find_if(originals.begin(), originals.end(),
                                         [&](const auto& c) { return c.get() == &context; }) -
                            originals.begin();
            return MakePoolableComponent(*clone.Components().at(static_cast<std::size_t>(at)));
        }
    }

    void FirstInitLogic(IPoolable& item) override { Hide(item); }

    // With pooling on, the clone is parked for reuse. Otherwise, or when there are no settings,
    // its scene object is destroyed, which is reached through the handle because IPoolable knows
    // nothing of the world.
    void DisposeLogic(IPoolable& item) override {
        if (this->Settings() && this->Settings()->Pooling)
            Hide(item);
        else if (auto* handle = dynamic_cast<engine::Component*>(&item))
            handle->GetWorld().Destroy(handle->Owner());
    }

private:
    static engine::SceneObject& OwnerOf(TObject& object) {
        if constexpr (std::is_base_of_v<engine::SceneObject, TObject>)
            return object;
        else
            return object.Owner();
    }

    // Gives the scene object behind a target: the object itself, or the owner of a component. The
    // result is null for an empty target, a plain object or an empty reference, so callers must
    // check it.
    static engine::SceneObject* ObjectOf(const PoolTarget& item) {
        auto* ref = std::get_if<engine::Ref<engine::Object>>(&item);
        engine::Object* o = ref ? ref->Get() : nullptr;
        if (auto* object = dynamic_cast<engine::SceneObject*>(o))
            return object;
        if (auto* component = dynamic_cast<engine::Component*>(o))
            return &component->Owner();
        return nullptr;
    }

    void Hide(IPoolable& item) {
        engine::SceneObject* object = ObjectOf(item.Target());
        if (!object)
            return;
        engine::Transform& t = object->GetTransform();
        // The parent is set first, because the local position that follows is measured from it.
        t.SetParent(_root.Get(), true);
        t.SetLocalPosition({0, HIDE_SHIFT, 0});
    }

    engine::Ref<TObject> _context;
    engine::Ref<engine::Transform> _root;
};

} // namespace framework
