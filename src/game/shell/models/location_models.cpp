/*
 * Gives a location its bracketed text of id and name term, and builds a category count from its
 * values.
 */
#include "game/shell/api/location_models.hpp"

#include "runtime/text/format.hpp"

namespace game {

std::string LocationModel::ToString() const {
    return runtime::Format("[{0} {1}]", _id.ToString(), NameTerm);
}

ItemCategoryCountModel::ItemCategoryCountModel(const std::string& itemCategory, float itemCategoryCount)
    : Category(itemCategory)
    , Count(itemCategoryCount) {}

} // namespace game
