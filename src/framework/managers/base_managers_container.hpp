// A manager that holds other managers, registered by type, and initialises and uninitialises them all
// in registration order (uninitialisation is not reversed). Each manager's uninit starts when the one
// before it reports `OnUninitCompleted`, so a manager that completes later holds up the rest of the
// chain; `PostUninit` runs once the last one has completed.
#pragma once

#include "framework/managers/base_manager.hpp"
#include "framework/managers/type_name.hpp"
#include "runtime/errors.hpp"
#include "runtime/ordered_map.hpp"

#include <deque>
#include <memory>
#include <typeindex>
#include <vector>

namespace framework {

class BaseManagersContainer : public BaseManager {
public:
    struct SettingsManager {
        std::shared_ptr<BaseManager> Manager;
        /// The registration sequence: 1 for the first, one more than the highest for each further one.
        int Priority = 0;
    };

    /// Adds `manager` under the key T. A null manager is `runtime::NullReferenceException`; a manager
    /// when one that is a T is already registered is `runtime::Exception` (so registering under a broad
    /// T fails as soon as any manager is present).
    template <typename T>
    void RegisterManager(std::shared_ptr<T> manager) {
        if (!manager)
            throw runtime::NullReferenceException("Can't add null manager to Manager Container");
        if (GetManager<T>())
            throw runtime::Exception("Can't add manager " + manager->ToString() +
                                     " to manager's container, because it's already has manager, that "
                                     "can be cast to " +
                                     ShortTypeName(typeid(T)));
        Add(typeid(T), std::move(manager));
    }

    /// The first registered manager, in registration order, that is a T (whatever key it was
    /// registered under); null when none.
    template <typename T>
    std::shared_ptr<T> GetManager() const {
        for (const auto& [key, settings] : _managers)
            if (auto hit = std::dynamic_pointer_cast<T>(settings.Manager))
                return hit;
        return nullptr;
    }

    /// Every registered manager, in registration order.
    std::vector<std::shared_ptr<BaseManager>> GetManagers() const;
    /// The registrations with their keys, in order.
    const runtime::OrderedMap<std::type_index, SettingsManager>& Registrations() const { return _managers; }
    /// Forgets every registration without uninitialising anything.
    void ClearManagers() { _managers.clear(); }

protected:
    /// `PreInit`, `StartInit` on each manager in order, `PostInit`. A manager that fails stops the walk
    /// there (later ones stay uninitialised, `PostInit` is skipped) and the error reaches the caller.
    void Init() override;
    /// `PreUninit`, then the chained `StartUninit` of each manager in order, then `PostUninit`.
    void Uninit() override;

    virtual void PreInit() = 0;
    virtual void PostInit() = 0;
    virtual void PreUninit() = 0;
    virtual void PostUninit() = 0;

private:
    void Add(std::type_index key, std::shared_ptr<BaseManager> manager);
    void UninitNext();

    runtime::OrderedMap<std::type_index, SettingsManager> _managers;
    std::deque<std::shared_ptr<BaseManager>> _uninitQueue;
};

} // namespace framework
