// The shipped bank table against the rules the bank relies on.
#include "app/assets/asset_provider.hpp"
#include "bank_fixture.hpp"
#include "engine/assets/asset_manifest.hpp"
#include "engine/assets/file_access.hpp"
#include "game/economy/api/prices.hpp"
#include "game/economy/api/rewards.hpp"
#include "game/monetization/api/monetization_prices.hpp"
#include "game/shell/lives/lives_module.hpp"
#include "test_paths.hpp"

#include <fstream>
#include <sstream>

namespace bank_test {
namespace {

// Nothing checks that the file opened: a missing file gives an empty string, which then shows up
// as a failed row count or an unfound term in the test below.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A text search, not a JSON parse: each part of the term must occur in quotes at or after the
// place where the part before it was found. For "Bank/Item" the first pass cuts "Bank" and moves
// start to 5, and the second finds no slash, takes "Item" as the last part and leaves the loop.
bool HasTerm(const std::string& texts, const std::string& term) {
    // Terms are nested objects: "Bank/Item/Bank01/Title" is {"Bank": {"Item": {"Bank01": {"Title"...
    std::size_t at = 0;
    std::size_t start = 0;
    while (start <= term.size()) {
        const std::size_t slash = term.find('/', start);
        const std::string part =
            term.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        // Searching from the previous match rather than from 0 is what keeps the parts in order,
        // so a key that stands only earlier in the file does not count.
        at = texts.find("\"" + part + "\"", at);
        if (at == std::string::npos)
            return false;
        if (slash == std::string::npos)
            break;
        start = slash + 1;
    }
    return true;
}

/// Bank rows grant lives, so the table reads with the lives rewards known.
class BankContentTest : public economy_test::EconomyTest {
protected:
    BankContentTest()
        : EconomyTest(
              [](runtime::TypeRegistry&, runtime::ModuleBuilder& game) { game::RegisterLivesTypes(game); }) {}
};

TEST_F(BankContentTest, TheShippedBankItemsObeyTheRules) {
    const std::string root = PETAL_SOURCE_DIR;
    engine::MemoryFileAccess files;
    // The shipped table is served from memory under the name "bank.json", which has to match the
    // "file" entry of the manifest below.
    files.Add("bank.json", ReadFile(root + "/content/tables/db/bank_items.json"));
    engine::AssetSystem system(files,
                               engine::AssetManifest::Parse(
                                   R"({"labels": ["DbConfigs"], "assets": [{"address": "bank", "type": "text",
            "file": "bank.json", "labels": ["DbConfigs"]}]})",
                                   "test"));
    app::LabeledAssetProvider provider(system);
    app::JsonCtxBuilder builder(provider);
    auto db = builder.BuildAsync(nullptr).Result();
    const auto rows = db->All<game::BankItemModel>().Items();
    // Stops here on a short or unread table, since the per-row checks would pass without ever
    // running on an empty one.
    ASSERT_GE(rows.size(), 6u);
    const std::string en = ReadFile(root + "/content/texts/en.json");
    const std::string ru = ReadFile(root + "/content/texts/ru.json");

    // Starts empty so that the first id compares as greater. The strict comparison below also
    // rejects duplicates, and as it compares text, numbers need leading zeros: "Bank02" sorts
    // before "Bank10", but "Bank2" would not.
    std::string previous;
    bool hard = false, pack = false, cat = false, starter = false;
    for (const auto* row : rows) {
        const std::string id = row->_id.ToString();
        SCOPED_TRACE(id);
        EXPECT_LT(previous, id) << "ids in table order";
        previous = id;
        EXPECT_TRUE(row->_price);
        // The cast gives null for any other kind of reward, and also for a row with none, so the
        // assertion after it must stop the test before the pointer is used.
        const auto* reward = dynamic_cast<const game::PackReward*>(row->_reward.get());
        ASSERT_NE(reward, nullptr) << "every item grants a pack";
        EXPECT_FALSE(reward->ViewId().empty());
        ASSERT_FALSE(reward->Rewards.empty());
        for (const auto& part : reward->Rewards) {
            ASSERT_TRUE(part) << "a reward of a known kind";
            EXPECT_EQ(dynamic_cast<const game::ChestReward*>(part.get()), nullptr);
            EXPECT_FALSE(part->ViewId().empty());
        }
        const bool storePrice = dynamic_cast<const game::InappPrice*>(row->_price.get()) != nullptr;
        if (row->_fakePriceMult != 0)
            EXPECT_TRUE(storePrice) << "a crossed-out price only beside a store price";
        if (row->_offer && row->_offer->Action() == game::OfferActionType::Popup)
            EXPECT_TRUE(row->_offerWindow) << "a popup offer needs its window";
        EXPECT_TRUE(row->_categoryId == game::BankCategory::Hard ||
                    row->_categoryId == game::BankCategory::Pack);
        if (row->_categoryId == game::BankCategory::Hard) {
            hard = true;
            EXPECT_TRUE(storePrice) << "gems are bought in the store";
        }
        // The pack flag is set by a row priced in hard currency, not by the Pack category alone,
        // so the final check needs at least one pack that is sold for gems.
        if (dynamic_cast<const game::HardCurrencyPrice*>(row->_price.get())) {
            pack = true;
            EXPECT_EQ(row->_categoryId, game::BankCategory::Pack);
        }
        // Both flags build up over the whole table: a single row with each filter is enough, and
        // rows without filters are fine.
        for (const auto& filter : row->_viewFilters) {
            cat = cat || dynamic_cast<const game::CatViewFilter*>(filter.get());
            starter = starter || dynamic_cast<const game::OneTimePurchaseViewFilter*>(filter.get());
        }
        EXPECT_TRUE(HasTerm(en, row->_titleTerm)) << row->_titleTerm;
        EXPECT_TRUE(HasTerm(ru, row->_titleTerm)) << row->_titleTerm;
    }
    // The loop checks each row by itself; this makes sure the table as a whole still has every
    // kind of row that the flags stand for.
    EXPECT_TRUE(hard && pack && cat && starter);
}

} // namespace
} // namespace bank_test
