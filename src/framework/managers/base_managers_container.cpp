/*
 * Runs the lifecycle of the held managers: initialisation is a plain loop, while uninitialisation
 * is a chain in which each completion event starts the next manager from a queue.
 */
#include "framework/managers/base_managers_container.hpp"

#include <algorithm>

namespace framework {

std::vector<std::shared_ptr<BaseManager>> BaseManagersContainer::GetManagers() const {
    std::vector<std::shared_ptr<BaseManager>> all;
    all.reserve(_managers.size());
    for (const auto& [key, settings] : _managers)
        all.push_back(settings.Manager);
    return all;
}

void BaseManagersContainer::Add(std::type_index key, std::shared_ptr<BaseManager> manager) {
    // Starts from 0, so the first manager gets 1; with priorities 1, 2 and 3 present, the next
    // gets 4.
    int priority = 0;
    for (const auto& [k, settings] : _managers)
        priority = std::max(priority, settings.Priority);
    _managers.Add(key, SettingsManager{std::move(manager), priority + 1});
}

void BaseManagersContainer::Init() {
    PreInit();
    for (const auto& manager : GetManagers())
        manager->StartInit();
    PostInit();
}

void BaseManagersContainer::Uninit() {
    PreUninit();
    auto all = GetManagers();
    _uninitQueue.assign(all.begin(), all.end());
    UninitNext();
}

void BaseManagersContainer::UninitNext() {
    if (_uninitQueue.empty()) {
        PostUninit();
        return;
    }
    auto manager = std::move(_uninitQueue.front());
    // Removed before StartUninit, which raises the completion event inside the call and so
    // re-enters UninitNext.
    _uninitQueue.pop_front();
    // The continuation removes itself once it has run, so a later cycle of that manager (alone or
    // through another container run) does not restart this chain.
    auto connection = std::make_shared<runtime::Connection>();
    *connection = manager->OnUninitCompleted.Subscribe([this, connection] {
        connection->Disconnect();
        UninitNext();
    });
    try {
        manager->StartUninit();
    } catch (...) {
        // Without this, a later successful uninit of the failed manager would resume the old
        // chain.
        connection->Disconnect();
        throw;
    }
}

} // namespace framework
