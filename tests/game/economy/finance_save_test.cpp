/*
 * Writes the player's finance state into a save record, reads it back, and checks the balances a
 * new player starts with. The serializer and the initialize system work on the same game context
 * and data, so a test can change components between a write and a read and see which values win.
 * Active bank items are saved as ids and looked up again in the built configuration, so reading
 * them depends on data.Context being present.
 */
#include "economy_fixture.hpp"
#include "game/economy/api/finance_components.hpp"
#include "game/economy/api/game_resources_extensions.hpp"
#include "game/economy/finance_global_serializer.hpp"
#include "game/economy/player_initialize_system.hpp"

namespace economy_test {
namespace {

using namespace game;

struct FinanceSave : EconomyTest {
    // The base class is fully constructed before this member, so Game() and `data` can be used in
    // its initializer.
    FinanceGlobalSerializer serializer{Game(), data};
    std::shared_ptr<FinanceGlobalData> Write() {
        // The downcast is unchecked and relies on Serialize producing a FinanceGlobalData.
        return std::static_pointer_cast<FinanceGlobalData>(serializer.Serialize());
    }
};

TEST_F(FinanceSave, PlayerInitializationGivesStartingBalancesOnce) {
    PlayerInitializeSystem system(Game(), data);
    // A stored 0 counts as a balance the player already has. Only the soft currency, which has no
    // entry yet, receives its starting 100.
    CGameResourcesExtensions::Set(Game(), GameResourceId::HardCurrency, 0);
    system.Initialize();
    EXPECT_EQ(CGameResourcesExtensions::Get(Game(), GameResourceId::SoftCurrency), 100);
    EXPECT_EQ(CGameResourcesExtensions::Get(Game(), GameResourceId::HardCurrency), 0); // existing 0 kept
    // 100 - 30 leaves 70, and the second Initialize must not top it up again.
    CGameResourcesExtensions::Change(Game(), GameResourceId::SoftCurrency, -30);
    system.Initialize();
    EXPECT_EQ(CGameResourcesExtensions::Get(Game(), GameResourceId::SoftCurrency), 70);
    for (bool present :
         {Game().Has<CLastPurchaseTime>(), Game().Has<CActiveBankItems>(), Game().Has<CLastTimeoutTime>(),
          Game().Has<CBankItemOfferTime>(), Game().Has<CDisplayTagsEnabled>()})
        EXPECT_TRUE(present);
}

TEST_F(FinanceSave, RoundTripKeepsEverythingInOrder) {
    PlayerInitializeSystem(Game(), data).Initialize();
    CGameResourcesExtensions::Set(Game(), GameResourceId("MovementSpeedUp"), 2);
    // The value is far beyond 32 bits, so it has to pass through the record as a 64-bit number.
    Game().Get<CLastPurchaseTime>()->Set(app::DbEntityId("Bank02"), 638000000000000000);
    Game().Get<CBankItemOfferTime>()->Set(app::DbEntityId("Bank01"), 1);
    Game().Set<CDisplayTagsEnabled>(std::vector<DisplayTag>{DisplayTag::DailyBonus});
    // Listed against the order of the configuration, so a read that rebuilt the list from the
    // configuration instead of the record would fail.
    Game().Set<CActiveBankItems>(std::vector<const BankItemModel*>{bank[1].get(), bank[0].get()});
    auto record = Write();

    // Spoils the state after writing, so the checks below can pass only with values taken from the
    // record.
    CGameResourcesExtensions::Set(Game(), GameResourceId::SoftCurrency, 1);
    Game().Set<CActiveBankItems>(std::vector<const BankItemModel*>{});
    serializer.Deserialize(record);

    // Writes the restored state a second time and compares the lists, which also covers the order
    // of the entries.
    EXPECT_EQ(*Write()->Resources, *record->Resources);
    EXPECT_EQ(CGameResourcesExtensions::Get(Game(), GameResourceId::SoftCurrency), 100);
    EXPECT_EQ(Game().Get<CLastPurchaseTime>()->Get(app::DbEntityId("Bank02")), 638000000000000000);
    EXPECT_EQ(*Write()->DisplayTime, *record->DisplayTime);
    EXPECT_EQ(Game().Get<CDisplayTagsEnabled>()->Value, std::vector<DisplayTag>{DisplayTag::DailyBonus});
    EXPECT_EQ(Game().Get<CActiveBankItems>()->Value,
              (std::vector<const BankItemModel*>{bank[1].get(), bank[0].get()}));
}

TEST_F(FinanceSave, ReadingDropsDefaultKeysLetsLaterKeysWinAndSkipsUnknownItems) {
    auto record = std::make_shared<FinanceGlobalData>();
    // Soft appears twice, so the later 20 replaces the 10, and the entry with the unset id is
    // dropped. One entry remains in the table.
    record->Resources = std::vector<ResourceItem>{
        {GameResourceId("Soft"), 10}, {GameResourceId(), 5}, {GameResourceId("Soft"), 20}};
    record->DisplayTags = std::vector<DisplayTag>{DisplayTag(), DisplayTag::VideoBonus};
    // No bank item has the first id: it is skipped with a warning that names it, and the item
    // after it is still read.
    record->ActiveItems = std::vector<app::DbEntityId>{app::DbEntityId("Gone"), app::DbEntityId("Bank01")};
    serializer.Deserialize(record);
    EXPECT_EQ(Game().Get<CGameResources>()->Value().size(), 1u);
    EXPECT_EQ(CGameResourcesExtensions::Get(Game(), GameResourceId::SoftCurrency), 20);
    EXPECT_EQ(Game().Get<CDisplayTagsEnabled>()->Value, std::vector<DisplayTag>{DisplayTag::VideoBonus});
    EXPECT_EQ(Game().Get<CActiveBankItems>()->Value, std::vector<const BankItemModel*>{bank[0].get()});
    EXPECT_TRUE(log.Contains(runtime::LogLevel::Warning, "'Gone'"));

    serializer.Deserialize(std::make_shared<FinanceGlobalData>()); // every list absent
    // An absent list clears what was there instead of keeping it: the 20 soft from the first read
    // are gone. Writing then gives a list that is present but empty.
    EXPECT_TRUE(Game().Get<CGameResources>()->Value().empty());
    EXPECT_TRUE(Game().Get<CActiveBankItems>()->Value.empty());
    EXPECT_TRUE(Write()->DisplayTags->empty());
}

TEST_F(FinanceSave, TheFirstReadBeforeTheConfigurationIsBuiltLeavesTheActiveItemsForTheSecond) {
    auto record = std::make_shared<FinanceGlobalData>();
    record->Resources = std::vector<ResourceItem>{{GameResourceId("Hard"), 7}};
    record->ActiveItems = std::vector<app::DbEntityId>{app::DbEntityId("Bank02")};
    // Takes the configuration out of the data the serializer works with, so the first read has
    // nothing to look the item ids up in.
    auto built = std::move(data.Context);
    serializer.Deserialize(record); // as the save profile's start reads it
    EXPECT_EQ(CGameResourcesExtensions::Get(Game(), GameResourceId::HardCurrency), 7);
    // The component is left out entirely rather than set to an empty list, while the 7 hard, which
    // need no configuration, are already in place.
    EXPECT_FALSE(Game().Has<CActiveBankItems>());
    data.Context = std::move(built);
    serializer.Deserialize(record); // as the location's load reads it again
    EXPECT_EQ(Game().Get<CActiveBankItems>()->Value, std::vector<const BankItemModel*>{bank[1].get()});
    EXPECT_FALSE(log.Contains(runtime::LogLevel::Error, ""));
}

} // namespace
} // namespace economy_test
