// The daily bonus, the progress gifts and the bank's offers as they ship: day ids in cycle order, gifts
// ascending within missions their location has, offers that can be built (their templates, colours and
// terms exist) and popup offers that open as limited-time ones, every reward icon a sprite the build
// packed.
#include "app/assets/asset_provider.hpp"
#include "app/configdb/context_builder.hpp"
#include "app/configdb/db_context.hpp"
#include "ecs/contexts.hpp"
#include "engine/assets/asset_system.hpp"
#include "engine/assets/file_access.hpp"
#include "engine/text/localization.hpp"
#include "game/economy/api/bank_item_model.hpp"
#include "game/economy/api/rewards.hpp"
#include "game/economy/api/view_filter_ctx.hpp"
#include "game/economy/bank/view_filters.hpp"
#include "game/monetization/daily_bonus/daily_bonus_data.hpp"
#include "game/monetization/offers/offer_configs.hpp"
#include "game/monetization/progress_rewards/progress_reward_model.hpp"
#include "game/shell/api/location_models.hpp"
#include "game/shell/api/logic_config.hpp"
#include "game/shell/game_data.hpp"
#include "main/catalogue.hpp"
#include "runtime/types/type_registry.hpp"
#include "test_paths.hpp"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace game {
namespace {

using app::DbEntityId;

// A file that can't be opened reads as an empty string, so it shows up later as missing terms or
// sprites.
std::string Read(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class ShippedGiftsTest : public ::testing::Test {
protected:
    // The members are built in the order they are declared, each from the one before: file access,
    // asset system, provider. The types are registered before the builder runs, because the tables
    // hold rewards, offers and filters of many derived types. Tables come from the built content,
    // texts from the source tree.
    ShippedGiftsTest()
        : files(std::filesystem::path(PETAL_GAME_CONTENT).string())
        , assets(files, "manifest.json")
        , provider(assets) {
        petal::RegisterAllTypes(*registry);
        app::JsonCtxBuilder builder(provider);
        data.Context = builder.BuildAsync(nullptr).Result();
        const std::filesystem::path texts = std::filesystem::path(PETAL_SOURCE_DIR) / "content" / "texts";
        localization.AddLanguage("English", Read(texts / "en.json"));
        localization.AddLanguage("Russian", Read(texts / "ru.json"));
        atlasInfo = Read(std::filesystem::path(PETAL_GAME_CONTENT) / "atlas_info.json");
    }
    // The contexts are one shared instance, removed after each test so that the next does not
    // inherit it. This body runs before the members are destroyed, so the game data is still
    // there.
    ~ShippedGiftsTest() override { ecs::Contexts::DestroyInstance(); }

    void ExpectTerm(const std::string& term) {
        for (const char* language : {"English", "Russian"}) {
            // The term is looked up in the language that is current, so each is selected in turn.
            // Russian stays selected afterwards.
            localization.SetCurrentLanguage(language);
            EXPECT_TRUE(localization.HasTerm(term)) << language << ": " << term;
        }
    }
    void ExpectSprite(const std::string& name) {
        EXPECT_FALSE(name.empty());
        // Searches the raw text of the atlas info with the quotes around the name, so "coin" is
        // not found inside "coin_big".
        EXPECT_NE(atlasInfo.find("\"" + name + "\""), std::string::npos) << "no sprite " << name;
    }
    void ExpectTemplate(const std::string& address) {
        // Looks for the template's source file: the address "ui/x" has to exist as
        // content/ui/x.json.
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(PETAL_SOURCE_DIR) / "content" /
                                            (address + ".json")))
            << address;
    }

    runtime::ScopedTypeRegistry registry;
    engine::FolderFileAccess files;
    engine::AssetSystem assets;
    app::LabeledAssetProvider provider;
    GameData data;
    engine::Localization localization;
    std::string atlasInfo;
};

TEST_F(ShippedGiftsTest, TheDailyCycleIsAWeekOfNumberedDaysFromAMissionThatExists) {
    const auto days = data.All<DailyBonusModel>().Items();
    ASSERT_GE(days.size(), 7u);
    for (std::size_t i = 0; i < days.size(); ++i) {
        SCOPED_TRACE(days[i]->_id.ToString());
        // Positions count from 0 and day numbers from 1, so the first item must have the id of day
        // 1. A gap or a swapped pair fails from that day on.
        EXPECT_EQ(days[i]->_id, DailyBonusModel::FromNumber(static_cast<int>(i + 1))) << "ids in cycle order";
        ASSERT_TRUE(days[i]->Reward);
        // The cast gives null when the reward is not a pack, and that is the wanted result here.
        EXPECT_EQ(dynamic_cast<const PackReward*>(days[i]->Reward.get()), nullptr) << "one reward a day";
        ExpectSprite(days[i]->Reward->ViewId());
    }
    const int from = data.Unique<LogicConfig>().DailyBonusMissionNumber;
    // The mission number counts from 1, so the number of missions in the location is itself still
    // allowed.
    EXPECT_GE(from, 1);
    EXPECT_LE(from, static_cast<int>(data.Get<LocationModel>(DbEntityId("Location01")).Missions.size()));
}

TEST_F(ShippedGiftsTest, GiftsAscendWithinTheirLocationsMissions) {
    std::map<std::string, int> last;
    int firstShop = 0;
    for (const ProgressRewardModel* gift : data.All<ProgressRewardModel>().Items()) {
        SCOPED_TRACE(gift->_id.ToString());
        const LocationModel* location = data.TryGet<LocationModel>(gift->LocationId);
        ASSERT_NE(location, nullptr) << gift->LocationId.ToString();
        // A location seen for the first time starts at 0, so its first gift must stand at mission
        // 1 or later. Equal numbers fail as well: with 3, 6, 6 the third gift is reported. Each
        // location has its own entry, so gifts of different locations may be mixed.
        EXPECT_GT(gift->RewardBeforeMission, last[gift->LocationId.ToString()]) << "ascending per location";
        last[gift->LocationId.ToString()] = gift->RewardBeforeMission;
        EXPECT_LE(gift->RewardBeforeMission, static_cast<int>(location->Missions.size()));
        ASSERT_TRUE(gift->Reward);
        ExpectSprite(gift->Reward->ViewId());
        firstShop += gift->LocationId.Equals("Location01") ? 1 : 0;
    }
    EXPECT_GE(firstShop, 3) << "the first shop's missions hold at least one bar of gifts";
}

TEST_F(ShippedGiftsTest, OffersCanBeBuiltAndPopupOffersOpenAsLimitedTimeOnes) {
    int offers = 0;
    for (const BankItemModel* item : data.All<BankItemModel>().Items()) {
        // Bank items without an offer are ordinary goods and are left out of the count.
        if (!item->_offer)
            continue;
        ++offers;
        SCOPED_TRACE(item->_id.ToString());
        const auto* side = dynamic_cast<const SideOfferModel*>(item->_offer.get());
        // An assertion, as the lines below read through this pointer; the first offer of another
        // type ends the test.
        ASSERT_NE(side, nullptr);
        ExpectTemplate(side->ViewId());
        ExpectSprite(side->ActiveIcon());
        ExpectSprite(side->InactiveIcon());
        ExpectTerm(side->Term());
        // The hint is optional, but one that is named must exist in both languages.
        if (!side->HintTerm().empty())
            ExpectTerm(side->HintTerm());
        const auto* pack = dynamic_cast<const PackReward*>(item->_reward.get());
        ASSERT_NE(pack, nullptr) << "offer rewards are packs";
        EXPECT_LE(pack->Rewards.size(), 4u) << "the offer panel holds four rewards";
        // Offers with another action open no window and need no window model.
        if (side->Action() == OfferActionType::OpenWindow || side->Action() == OfferActionType::Popup) {
            const auto* window = dynamic_cast<const WindowOfferModel*>(item->_offerWindow.get());
            ASSERT_NE(window, nullptr);
            ExpectTemplate(window->ViewId());
            // The colours are read just to see that they can be; their values are not compared.
            EXPECT_NO_THROW(window->BgColorTop());
            EXPECT_NO_THROW(window->BgColorBottom());
        }
        if (side->Action() == OfferActionType::Popup) {
            // Finds the first filter in the list that has a duration; filters without one may come
            // before it. A limited-time filter that follows another timed one is not enough. With
            // no timed filter at all the pointer stays null, the cast gives null and the check
            // fails too.
            const IViewFilter* firstDuration = nullptr;
            for (const auto& filter : item->_viewFilters)
                if (!firstDuration && dynamic_cast<const IViewFilterHasDuration*>(filter.get()))
                    firstDuration = filter.get();
            EXPECT_NE(dynamic_cast<const LimitedTimeOfferViewFilter*>(firstDuration), nullptr)
                << "else the window opens as expired";
        }
    }
    // Without this, a bank with no offers would pass, as the loop would have checked nothing.
    EXPECT_GE(offers, 1);
    // These terms are listed by hand because no field read in these tests leads to them.
    for (const char* term :
         {"Window/DailyBonus/Title", "Window/DailyBonus/DayNumber", "Window/DailyBonus/Collect",
          "Offers/LastChance/Title", "Offers/LastChance/Desc", "Offers/Window/TimesUp"})
        ExpectTerm(term);
}

} // namespace
} // namespace game
