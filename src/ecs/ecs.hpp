// The entity framework in one include: contexts, entities, groups, matchers and the component bases.
#pragma once

#include "ecs/context.hpp"
#include "ecs/context_info.hpp"
#include "ecs/entity.hpp"
#include "ecs/entity_weak_ref.hpp"
#include "ecs/errors.hpp"
#include "ecs/group.hpp"
#include "ecs/matcher.hpp"
#include "ecs/string_extensions.hpp"
#include "ecs/value_component.hpp"
