/*
 * Defines the shared id constants and the checked construction, case-blind comparison and hashing
 * of ids.
 */
#include "app/configdb/db_entity_id.hpp"

#include "runtime/errors.hpp"
#include "runtime/text/ascii.hpp"

#include <functional>

namespace app {

const DbEntityId DbEntityId::Empty{};
const DbEntityId DbEntityId::Single{"$_single"};

DbEntityId::DbEntityId(std::string id)
    : _id(std::move(id)) {
    if (_id.empty())
        throw runtime::ArgumentNullException("id");
}

bool DbEntityId::EqualsIgnoreCase(const DbEntityId& other) const {
    return runtime::Ascii::EqualsIgnoreCase(_id, other._id);
}

std::size_t DbEntityId::Hash() const {
    // Empty hashes to a fixed 0; other ids use the standard string hash.
    return _id.empty() ? 0 : std::hash<std::string>{}(_id);
}

} // namespace app
