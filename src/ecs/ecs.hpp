// The entity framework in one include: contexts and their registry, entities, groups, matchers,
// collectors, monitors, systems, indices and the component bases.
#pragma once

#include "ecs/collector.hpp"
#include "ecs/context.hpp"
#include "ecs/context_extension.hpp"
#include "ecs/context_info.hpp"
#include "ecs/contexts.hpp"
#include "ecs/entity.hpp"
#include "ecs/entity_index.hpp"
#include "ecs/entity_weak_ref.hpp"
#include "ecs/errors.hpp"
#include "ecs/group.hpp"
#include "ecs/matcher.hpp"
#include "ecs/string_extensions.hpp"
#include "ecs/systems.hpp"
#include "ecs/value_component.hpp"
