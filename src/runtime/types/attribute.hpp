// Markers attached to modules, types and members of the type registry.
#pragma once

#include <memory>
#include <vector>

namespace runtime {

/// Base of every marker. A marker class says through `Inherited` whether classes derived from the one
/// that carries it see it when a lookup asks for inherited markers (true by default).
class Attribute {
public:
    virtual ~Attribute() = default;
    virtual bool Inherited() const { return true; }
};

using AttributeList = std::vector<std::shared_ptr<const Attribute>>;

/// The first marker of kind `A` in the list, or null.
template <typename A>
const A* FindAttribute(const AttributeList& list) {
    for (const auto& a : list)
        if (auto* hit = dynamic_cast<const A*>(a.get()))
            return hit;
    return nullptr;
}

/// Marks an enum whose values are sets of bit flags.
class FlagsAttribute final : public Attribute {};

} // namespace runtime
