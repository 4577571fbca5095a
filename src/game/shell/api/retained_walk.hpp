// A walk over a snapshot of a group's members that tolerates listeners destroying members: each member
// is retained for the walk, so a destroyed one keeps its object (it is not handed to a new entity
// meanwhile) and is skipped once it is no longer enabled. Everything is released when the walk ends,
// also by an error. The buffer is kept and reused; no allocation once it has grown.
#pragma once

#include "ecs/entity.hpp"
#include "ecs/group.hpp"
#include "ecs/retain_counter.hpp"

#include <cstddef>
#include <string>
#include <vector>

namespace game {

class RetainedWalk final : public ecs::RetainOwner {
public:
    RetainedWalk(std::string owner, std::size_t capacity);
    RetainedWalk(const RetainedWalk&) = delete;
    RetainedWalk& operator=(const RetainedWalk&) = delete;

    /// Calls `visit(entity)` for each member still enabled. A nested walk of the same object is an
    /// `InvalidOperationException`.
    template <typename F>
    void Each(const ecs::Group& group, F&& visit) {
        Begin(group);
        Releaser releaser{*this};
        for (ecs::Entity* entity : _buffer)
            if (entity->isEnabled())
                visit(*entity);
    }

    std::string ToString() const override { return _owner; }

private:
    struct Releaser {
        RetainedWalk& walk;
        ~Releaser() { walk.End(); }
    };
    void Begin(const ecs::Group& group);
    void End() noexcept;

    std::string _owner;
    std::vector<ecs::Entity*> _buffer;
    bool _walking = false;
};

} // namespace game
