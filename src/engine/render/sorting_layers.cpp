/*
 * Keeps layer names in a list where a name's index is its number; names are only appended, so
 * numbers already handed out stay valid.
 */
#include "engine/render/sorting_layers.hpp"

#include <algorithm>

namespace engine {

int SortingLayers::Define(std::string_view name) {
    const auto found = std::find(_names.begin(), _names.end(), name);
    // A repeated name returns its first number: defining "UI" twice on a fresh list gives 1 both
    // times.
    if (found != _names.end())
        return static_cast<int>(found - _names.begin());
    _names.emplace_back(name);
    return static_cast<int>(_names.size()) - 1;
}

int SortingLayers::IdOf(std::string_view name) const {
    const auto found = std::find(_names.begin(), _names.end(), name);
    return found == _names.end() ? 0 : static_cast<int>(found - _names.begin());
}

std::string SortingLayers::NameOf(int id) const {
    if (id < 0 || id >= static_cast<int>(_names.size()))
        return {};
    return _names[static_cast<std::size_t>(id)];
}

} // namespace engine
