// Pools of reusable items. A pool hands items out from the end of its free list (the most recently
// returned first) and makes a new one only when the list is empty. While an item is out the pool
// listens on its handle; disposing the handle puts the item back at the end of the list (or drops it
// when the settings say no pooling). Disposing a handle whose item is already free does nothing.
//
// Plain items are shared (`shared_ptr<T>`); scene items are the engine's objects (`T*`, owned by
// their world). The pool owns the handles on its free list; a handle may outlive its pool.
#pragma once

#include "engine/scene/object.hpp"
#include "framework/pools/pool_exceptions.hpp"
#include "framework/pools/pool_settings.hpp"
#include "framework/pools/poolable.hpp"
#include "runtime/event.hpp"

#include <list>
#include <map>
#include <memory>
#include <string>
#include <type_traits>

namespace framework {

/// A handle as the pool keeps it: owned for plain items, referred to for components of scene objects.
struct PoolHandle {
    std::shared_ptr<IPoolable> owned;
    engine::Ref<engine::Object> scene;

    /// The handle; null when it was a component that has been destroyed.
    IPoolable* Get() const { return owned ? owned.get() : dynamic_cast<IPoolable*>(scene.Get()); }
    IPoolable* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
};

class IPool : public std::enable_shared_from_this<IPool> {
public:
    virtual ~IPool() = default;
    /// Null before `Init`.
    virtual const std::shared_ptr<PoolSettings>& Settings() const = 0;
    virtual int FreeItemsCount() const = 0;
    /// Every item made since the pool was constructed.
    virtual int TotalCreatedItemsCount() const = 0;
    /// Returns an item handed out by this pool through its handle.
    virtual void DisposeItem(const PoolTarget& item) = 0;
    /// Stores the settings (defaults when null) and makes `PreloadCount` free items.
    virtual void Init(std::shared_ptr<PoolSettings> settings) = 0;
    virtual void Uninit() = 0;
    /// Forgets the free items; items that are out stay valid and come back to the emptied list.
    virtual void ClearFromFreeItems() = 0;
    /// Makes one more free item.
    virtual void Extend() = 0;
    /// The pool's class for messages, with its item class ("GenericPool<Framework.Foo>").
    virtual std::string PoolTypeName() const = 0;

protected:
    /// This pool for a failure's context; none when no `shared_ptr` owns it.
    std::shared_ptr<IPool> Self() { return weak_from_this().lock(); }
};

/// The registered full name of a class, for messages ("<unregistered type>" when it is not).
std::string PoolTypeNameOf(const std::type_info& type);
/// The registered name of `item`'s run-time class.
std::string PoolItemTypeName(const PoolTarget& item);
/// A short description of `item` for messages: the object's name, or its class.
std::string PoolItemText(const PoolTarget& item);

template <typename T>
class AbstractPool : public IPool {
public:
    using Item = std::conditional_t<std::is_base_of_v<engine::Object, T>, T*, std::shared_ptr<T>>;

    AbstractPool() = default;
    AbstractPool(const AbstractPool&) = delete;
    AbstractPool& operator=(const AbstractPool&) = delete;

    const std::shared_ptr<PoolSettings>& Settings() const override { return _settings; }
    int FreeItemsCount() const override { return static_cast<int>(_free.size()); }
    int TotalCreatedItemsCount() const override { return _created; }

    /// The item must be a handle of its own (plain) or an engine object that is one.
    void DisposeItem(const PoolTarget& item) override {
        IPoolable* handle = nullptr;
        if (auto* plain = std::get_if<std::shared_ptr<IPoolable>>(&item))
            handle = plain->get();
        else if (auto* object = std::get_if<engine::Ref<engine::Object>>(&item))
            handle = dynamic_cast<IPoolable*>(object->Get());
        if (!handle)
            throw PoolException("Object dispose exception. Item " + PoolItemText(item) + " of type " +
                                    PoolItemTypeName(item) + " isn't IPoolable, but should be, cos Pool " +
                                    PoolTypeName() + " should have possibility to Dispose it",
                                Self());
        handle->Dispose();
    }

    void Init(std::shared_ptr<PoolSettings> settings) override {
        _settings = settings ? std::move(settings) : std::make_shared<PoolSettings>();
        for (int i = 0; i < _settings->PreloadCount; ++i)
            Extend();
    }
    void Uninit() override {}
    void ClearFromFreeItems() override { _free.clear(); }
    void Extend() override {
        PoolHandle handle = CreateItem();
        FirstInitLogic(*handle.Get());
        _free.push_back(std::move(handle));
    }

    /// An item, made when the free list is empty; its handle goes to `handle` when given. The item is
    /// null when the handle's target is no T. The pool does not place or activate what it hands out.
    Item GetItem(PoolHandle* handle = nullptr) {
        PoolHandle taken;
        while (!taken) {
            if (_free.empty()) {
                taken = CreateItem();
                break;
            }
            taken = std::move(_free.back()); // a handle destroyed while it was free is skipped
            _free.pop_back();
        }
        Item item = AsItem(taken->Target());
        taken->Use();
        IPoolable* key = taken.Get();
        auto connection = key->OnDispose().Subscribe([this](IPoolable& p) { HandlerDispose(p); });
        _out[key] = Out{taken, std::move(connection)};
        if (handle)
            *handle = taken;
        return item;
    }

    /// The settings as an S; null when they are of another kind.
    template <typename S>
    std::shared_ptr<S> GetSettings() const {
        return std::dynamic_pointer_cast<S>(_settings);
    }

protected:
    /// After an item came back (it is already on the free list when pooling).
    virtual void DisposeLogic(IPoolable& /*item*/) {}
    /// After a preloaded item was made, before it goes onto the free list.
    virtual void FirstInitLogic(IPoolable& /*item*/) {}
    virtual PoolHandle CustomCreateItem() = 0;

    PoolHandle CreateItem() {
        PoolHandle handle = CustomCreateItem();
        ++_created;
        return handle;
    }

    void HandlerDispose(IPoolable& handle) {
        auto it = _out.find(&handle);
        if (it == _out.end())
            return;
        PoolHandle back = it->second.handle;
        runtime::Connection listening = std::move(it->second.connection);
        _out.erase(it);
        if (_settings && _settings->Pooling)
            _free.push_back(back);
        listening.Disconnect();
        DisposeLogic(handle);
    }

    std::list<PoolHandle>& FreeItems() { return _free; }

private:
    struct Out {
        PoolHandle handle;
        runtime::Connection connection;
    };

    static Item AsItem(const PoolTarget& target) {
        if constexpr (std::is_base_of_v<engine::Object, T>) {
            auto* object = std::get_if<engine::Ref<engine::Object>>(&target);
            return object ? dynamic_cast<T*>(object->Get()) : nullptr;
        } else {
            auto* plain = std::get_if<std::shared_ptr<IPoolable>>(&target);
            if (!plain)
                return nullptr;
            if constexpr (std::is_same_v<T, IPoolable>)
                return *plain;
            else
                return std::dynamic_pointer_cast<T>(*plain);
        }
    }

    std::shared_ptr<PoolSettings> _settings;
    std::list<PoolHandle> _free;
    std::map<const IPoolable*, Out> _out; ///< lookup only
    int _created = 0;
};

} // namespace framework
