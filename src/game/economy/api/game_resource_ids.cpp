/*
 * Defines the shared id constants and the empty-text check used by both id construction and
 * configuration-id conversion.
 */
#include "game/economy/api/game_resource_ids.hpp"

#include "runtime/errors.hpp"

namespace game {

void detail::CheckIdText(const std::string& id) {
    if (id.empty())
        throw runtime::ArgumentNullException("id");
}

// Initialized dynamically, so another unit's static initializer may read these constants while
// still empty.
const GameResourceId GameResourceId::SoftCurrency("Soft");
const GameResourceId GameResourceId::HardCurrency("Hard");
const GameResourceId GameResourceId::Lives("Lives");
const DisplayTag DisplayTag::StarterPack("StarterPack");
const DisplayTag DisplayTag::VideoBonus("VideoBonus");
const DisplayTag DisplayTag::DailyBonus("DailyBonus");
const BankCategory BankCategory::Hard("Hard");
const BankCategory BankCategory::Pack("Pack");

app::DbEntityId GameResourceId::ToDbEntity() const {
    // Checked again because a default-constructed id never passed the constructor's check.
    detail::CheckIdText(_id);
    return app::DbEntityId(_id);
}

} // namespace game
