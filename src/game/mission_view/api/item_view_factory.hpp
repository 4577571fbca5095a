// Where item views come from: the template of an item, loaded and given its content pictures.
#pragma once

#include "runtime/tasks/task.hpp"

namespace game {

class DynamicItemEcsComponent;
class ItemRuntimeModel;

class IItemViewFactory {
public:
    virtual ~IItemViewFactory() = default;
    /// An instance of the item's template (from the pool when `pooled`, inactive when
    /// `keepDisabled`), its content pictures requested. Its object carries the scene marker.
    virtual runtime::Task<DynamicItemEcsComponent*> CreateItemViewAsync(const ItemRuntimeModel& model,
                                                                        bool keepDisabled, bool pooled) = 0;
};

} // namespace game
