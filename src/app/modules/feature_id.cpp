/*
 * Refuses empty text when an id is built explicitly, while the default, empty id still hashes to
 * 0.
 */
#include "app/modules/feature_id.hpp"

#include "runtime/errors.hpp"

#include <functional>

namespace app {

FeatureId::FeatureId(std::string id)
    : _id(std::move(id)) {
    if (_id.empty())
        throw runtime::ArgumentNullException("id");
}

std::size_t FeatureId::Hash() const {
    return _id.empty() ? 0 : std::hash<std::string>{}(_id);
}

} // namespace app
