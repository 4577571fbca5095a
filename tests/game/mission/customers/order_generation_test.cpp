// What customers order: scripted tutorial orders, hard orders and orders drawn from the randomness.
#include "customers_fixture.hpp"

#include <algorithm>

namespace mission_test {
namespace {

using namespace game;

// Checks which source an order comes from and how drawn orders are put together. The running order
// index in the mission moves on with each generated order and selects first a tutorial entry, then
// a hard order with that index, and otherwise a random draw. The constructor supplies three items
// in two categories with Halton sequences, which are deterministic, so the draws repeat from run
// to run. Tests change the random model before StartMission and inspect what is left of its fixed
// counts afterwards.
class OrderGenerationTest : public CustomersTest {
protected:
    OrderGenerationTest() {
        for (const char* id : {"a1", "b1", "b2"})
            items.push_back(PricedItem(id, 1.0, id[0] == 'a' ? "A" : "B"));
        random = std::make_shared<MissionItemsRandomModel>();
        random->ItemsByCategory.Set(DbEntityId("A"), {items[0].get()});
        random->ItemsByCategory.Set(DbEntityId("B"), {items[1].get(), items[2].get()});
        random->CategoriesList = {DbEntityId("A"), DbEntityId("B")};
        random->CategoryQuasiRandom = std::make_unique<QuasiRandomHalton>(2, 1, 0);
        random->InsideCategoryQuasiRandom = std::make_unique<QuasiRandomHalton>(3, 1, 0);
        random->OrderSizeQuasiRandom = std::make_unique<QuasiRandomHalton>(5, 1, 0);
        for (const char* category : {"A", "B"})
            random->ItemPerCategoryRandom.Set(DbEntityId(category),
                                              std::make_unique<QuasiRandomHalton>(7, 1, 0));
    }
    // Progress lives in the mission's order index, so repeated calls give consecutive orders.
    GeneratedOrder Next() { return c.Resolve<IOrderGenerationController>()->GenerateItems(); }
    static std::vector<std::string> Ids(const GeneratedOrder& order) {
        std::vector<std::string> ids;
        for (const ItemRuntimeModel* item : order.Items)
            ids.push_back(item->Id().ToString());
        // Sorting makes comparisons independent of the draw order and puts equal ids side by side,
        // which the search for repeats relies on.
        std::sort(ids.begin(), ids.end());
        return ids;
    }

    // Keeps the items alive; the random model and the orders point to them without owning them.
    std::vector<std::shared_ptr<ItemRuntimeModel>> items;
};

// Index 1 takes tutorial entry 1, a1, and index 2 takes entry 2, b1, although a hard order exists
// for 2. Index 3 is past the tutorial list and finds its hard order; index 4 has neither and is
// drawn.
TEST_F(OrderGenerationTest, TutorialOrdersComeFirstFromEntryOneThenHardOrdersThenRandomOnes) {
    tutorialOrders = std::make_shared<MissionTutorialOrdersModel>();
    tutorialOrders->Orders = {{items[2].get()}, {items[0].get()}, {items[1].get()}}; // entry 0 is never used
    hardOrders->Orders = {{2, 0.25f, {items[2].get()}}, {3, 0.5f, {items[2].get(), items[0].get()}}};
    StartMission();

    EXPECT_EQ(Ids(Next()), (std::vector<std::string>{"a1"}));
    EXPECT_EQ(Ids(Next()), (std::vector<std::string>{"b1"})); // the tutorial wins over a hard order
    const GeneratedOrder hard = Next();
    EXPECT_EQ(hard.Items, (ItemList{items[2].get(), items[0].get()})); // as configured
    EXPECT_EQ(hard.PercentPatience, 0.5f);
    const GeneratedOrder drawn = Next();
    EXPECT_EQ(drawn.PercentPatience, 1.f);
    EXPECT_GE(drawn.Items.size(), 1u);
    EXPECT_LE(drawn.Items.size(), 2u); // sizes 1 up to MaxOrderRandCustomer − 1
    EXPECT_EQ(Mission().GetInt<COrderIndex>(), 4);
}

TEST_F(OrderGenerationTest, FixedSizesAndCategoriesAreConsumedAndNoItemRepeats) {
    // One order of three items, more than a random size can reach. The fixed count puts a1 in it,
    // and the other two places can be filled by b1 and b2 alone, so the result is certain.
    random->CustomerOrderFixedSize = {{3, 1}};
    random->CategoryFixedCount.Set(DbEntityId("A"), 1.f);
    StartMission();

    EXPECT_EQ(Ids(Next()), (std::vector<std::string>{"a1", "b1", "b2"}));
    EXPECT_TRUE(random->CustomerOrderFixedSize.empty());
    EXPECT_TRUE(random->CategoryFixedCount.empty());
    for (int i = 0; i < 20; ++i) {
        const auto ids = Ids(Next());
        EXPECT_TRUE(std::adjacent_find(ids.begin(), ids.end()) == ids.end());
        EXPECT_LE(ids.size(), 2u);
    }
}

TEST_F(OrderGenerationTest, AnOrderEndsShortWhenItsCategoriesRunOutOfDistinctItems) {
    random->CategoriesList = {DbEntityId("A")};
    random->CustomerOrderFixedSize = {{3, 1}};
    random->CategoryFixedCount.Set(DbEntityId("A"), 2.f); // a1 only: the second draw never succeeds
    StartMission();
    EXPECT_EQ(Ids(Next()), (std::vector<std::string>{"a1"}));
    // Of the three places one is filled. Only the successful draw lowers the fixed count, from 2
    // to 1; the failed attempts leave it alone.
    EXPECT_EQ(*random->CategoryFixedCount.Find(DbEntityId("A")), 1.f);
}

TEST_F(OrderGenerationTest, AnEmptyCategoryListIsAnError) {
    random->CategoriesList.clear();
    // A fixed size makes the order ask for one item, so generation gets as far as choosing a
    // category.
    random->CustomerOrderFixedSize = {{1, 1}};
    StartMission();
    EXPECT_THROW(Next(), runtime::ArgumentOutOfRangeException);
}

} // namespace
} // namespace mission_test
