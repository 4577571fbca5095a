/*
 * Pins down the plain values of the economy: ids, the resource table, prices, rewards and the
 * models that content fills in. Most checks build a value and read it straight back, without the
 * finance processor. The table checks go through the game context and also count the entity
 * updates that each change raises.
 */
#include "economy_fixture.hpp"
#include "game/economy/api/finance_components.hpp"
#include "game/economy/api/game_resources_extensions.hpp"
#include "game/economy/api/prices.hpp"
#include "game/economy/api/reward_nodes.hpp"
#include "game/economy/api/rewards.hpp"

namespace economy_test {
namespace {

using namespace game;

TEST(EconomyIds, EqualityHashAndConstruction) {
    // Empty text is refused, whereas the default constructor gives an unset id that equals another
    // unset one and hashes to 0. An unset id cannot be turned into a database id.
    EXPECT_THROW(GameResourceId(""), runtime::ArgumentNullException);
    try {
        DisplayTag{std::string()};
    } catch (const runtime::ArgumentNullException& e) {
        EXPECT_EQ(e.ParamName(), "id");
    }
    EXPECT_NE(GameResourceId("Soft"), GameResourceId("soft"));
    EXPECT_EQ(GameResourceId("Soft"), GameResourceId::SoftCurrency);
    EXPECT_EQ(GameResourceId(), GameResourceId());
    EXPECT_EQ(GameResourceId().Hash(), 0u);
    EXPECT_NE(BankCategory(), BankCategory::Pack);
    EXPECT_LT(GameResourceId("Hard").CompareTo(GameResourceId("Soft")), 0);
    EXPECT_EQ(GameResourceId::Lives.ToDbEntity(), app::DbEntityId("Lives"));
    EXPECT_THROW(GameResourceId().ToDbEntity(), runtime::ArgumentNullException);
}

TEST_F(EconomyTest, ResourceTableOperations) {
    auto& game = Game();
    int updates = 0;
    auto connection = game.AllOf<CGameResources>().OnEntityUpdated.Subscribe(
        [&](ecs::Group&, ecs::Entity&, int, const ecs::ComponentPtr&, const ecs::ComponentPtr&) {
            ++updates;
        });
    const GameResourceId booster("MovementSpeedUp");
    // A missing resource reads as 0, and reading it does not add an entry, as the Has check right
    // after shows.
    EXPECT_EQ(CGameResourcesExtensions::Get(game, booster), 0);
    EXPECT_FALSE(CGameResourcesExtensions::Has(game, booster));

    // Storing 0 does add an entry, so only Has can tell a zero balance from a missing one.
    CGameResourcesExtensions::Set(game, booster, 0);
    EXPECT_TRUE(CGameResourcesExtensions::Has(game, booster));
    EXPECT_EQ(CGameResourcesExtensions::Get(game, booster), 0);

    // Change starts a missing resource from 0 and sets no lower limit: 0 + 10 - 25 gives -15.
    CGameResourcesExtensions::Change(game, GameResourceId("Soft"), 10);
    CGameResourcesExtensions::Change(game, GameResourceId("Soft"), -25);
    EXPECT_EQ(CGameResourcesExtensions::Get(game, GameResourceId("Soft")), -15);
    EXPECT_FALSE(CGameResourcesExtensions::Has(game, GameResourceId("soft")));
    // The three are the Set to 0, the +10 and the -25; Get and Has raise none.
    EXPECT_EQ(updates, 3); // one update per committed operation, the one that adds the table included
}

TEST_F(EconomyTest, PriceAndRewardValues) {
    auto soft = std::make_shared<SoftCurrencyPrice>(10);
    // Factors 1 and 0 both return the same object, so a factor of 0 does not make the price free.
    EXPECT_EQ(PriceExtensions::GetMultiplied(soft, 1), soft);
    EXPECT_EQ(PriceExtensions::GetMultiplied(soft, 0), soft);
    auto tripled = std::dynamic_pointer_cast<SoftCurrencyPrice>(PriceExtensions::GetMultiplied(soft, 3));
    ASSERT_TRUE(tripled);
    EXPECT_EQ(tripled->Amount(), 30);
    auto resource = std::make_shared<GameResourcePrice>("CloseAllOrders", 2);
    // This price type cannot be multiplied: the caller gets the original amount of 2, not 6, and
    // an error is logged.
    EXPECT_EQ(PriceExtensions::GetMultiplied(resource, 3), resource);
    EXPECT_TRUE(log.Contains(runtime::LogLevel::Error,
                             "Cannot multiply price of type Game.Finance.Price.GameResourcePrice"));

    HardCurrencyPrice hard(10);
    // Null sorts before every price, hence 1; 10 against 30 gives -1. CompareToAny throws for a
    // price of another type instead of ordering it.
    EXPECT_EQ(soft->CompareTo(soft.get()), 0);
    EXPECT_EQ(soft->CompareTo(nullptr), 1);
    EXPECT_EQ(soft->CompareToAny(nullptr), 1);
    EXPECT_EQ(soft->CompareTo(tripled.get()), -1);
    EXPECT_THROW(soft->CompareToAny(&hard), runtime::ArgumentException);

    EXPECT_EQ(SoftCurrencyReward(5).ViewId(), "Icon_Bank_Soft_1");
    EXPECT_EQ(SoftCurrencyReward().ViewId(), ""); // as read from JSON
    HardCurrencyReward fifty(50);
    EXPECT_EQ(fifty.AnalyticsId(), "hard_50");
    // Addition builds a new reward, 50 + 25 = 75, with an analytics id to match, and leaves the
    // original at 50.
    auto sum = std::dynamic_pointer_cast<HardCurrencyReward>(
        fifty.GetAddition(std::make_shared<HardCurrencyReward>(25).get()));
    ASSERT_TRUE(sum);
    EXPECT_EQ(sum->AnalyticsId(), "hard_75");
    EXPECT_EQ(fifty.Amount, 50);
    EXPECT_EQ(GameResourceReward("Soft", 250).AnalyticsId(), "Soft_250");
    // Only rewards of the same resource can be added; a null argument ends in the same exception
    // type.
    EXPECT_THROW(
        GameResourceReward("Soft", 1).GetAddition(std::make_shared<GameResourceReward>("Hard", 1).get()),
        runtime::InvalidOperationException);
    EXPECT_THROW(SoftCurrencyReward(1).GetAddition(nullptr), runtime::InvalidOperationException);
    EXPECT_EQ(SoftCurrencyReward(2.5).ToString(), "SoftCurrencyReward 2.50");
    EXPECT_EQ(PackReward({std::make_shared<EmptyReward>(), std::make_shared<GameResourceReward>("Lives", 3)})
                  .ToString(),
              "PackReward(EmptyReward,Lives 3)");
    // The product takes the view id made for its own amount, so the custom icon is not carried
    // over.
    EXPECT_EQ(SoftCurrencyReward(4, "Icon").GetMultiplied(2)->ViewId(), "Icon_Bank_Soft_1");

    GameResourceRewardNode node;
    node._amount = 2;
    // An amount alone is not enough: the node refuses to create a reward until its resource id is
    // set.
    EXPECT_THROW(node.CreateReward(), runtime::ArgumentNullException);
    node._resourceId = app::DbEntityId("AutoWatering");
    auto created = std::dynamic_pointer_cast<GameResourceReward>(node.CreateReward());
    ASSERT_TRUE(created);
    EXPECT_EQ(created->Id, GameResourceId("AutoWatering"));
    EXPECT_EQ(created->ViewId(), "");

    BankItemModel item;
    // Empty until the field is filled. 1.5 has an exact float form, so the equality check below is
    // reliable.
    EXPECT_FALSE(item.FakePriceMult());
    item._fakePriceMult = 1.5f;
    EXPECT_EQ(item.FakePriceMult(), 1.5f);
}

} // namespace
} // namespace economy_test
