/*
 * `Begin` snapshots and retains the group's members, and `End`, run by the destructor of
 * `Releaser`, releases them.
 */
#include "game/shell/api/retained_walk.hpp"

#include "runtime/errors.hpp"
#include "runtime/log.hpp"

namespace game {

RetainedWalk::RetainedWalk(std::string owner, std::size_t capacity)
    : _owner(std::move(owner)) {
    _buffer.reserve(capacity);
}

void RetainedWalk::Begin(const ecs::Group& group) {
    // Checked before the buffer is touched, because a nested walk would overwrite the list being
    // iterated.
    if (_walking)
        throw runtime::InvalidOperationException(_owner + ": a walk is already running");
    group.ToList(_buffer);
    for (ecs::Entity* entity : _buffer)
        entity->Retain(this);
    _walking = true;
}

void RetainedWalk::End() noexcept {
    for (ecs::Entity* entity : _buffer) {
        // Caught per entity, so one failing release does not leave the rest retained.
        try {
            entity->Release(this);
        } catch (const std::exception& e) {
            runtime::Log::Error(_owner + ": " + e.what());
        }
    }
    _buffer.clear();
    _walking = false;
}

} // namespace game
