/*
 * Keeps the import's ready values and column remaps as two lists of pairs, searched from the front
 * with case ignored, where adding refuses a key that is already there and finding returns null for
 * an unknown one.
 */
#include "app/tableimport/import_attributes.hpp"

#include "runtime/errors.hpp"
#include "runtime/text/utf8.hpp"

namespace app {

namespace {
bool SameIgnoringCase(std::string_view a, std::string_view b) {
    return runtime::Utf8::ToLower(a) == runtime::Utf8::ToLower(b);
}

// The result points into the vector, so a later Add on the same options may leave it dangling.
template <typename V>
const V* FindIn(const std::vector<std::pair<std::string, V>>& entries, std::string_view key) {
    for (const auto& [k, v] : entries)
        if (SameIgnoringCase(k, key))
            return &v;
    return nullptr;
}

[[noreturn]] void Duplicate(const std::string& key) {
    throw runtime::ArgumentException("An item with the same key has already been added. Key: " + key);
}
} // namespace

ImportOptions& ImportOptions::AddParam(std::string key, std::any value) {
    // Checked before anything is stored, so a refused key leaves the options unchanged: "amount"
    // after "Amount" throws.
    if (FindIn(_extraParams, key))
        Duplicate(key);
    _extraParams.emplace_back(std::move(key), std::move(value));
    return *this;
}

ImportOptions& ImportOptions::AddRemapParam(std::string key, std::string value) {
    if (FindIn(_remapParams, key))
        Duplicate(key);
    _remapParams.emplace_back(std::move(key), std::move(value));
    return *this;
}

const std::any* ImportOptions::FindParam(std::string_view name) const {
    return FindIn(_extraParams, name);
}

const std::string* ImportOptions::FindRemap(std::string_view column) const {
    return FindIn(_remapParams, column);
}

} // namespace app
