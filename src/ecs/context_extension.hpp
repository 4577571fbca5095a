// Context helpers with no place in the context itself: a group snapshot by matcher, cloning an entity,
// and waiting for a group's next update.
#pragma once

#include "ecs/context.hpp"
#include "runtime/tasks/cancellation.hpp"
#include "runtime/tasks/task.hpp"

#include <vector>

namespace ecs {

namespace ContextExtension {
/// `context.GetGroup(matcher).ToArray()`.
EntityArray GetEntities(Context& context, const Matcher& matcher);

/// A new entity with copies of the source's components at `indices` (every present index, ascending,
/// when empty): for each, an instance from the target's pool or new, with the registered fields and
/// then the readable and writable properties copied from the source, put in place by replace when
/// `replaceExisting`, else added. An index absent on the source is skipped.
Entity& CloneEntity(Context& context, Entity& entity, bool replaceExisting = false,
                    const std::vector<int>& indices = {});
} // namespace ContextExtension

namespace GroupExtension {
/// Completes at the group's next entity-updated event; ends cancelled when `cancellation` is cancelled
/// first. Leaves no subscription behind either way. The group must outlive the wait.
runtime::Task<> WaitEntityUpdatedAsync(Group* group, runtime::CancellationToken cancellation = {});
} // namespace GroupExtension

} // namespace ecs
