// The bank's mediator over a view built in code: which widgets it spawns where and in what order, a
// rebuild asked for while one runs, a failed show that gives back all it took, the scroll to a
// section, and buying, where a refused payment takes and grants nothing.
#include "../../no_assets.hpp"
#include "../bank/bank_fixture.hpp"
#include "app/assets/asset_label.hpp"
#include "app/assets/asset_provider.hpp"
#include "engine/input/input.hpp"
#include "engine/register_types.hpp"
#include "engine/scene/rect_transform.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/scene/world.hpp"
#include "engine/widgets/animated_view.hpp"
#include "engine/widgets/scroll_rect.hpp"
#include "game/economy/api/prices.hpp"
#include "game/economy/api/rewards.hpp"
#include "game/economy/bank/purchase_tracker.hpp"
#include "game/economy/bank_screen/bank_item_templates.hpp"
#include "game/economy/bank_screen/bank_item_widgets.hpp"
#include "game/economy/bank_screen/bank_mediator.hpp"
#include "game/economy/bank_screen/bank_view.hpp"
#include "game/economy/bank_screen/register_bank_screen_types.hpp"
#include "game/location/screens/register_location_screen_types.hpp"
#include "runtime/tasks/frame_scheduler.hpp"
#include "runtime/tasks/task_completion_source.hpp"
#include "ui/register_types.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widgets/close_title_widgets.hpp"

#include <optional>

namespace bank_test {
namespace {

using game::BankCategory;
using game::GameResourceId;
namespace Res = game::CGameResourcesExtensions;

/// The real processor, counting the enough listeners still subscribed.
class CountingFinance final : public game::IFinanceProcessor {
public:
    // Holds a plain reference, so the wrapped processor must live longer. The fixture's `finance`
    // belongs to the base class, which is built before this wrapper and destroyed after it.
    explicit CountingFinance(game::IFinanceProcessor& real)
        : _real(real) {}
    // Rises by one with a subscription and falls by one with its return, whatever the price. Back
    // at 0 after a hide or a failed show means that as many listeners were returned as were taken.
    int live = 0;

    void Resolve(runtime::di::Container& c) override { _real.Resolve(c); }
    void Unregister(const game::IPriceProcessor& p) override { _real.Unregister(p); }
    void Unregister(const game::IRewardProcessor& p) override { _real.Unregister(p); }
    bool IsPurchaseProcessing() const override { return _real.IsPurchaseProcessing(); }
    bool IsEnough(const game::IPrice& price) override { return _real.IsEnough(price); }
    // The handle passed back is the real processor's own, so a caller can give it to
    // UnsubscribeEnoughChanged unchanged and the wrapper needs no table of its own.
    game::EnoughSubscription SubscribeEnoughChanged(std::shared_ptr<game::IPrice> price,
                                                    game::EnoughChanged action) override {
        ++live;
        return _real.SubscribeEnoughChanged(std::move(price), std::move(action));
    }
    void UnsubscribeEnoughChanged(const game::IPrice* price, game::EnoughSubscription s) override {
        --live;
        _real.UnsubscribeEnoughChanged(price, s);
    }
    runtime::Task<> ProcessAsync(std::shared_ptr<game::IPrice> price) override {
        return _real.ProcessAsync(std::move(price));
    }
    runtime::Task<> ProcessAsync(std::shared_ptr<game::IReward> reward, game::RewardViewData data) override {
        return _real.ProcessAsync(std::move(reward), std::move(data));
    }
    runtime::Task<std::string> GetLabelAsync(std::shared_ptr<game::IPrice> p, game::LabelOptions o) override {
        return _real.GetLabelAsync(std::move(p), o);
    }
    runtime::Task<std::string> GetLabelAsync(std::shared_ptr<game::IReward> r,
                                             game::LabelOptions o) override {
        return _real.GetLabelAsync(std::move(r), o);
    }

private:
    game::IFinanceProcessor& _real;
};

/// Item templates made in code ("cat", a banner; "pack", a pack widget without children); a load can
/// be held until the test lets it go, and an unknown id fails as the content's would.
class CodeTemplates final : public game::IBankItemTemplates {
public:
    // View id to model, searched from the front, so the first entry with an id wins. The pointers
    // don't own the widgets; the test's world does.
    std::vector<std::pair<std::string, game::IBankItemWidget*>> models;
    // Empty lets loads run straight through. Once emplaced, a load waits on its task until
    // SetResult, which leaves a show or a rebuild halfway for as long as a test needs.
    std::optional<runtime::TaskCompletionSource<void>> gate;

    // The id is taken by value because the coroutine may suspend at the gate and compare it only
    // later, when a caller's string could be gone.
    runtime::Task<game::IBankItemWidget*> LoadAsync(std::string viewId) override {
        // Looked at once, at the start of a load: a gate emplaced afterwards doesn't hold a load
        // that has already passed this point.
        if (gate)
            co_await gate->GetTask();
        for (const auto& [id, model] : models)
            if (id == viewId)
                co_return model;
        // Thrown inside the coroutine, so the failure travels through the awaited load into the
        // show's own task, where the failed-show test looks for it.
        throw runtime::NullReferenceException(viewId + ": required component not found: IBankItemWidget");
    }
};

/// No pictures: every load fails (the widgets here show none).
using game_test::NoAssets;

class BankMediatorTest : public BankTest {
protected:
    BankMediatorTest() {
        engine::RegisterTypes(*registry);
        ui::RegisterTypes(*registry);
        {
            auto m = registry->Module("Game.BankScreen");
            game::RegisterLocationScreenTypes(m);
            game::RegisterBankScreenTypes(m);
        }
        // Five gems are fewer than the 10 that Coins() asks, so an item can't be paid for until a
        // test raises the balance.
        Res::Set(Game(), GameResourceId::HardCurrency, 5);
        Res::Set(Game(), GameResourceId::SoftCurrency, 100);
        // Two sections of 400 in a content of 1000 that moves in a viewport of 300.
        auto& bank = Ui("Bank");
        // The screen starts hidden, as does its animation below, so a test sees the whole way from
        // hidden to shown.
        bank.SetActive(false);
        auto& animation = bank.AddComponent<engine::AnimatedView>();
        animation.startVisible = false;
        // With no animation time, a show or a hide can end within the two or three frames the
        // tests run for it.
        animation.showDuration = animation.hideDuration = 0;
        auto& closeable = bank.AddComponent<ui::CloseableWidget>();
        auto& title = bank.AddComponent<ui::TitleWidget>();
        auto& scrollObject = Ui("Scroll", &bank, {0, 0}, {600, 300});
        auto& content = Ui("Content", &scrollObject, {0, 0}, {600, 1000});
        // Anchor and pivot at the top left make y = 0 the top edge and let the sections below be
        // placed with negative offsets.
        content.GetRectTransform()->SetAnchors({0, 1}, {0, 1});
        content.GetRectTransform()->SetPivot({0, 1});
        auto& scroll = scrollObject.AddComponent<engine::ScrollRect>();
        scroll.horizontal = false;
        scroll.content = content.GetRectTransform();
        // "Hard" covers 0 to 400 and "Pack" 600 to 1000, measured down from the top. The scroll
        // range is 1000 - 300 = 700, so even the Pack section at 600 can reach the top of the
        // viewport. "Boosters" has no section on purpose: two tests depend on its absence.
        for (const auto& [name, top] : {std::pair{"Hard", 0.0f}, std::pair{"Pack", -600.0f}}) {
            auto& sectionObject = Ui(std::string("Section") + name, &content, {0, top}, {600, 400});
            sectionObject.GetRectTransform()->SetAnchors({0, 1}, {0, 1});
            sectionObject.GetRectTransform()->SetPivot({0, 1});
            auto& section = sectionObject.AddComponent<game::BankCategoryWidget>();
            section._category = BankCategory(name);
            // Item widgets are parented here, apart from the section's own object, so In() can
            // list the children of this root and find nothing but items.
            section._pRoot = Ui("Items", &sectionObject).GetRectTransform();
        }
        view = &bank.AddComponent<game::BankView>();
        view->_closeableView = &closeable;
        view->_titleView = &title;
        view->_pContentRoot = content.GetRectTransform();
        view->_scrollView = &scroll;

        auto& models = Ui("Templates");
        // An inactive parent keeps the models themselves inactive in the hierarchy, whatever their
        // own flags say.
        models.SetActive(false);
        templates.models = {
            {"cat", &Ui("Cat", &models).AddComponent<game::CatBonusBankWidget>()},
            {"pack", &Ui("Pack", &models).AddComponent<game::BankPackItemWidget>()},
        };
    }
    // Disposed by hand while the view, the scheduler and the counter it was built from still
    // exist.
    ~BankMediatorTest() override {
        if (mediator)
            mediator->Dispose();
        mediator.reset();
    }

    // Without a parent the object becomes a root of the world. The returned reference is owned by
    // the world and is valid while that object exists.
    engine::SceneObject& Ui(const std::string& name, engine::SceneObject* parent = nullptr,
                            engine::Vector2 at = {}, engine::Vector2 size = {100, 100}) {
        auto& o = world.CreateUIObject(name, parent ? &parent->GetTransform() : nullptr);
        o.GetRectTransform()->SetSizeDelta(size);
        o.GetRectTransform()->SetAnchoredPosition(at);
        return o;
    }

    /// A hard-priced coin pack shown by `viewId` in `category`.
    std::shared_ptr<game::BankItemModel> Coins(const std::string& id, const std::string& category = "Pack",
                                               const std::string& viewId = "cat") {
        auto item = Item(id);
        item->_categoryId = BankCategory(category);
        item->_viewId = viewId;
        // Ten hard currency for 500 soft: buying with 50 and 100 in hand leaves 40 and 600.
        item->_price = std::make_shared<game::HardCurrencyPrice>(10);
        // The coins are wrapped in a pack because the "pack" widget accepts no other kind of
        // reward; the failed-show test replaces this with bare coins to make it fail.
        item->_reward = std::make_shared<game::PackReward>(
            std::vector<std::shared_ptr<game::IReward>>{std::make_shared<game::SoftCurrencyReward>(500)});
        return item;
    }
    // Built on first use, so a test can first set up its items, the controller and the active
    // list. After `mediator.reset()` the next call builds a new one over the same view, which is
    // how a test runs several shows from a fresh state.
    game::BankMediator& Mediator() {
        if (!mediator)
            mediator = std::make_shared<game::BankMediator>(game::BankMediator::Services{
                *view, templates, assets, counting, &tracker, Game(), &Controller(), screens, data, frames});
        return *mediator;
    }
    /// Commits a new active list as the bank's systems do.
    void Commit(std::vector<std::string> ids) {
        // A test commits several times on the same context, so the list is emptied before it is
        // filled again. The order of `ids` is kept, which lets a test commit them unsorted.
        auto& list = Game().Add<game::CActiveBankItems>(true).Value;
        list.clear();
        for (const auto& id : ids)
            list.push_back(&data.Get<game::BankItemModel>(DbEntityId(id)));
        Game().CommitChanges<game::CActiveBankItems>();
    }
    // Starts the show and hands its task back after three frames without waiting for it. The
    // caller has to check the state: the task may have completed, faulted, or still be held at the
    // templates' gate.
    runtime::Task<> Show(BankCategory category = BankCategory::Pack) {
        auto shown = Mediator().ShowAsync(category, [] {});
        Frames(3);
        return shown;
    }
    void Frames(int count) {
        // Waiting tasks are resumed before the mediator ticks, and the world updates last, so work
        // finished by a resumed task is visible to the mediator and to the layout in the same
        // frame. Calling this with no mediator creates one.
        for (int i = 0; i < count; ++i) {
            world.BeginFrame(1.0f / 60);
            frames.Tick(1.0 / 60, 1.0 / 60);
            Mediator().Tick();
            world.Update();
            world.LateUpdate();
            world.EndFrame();
        }
    }
    /// The item ids under a section's root, in sibling order.
    std::vector<std::string> In(const std::string& category) {
        std::vector<std::string> ids;
        auto* section = view->GetCategory(BankCategory(category));
        // A marker entry, so that a missing section can't pass for one that is merely empty.
        if (!section)
            return {"no section"};
        // Reads the scene itself through the object names, which the mediator sets to the item
        // ids. Leftover widgets would show up here even if the mediator had already forgotten
        // them.
        for (auto* child : section->Root().Children())
            ids.push_back(child->Owner().Name());
        return ids;
    }
    // What the mediator believes it has spawned, as opposed to In(), which reads the scene.
    // Sorted, because the order on screen is checked through In() and this one is about
    // membership.
    std::vector<std::string> Spawned() {
        std::vector<std::string> ids;
        for (const auto& info : Mediator().SpawnedItems())
            ids.push_back(info.Model->_id.ToString());
        std::sort(ids.begin(), ids.end());
        return ids;
    }

    // Declaration order matters below: `screens` is built from `frames` and `input`, and `tracker`
    // from `counting`. The mediator comes last and is therefore the first to be destroyed.
    engine::World world;
    engine::Input input;
    runtime::FrameScheduler frames;
    ui::ScreenManager screens{frames, input};
    game::BankView* view = nullptr;
    CodeTemplates templates;
    CountingFinance counting{*finance};
    game::PurchaseTracker tracker{counting, Game(), clock};
    NoAssets assets;
    std::shared_ptr<game::BankMediator> mediator;
};

TEST_F(BankMediatorTest, ListsTheActiveItemsBySectionInIdOrderFollowsTheListAndGivesAllBackOnHide) {
    Coins("Bank03");
    Coins("Bank01", "Hard");
    Coins("Bank02", "Boosters"); // no such section: goes with the packs
    Controller();
    // Committed out of order on purpose: Pack must still list Bank02 before Bank03, which shows
    // that the ids and not the list decide the order.
    Commit({"Bank03", "Bank01", "Bank02"});
    auto shown = Show();
    ASSERT_TRUE(shown.IsCompletedSuccessfully());
    EXPECT_EQ(In("Hard"), std::vector<std::string>{"Bank01"});
    EXPECT_EQ(In("Pack"), (std::vector<std::string>{"Bank02", "Bank03"}));
    // One listener for each of the three priced items.
    EXPECT_EQ(counting.live, 3);

    // Two of three items leave the list while the screen is open, and the following frames must
    // bring down widgets and listeners alike, from three to one.
    Commit({"Bank01"});
    Frames(3);
    EXPECT_EQ(Spawned(), std::vector<std::string>{"Bank01"});
    EXPECT_TRUE(In("Pack").empty()) << "the old widgets are gone";
    EXPECT_EQ(counting.live, 1);

    // Hiding has to clear three things: the mediator's own list, the children in the scene and the
    // price listeners. Each is checked separately below.
    auto hidden = Mediator().HideAsync();
    Frames(3);
    ASSERT_TRUE(hidden.IsCompletedSuccessfully());
    EXPECT_TRUE(Spawned().empty());
    EXPECT_TRUE(In("Hard").empty());
    EXPECT_EQ(counting.live, 0);
    Commit({"Bank01", "Bank02"}); // no longer listened to
    Frames(2);
    EXPECT_TRUE(Spawned().empty());
}

TEST_F(BankMediatorTest, AChangeWhileARebuildRunsIsCheckedAgainWhenItEnds) {
    for (const char* id : {"Bank01", "Bank02", "Bank03"})
        Coins(id);
    Controller();
    Commit({"Bank01", "Bank02", "Bank03"});
    // While opening: the list shrinks before the first widgets arrive.
    templates.gate.emplace();
    auto shown = Show();
    Commit({"Bank01", "Bank02"});
    // The result releases the loads that wait; the reset then lets later loads, such as those of
    // the follow-up rebuild, run without a stop.
    templates.gate->SetResult();
    templates.gate.reset();
    Frames(4);
    ASSERT_TRUE(shown.IsCompletedSuccessfully());
    // The show began with three items but must end with the two of the newer list.
    EXPECT_EQ(Spawned(), (std::vector<std::string>{"Bank01", "Bank02"}));

    // While shown: a rebuild runs, and the list changes again before it ends.
    templates.gate.emplace();
    Commit({"Bank01", "Bank03"});
    // One frame is enough to start the rebuild for Bank01 and Bank03, which then hangs at the
    // gate. The check that follows proves that the next commit really lands in the middle of it.
    Frames(1);
    EXPECT_TRUE(Mediator().IsRebuilding());
    Commit({"Bank03"});
    templates.gate->SetResult();
    templates.gate.reset();
    // Leaves time for two passes: the held rebuild has to end, and the newer list has to be
    // applied after it. Bank01, wanted by the first pass alone, must be gone.
    Frames(6);
    EXPECT_FALSE(Mediator().IsRebuilding());
    EXPECT_EQ(Spawned(), std::vector<std::string>{"Bank03"});
    EXPECT_EQ(In("Pack"), std::vector<std::string>{"Bank03"});
    EXPECT_EQ(counting.live, 1);
}

TEST_F(BankMediatorTest, AFailedShowGivesBackEveryWidgetAndListenerItTook) {
    struct Case {
        const char* viewId;
        const char* why;
    };
    // The two cases fail at different points. "missing" fails while the template is loaded; "pack"
    // loads, and fails because the widget gets bare coins. Bank01 is valid in both, so the show
    // can already hold a widget and a listener when Bank02 fails.
    for (const Case& c :
         {Case{"missing", "no such template"}, Case{"pack", "a pack widget for a reward that is no pack"}}) {
        SCOPED_TRACE(c.why);
        // Both passes use the same ids, so the items of the previous one have to go first.
        items.clear();
        Coins("Bank01");
        auto bad = Coins("Bank02", "Pack", c.viewId);
        bad->_reward = std::make_shared<game::SoftCurrencyReward>(500);
        Controller();
        Commit({"Bank01", "Bank02"});
        // Makes Show() build a new mediator, so the second case carries over no state from the
        // first.
        mediator.reset();
        auto shown = Show();
        EXPECT_TRUE(shown.IsFaulted());
        EXPECT_TRUE(Spawned().empty());
        EXPECT_TRUE(In("Pack").empty());
        EXPECT_EQ(counting.live, 0);
        EXPECT_FALSE(view->CloseClick());
        Commit({"Bank01"}); // the listeners went with the show
        Frames(2);
        EXPECT_TRUE(Spawned().empty());
        EXPECT_FALSE(Mediator().IsRebuilding());
    }
}

TEST_F(BankMediatorTest, OpensScrolledToTheSectionOrAtZeroWithoutOne) {
    Controller();
    Commit({});
    auto& scroll = *view->_scrollView;
    // Corner 1 is used as the top left one; comparing world positions makes the check independent
    // of how the scroll position is expressed.
    const auto top = [](const engine::RectTransform& r) { return r.GetWorldCorners()[1].y; };
    // Pack comes first and needs a scroll of 600 out of 700. Hard then has to end at 0 in the same
    // view, so a position left over from Pack would be noticed.
    for (const char* category : {"Pack", "Hard"}) {
        SCOPED_TRACE(category);
        mediator.reset();
        ASSERT_TRUE(Show(BankCategory(category)).IsCompletedSuccessfully());
        EXPECT_NEAR(top(*view->GetCategory(BankCategory(category))->Owner().GetRectTransform()),
                    top(*scroll.Owner().GetRectTransform()), 0.5f);
        (void)Mediator().HideAsync();
        // Lets the hide run before the next mediator takes over the same view.
        Frames(2);
    }
    mediator.reset();
    // An item of an unknown category goes to the packs, but opening on one doesn't: a scroll to
    // Pack would stand at 600 of 700 and not at zero. The show still succeeds.
    ASSERT_TRUE(Show(BankCategory("Boosters")).IsCompletedSuccessfully());
    EXPECT_EQ(scroll.VerticalNormalizedPosition(), 0);
    EXPECT_EQ(scroll.HorizontalNormalizedPosition(), 0);
}

TEST_F(BankMediatorTest, BuyingTakesAndGrantsOnlyWhatCanBePaidAndMayBeBoughtNow) {
    auto coins = Coins("Bank01");
    auto once = Coins("Bank02");
    // The filter together with the purchase time recorded below is what blocks this item; its
    // price is covered, with 50 gems against 10.
    once->_viewFilters = {Make<game::OneTimePurchaseViewFilter>()};
    Controller();
    Game().Add<game::CLastPurchaseTime>(true).Set(DbEntityId("Bank02"), Ago(60));
    // `hard` is the balance before the purchase, while `soft` and `hardAfter` are those expected
    // after it. Soft currency starts at 100 in each case.
    struct Case {
        const char* why;
        const game::BankItemModel* item;
        double hard;
        double soft, hardAfter;
    };
    for (const Case& c : {Case{"too few gems", coins.get(), 5, 100, 5},
                          Case{"a one-time item bought before", once.get(), 50, 100, 50},
                          Case{"paid and granted", coins.get(), 50, 600, 40}}) {
        SCOPED_TRACE(c.why);
        Res::Set(Game(), GameResourceId::HardCurrency, c.hard);
        Res::Set(Game(), GameResourceId::SoftCurrency, 100);
        // Read before buying, since Bank02 already has a time on record; the test can therefore
        // compare for change and not just for presence.
        const auto bought = Game().Get<game::CLastPurchaseTime>()->Get(c.item->_id);
        // Buying works on a mediator that has never been shown, so no widget is needed for it.
        auto buying = Mediator().BuyItemAsync(c.item);
        Frames(2);
        // A refusal is a normal outcome: the task completes without a fault in all three cases,
        // and the balances tell them apart.
        EXPECT_TRUE(buying.IsCompletedSuccessfully());
        EXPECT_EQ(Res::Get(Game(), GameResourceId::SoftCurrency), c.soft);
        EXPECT_EQ(Res::Get(Game(), GameResourceId::HardCurrency), c.hardAfter);
        // Ties the record to the grant. Soft at 600 means bought, so the time must have changed;
        // soft still at 100 means refused, so it must be the same as before.
        EXPECT_EQ(Game().Get<game::CLastPurchaseTime>()->Get(c.item->_id) != bought, c.soft != 100)
            << "recorded only when bought";
    }
}

} // namespace
} // namespace bank_test
