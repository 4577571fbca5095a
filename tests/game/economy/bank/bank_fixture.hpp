// The economy's test contexts plus a bank: configured items made per test, a stepped trusted clock, an
// offers double that records its calls, and the items controller over them.
#pragma once

#include "../../location/one_location_service.hpp"
#include "../economy_fixture.hpp"
#include "engine/device/trusted_clock.hpp"
#include "game/economy/api/finance_components.hpp"
#include "game/economy/api/game_resources_extensions.hpp"
#include "game/economy/bank/bank_items_controller.hpp"
#include "game/economy/bank/view_filters.hpp"
#include "game/monetization/api/offer_models.hpp"
#include "game/monetization/api/offers_controller.hpp"

#include <deque>

namespace bank_test {

using app::DbEntityId;
using runtime::TimeSpan;

struct TestOffer final : game::IOfferModel {
    explicit TestOffer(game::OfferActionType action)
        : action(action) {}
    std::string ViewId() const override { return "offer"; }
    game::OfferActionType Action() const override { return action; }
    game::OfferActionType action;
};

/// Answers from a script (false once it runs out) and records (id, last chance) per call.
struct ScriptedOffers final : game::IOffersController {
    // The call is recorded before the answer is chosen, so refused showings appear in the list
    // too. Each call uses up one answer from the front.
    bool TryShowOffer(const game::BankItemModel& model, bool isLastChance) override {
        calls.emplace_back(model._id.ToString(), isLastChance);
        if (answers.empty())
            return false;
        const bool answer = answers.front();
        answers.pop_front();
        return answer;
    }
    std::deque<bool> answers;
    std::vector<std::pair<std::string, bool>> calls;
};

// Items have to be made before Controller() is called, because the configuration is built from
// what `items` holds at that moment. The tests keep the shared pointers and can go on changing an
// item afterwards.
class BankTest : public economy_test::EconomyTest {
protected:
    // The item is stored in `items` as well as returned, so it is part of the next configuration
    // and stays alive for the raw pointers in the active list.
    std::shared_ptr<game::BankItemModel> Item(const std::string& id,
                                              std::vector<std::shared_ptr<game::IViewFilter>> filters = {}) {
        auto item = std::make_shared<game::BankItemModel>();
        item->_id = DbEntityId(id);
        item->_viewFilters = std::move(filters);
        items.push_back(item);
        return item;
    }
    /// Builds the configuration from `items` and the controller over it.
    game::BankItemsController& Controller() {
        // A default player model goes in beside the items, so the configuration has one row of
        // that type as well.
        auto player = std::make_shared<game::PlayerModel>();
        app::MemoryCtxBuilder builder(
            {app::DbCollection::Of(items), app::DbCollection::Of<game::PlayerModel>({player})});
        // The context is put into `data` before the controller is made over it. A second call
        // replaces both, which leaves references from an earlier call dangling.
        data.Context = builder.BuildAsync(nullptr).Result();
        controller = std::make_unique<game::BankItemsController>(*contexts, clock, locations, data, offers);
        return *controller;
    }
    std::int64_t Now() const { return clock.UtcNow().Ticks(); }
    // Counted back from the stepped clock, so the result stays fixed until a test advances it.
    // Fractions work: Ago(3599.5) lies half a second after Ago(3600).
    std::int64_t Ago(double seconds) const { return Now() - TimeSpan::FromSeconds(seconds).Ticks(); }
    std::vector<std::string> ActiveIds() {
        std::vector<std::string> ids;
        // A missing component and an empty list both give no ids, so tests cannot tell the two
        // apart through this method.
        if (const auto* active = Game().Get<game::CActiveBankItems>())
            for (const auto* item : active->Value)
                ids.push_back(item->_id.ToString());
        return ids;
    }
    // Replaces the list without going through an update, so a test can start from items that are
    // already active. The pointers are not owned here.
    void SetActive(std::vector<const game::BankItemModel*> active) {
        Game().Set<game::CActiveBankItems>(std::move(active));
    }

    // The clock, the locations and the offers double are declared before the controller that is
    // built over them, so they are destroyed after it.
    engine::ManualTrustedClock clock{runtime::DateTime(2024, 5, 1, runtime::DateTimeKind::Utc)};
    game::OneLocationService locations;
    ScriptedOffers offers;
    std::vector<std::shared_ptr<game::BankItemModel>> items;
    std::unique_ptr<game::BankItemsController> controller;
};

template <typename T>
std::shared_ptr<T> Make() {
    return std::make_shared<T>();
}

} // namespace bank_test
