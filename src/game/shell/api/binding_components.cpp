/*
 * Keeps a logic entity's list of weak links to its visual entities, resolving each link whenever
 * it is read.
 */
#include "game/shell/api/binding_components.hpp"

#include <algorithm>

namespace game {

std::vector<ecs::Entity*> CVisualERef::Visuals() const {
    std::vector<ecs::Entity*> out;
    out.reserve(_refs.size());
    for (const auto& ref : _refs)
        if (ecs::Entity* e = ref->Value())
            out.push_back(e);
    return out;
}

CVisualERef& CVisualERef::operator=(const CVisualERef& other) {
    if (this != &other) {
        // Taken before the clear as plain pointers; links to destroyed entities are not carried
        // over.
        auto visuals = other.Visuals();
        _refs.clear();
        Add(visuals);
    }
    return *this;
}

void CVisualERef::Add(const std::vector<ecs::Entity*>& entities) {
    for (ecs::Entity* e : entities) {
        if (!e)
            continue;
        // Also sees links added earlier in this call, so {a, a} adds a once.
        bool known = std::any_of(_refs.begin(), _refs.end(), [e](const auto& r) { return r->Value() == e; });
        if (!known)
            _refs.push_back(std::make_unique<ecs::EntityWeakRef>(e));
    }
}

} // namespace game
