// Markers read by an entity inspector: a component class it leaves out, and how it shows a member (as a
// countdown, or through the value's text form). The game runs them as plain markers; the inspector
// that draws with them exists only in an editor.
#pragma once

#include "runtime/types/attribute.hpp"

#include <memory>
#include <vector>

namespace runtime {
class MemberInfo;
class TypeRegistry;
} // namespace runtime

namespace ecs {

class DontDrawComponentAttribute final : public runtime::Attribute {};
class TimerDrawer final : public runtime::Attribute {};
class ToStringDrawer final : public runtime::Attribute {};

/// One marker and the members of a class that carry it.
struct AttributeInfo {
    std::shared_ptr<const runtime::Attribute> attribute;
    std::vector<const runtime::MemberInfo*> memberInfos;
};

} // namespace ecs
