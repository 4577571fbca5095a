/*
 * Gives the collection rewards their analytics ids, their text form and their addition. Adding
 * first checks that the other reward has the same class, then builds a new reward and leaves both
 * operands unchanged; a mismatch goes to one shared throwing helper.
 */
#include "game/economy/collections/collection_types.hpp"

#include "game/economy/api/price_processor.hpp"
#include "runtime/errors.hpp"
#include "runtime/text/format.hpp"

#include <cctype>

namespace game {

namespace {

// typeid on the dereferenced references yields the dynamic classes, so the message names the
// concrete rewards. A null other must be tested first and is printed as "null".
[[noreturn]] void ThrowNotAddable(const IReward& self, const IReward* other) {
    throw runtime::InvalidOperationException(runtime::Format(
        "Types: '{0}' and '{1}' cannot be added up! If this addition is intended, provide an explicit "
        "implementation.",
        detail::QualifiedName(typeid(self)),
        other ? detail::QualifiedName(typeid(*other)) : std::string("null")));
}

} // namespace

std::string_view CollectionTypeName(CollectionType type) {
    switch (type) {
    case CollectionType::Manager:
        return "Manager";
    case CollectionType::Animal:
        return "Animal";
    case CollectionType::Device:
        return "Device";
    case CollectionType::Farm:
        return "Farm";
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer.
    return "Unknown";
}

std::string CollectionReward::AnalyticsId() const {
    return runtime::Format("collection #{0} {1}", CollectionId, Count);
}

std::string CollectionReward::ToString() const {
    return runtime::Format("CollectionReward id {0} count {1}", CollectionId, Count);
}

std::shared_ptr<IReward> CollectionReward::GetAddition(const IReward* other) const {
    // The cast gives null both for another class and for a null argument, so both end in the
    // throw. Adding 2 and 3 of collection 7 gives a reward of 5 for collection 7.
    const auto* same = dynamic_cast<const CollectionReward*>(other);
    if (!same)
        ThrowNotAddable(*this, other);
    return std::make_shared<CollectionReward>(Count + same->Count, CollectionId);
}

std::string CollectionItemReward::AnalyticsId() const {
    if (!CollectionType)
        return "coll_activator";
    std::string name(CollectionTypeName(*CollectionType));
    // The cast to unsigned char is needed because tolower is undefined for negative char values.
    // Animal becomes "coll_animal".
    for (char& c : name)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return "coll_" + name;
}

std::string CollectionItemReward::ToString() const {
    return runtime::Format("CollectionItemReward id {0} count {1}", ItemId, Count);
}

std::shared_ptr<IReward> CollectionItemReward::GetAddition(const IReward* other) const {
    const auto* same = dynamic_cast<const CollectionItemReward*>(other);
    if (!same)
        ThrowNotAddable(*this, other);
    return std::make_shared<CollectionItemReward>(Count + same->Count, ItemId);
}

} // namespace game
