#include "ecs/object_cache.hpp"

namespace ecs::EcsCache {

namespace {
// The framework's one shared cache, as its contract says; used on the frame thread only.
ObjectCache& Cache() {
    static ObjectCache cache;
    return cache;
}
} // namespace

std::vector<ComponentPtr> GetIComponentList() {
    return Cache().Get<std::vector<ComponentPtr>>();
}
std::vector<int> GetIntList() {
    return Cache().Get<std::vector<int>>();
}
std::unordered_set<int> GetIntHashSet() {
    return Cache().Get<std::unordered_set<int>>();
}
void PushIComponentList(std::vector<ComponentPtr> list) {
    list.clear();
    Cache().Push(std::move(list));
}
void PushIntList(std::vector<int> list) {
    list.clear();
    Cache().Push(std::move(list));
}
void PushIntHashSet(std::unordered_set<int> set) {
    set.clear();
    Cache().Push(std::move(set));
}
void Reset() {
    Cache().Reset();
}

} // namespace ecs::EcsCache
