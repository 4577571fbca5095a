// The framework's set of entities (context, groups, retained entities). Members are kept in slots: a new
// member takes the most recently freed slot, else the next new one; iteration goes over the slots in
// ascending order; when the set empties, numbering starts again. Membership is a table lookup by the
// entity's object number in its context, so a set holds entities of one context.
#pragma once

#include "ecs/entity.hpp"
#include "runtime/errors.hpp"

#include <cstdint>
#include <vector>

namespace ecs {

class EntitySet {
public:
    bool Contains(const Entity& e) const {
        auto id = static_cast<std::size_t>(e.objectId());
        return id < _slotOf.size() && _slotOf[id] >= 0 && _slots[static_cast<std::size_t>(_slotOf[id])] == &e;
    }

    /// False when already a member.
    bool Add(Entity& e) {
        auto id = static_cast<std::size_t>(e.objectId());
        if (id >= _slotOf.size())
            _slotOf.resize(id + 1, -1);
        if (_slotOf[id] >= 0) {
            if (_slots[static_cast<std::size_t>(_slotOf[id])] == &e)
                return false;
            throw runtime::InvalidOperationException("An entity set holds the entities of one context only");
        }
        std::int32_t slot;
        if (!_free.empty()) {
            slot = _free.back();
            _free.pop_back();
            _slots[static_cast<std::size_t>(slot)] = &e;
        } else {
            slot = static_cast<std::int32_t>(_slots.size());
            _slots.push_back(&e);
        }
        _slotOf[id] = slot;
        ++_count;
        return true;
    }

    /// False when not a member.
    bool Remove(const Entity& e) {
        auto id = static_cast<std::size_t>(e.objectId());
        if (!Contains(e))
            return false;
        auto slot = _slotOf[id];
        _slotOf[id] = -1;
        if (--_count == 0) {
            _slots.clear();
            _free.clear();
        } else {
            _slots[static_cast<std::size_t>(slot)] = nullptr;
            _free.push_back(slot);
        }
        return true;
    }

    void Clear() {
        for (auto* e : _slots)
            if (e)
                _slotOf[static_cast<std::size_t>(e->objectId())] = -1;
        _slots.clear();
        _free.clear();
        _count = 0;
    }

    int size() const { return _count; }
    bool empty() const { return _count == 0; }

    /// The members in slot order.
    template <typename F>
    void ForEach(F&& visit) const {
        for (auto* e : _slots)
            if (e)
                visit(*e);
    }

    std::vector<Entity*> ToVector() const {
        std::vector<Entity*> out;
        out.reserve(static_cast<std::size_t>(_count));
        for (auto* e : _slots)
            if (e)
                out.push_back(e);
        return out;
    }

private:
    std::vector<Entity*> _slots;
    std::vector<std::int32_t> _free;
    std::vector<std::int32_t> _slotOf; // by object number; -1 when not a member
    int _count = 0;
};

} // namespace ecs
