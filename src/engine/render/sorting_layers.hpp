// The names of the sorting layers of a world, in drawing order from the lowest. A name is a layer's
// number: its place in this list. Unknown names draw in layer 0, the default one.
//
// Per-world state: `world.Extension<SortingLayers>()`.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SortingLayers {
public:
    /// The number of `name`, appended at the top when it is new. "Default" is 0 from the start.
    int Define(std::string_view name);
    /// The number of `name`; 0 (the default layer) for a name that was never defined.
    int IdOf(std::string_view name) const;
    /// The name of the layer `id`; empty for an unknown number.
    std::string NameOf(int id) const;

private:
    std::vector<std::string> _names{"Default"};
};

} // namespace engine
