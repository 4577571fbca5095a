/*
 * Runs a popup that sells one booster during a mission, from filling its widgets to crediting the
 * bought amount. The screen hands its arguments to the mediator, which fills the view, sets the
 * time scale to 0 and installs the buy handler; hiding undoes the last two. A press on the buy
 * button either opens the bank, when the price can't be met, or pays, credits the boosters and
 * goes back. Icon, price label and purchase can finish after the popup has closed, so they carry a
 * request or showing number and compare it before touching the popup's state.
 */
#include "game/mission_view/booster_purchase/booster_purchase_window.hpp"

#include "app/assets/asset_provider.hpp"
#include "engine/render/sprite.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/scene/world.hpp"
#include "engine/text/localization.hpp"
#include "engine/widgets/label.hpp"
#include "engine/widgets/localized_label.hpp"
#include "engine/widgets/ui_image.hpp"
#include "game/economy/api/bank_screen.hpp"
#include "game/economy/api/finance_components.hpp"
#include "game/economy/api/finance_processor.hpp"
#include "game/economy/api/game_resources_extensions.hpp"
#include "game/economy/api/purchase_tracker.hpp"
#include "game/location/api/currency_panel_widget.hpp"
#include "game/mission_view/screens/mission_booster_widget.hpp"
#include "game/shell/api/booster_models.hpp"
#include "game/shell/api/ecs_contexts.hpp"
#include "game/shell/api/game_contexts.hpp"
#include "game/shell/api/price_placement.hpp"
#include "game/shell/api/scientific_notation.hpp"
#include "runtime/log.hpp"
#include "runtime/types/type_registry.hpp"
#include "ui/controls/ui_button.hpp"
#include "ui/screens/screen_manager_extensions.hpp"

#include <charconv>

namespace game {

namespace {

/// The shortest text that reads back as the same double ("3", "2.5").
std::string Shortest(double value) {
    // The shortest form of a double takes at most 24 characters, as in "-1.7976931348623157e+308",
    // so the buffer can't overflow and the error code needs no check. `to_chars` writes no
    // terminating zero, hence the string built from a range.
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

} // namespace

void BuyBoosterOnMissionView::Awake() {
    UIPopupView::Awake();
    if (auto* buy = _btBuy.Get())
        _buy = buy->Click.Subscribe([this] {
            // Runs a copy, because the handler may lead to `HideAsync`, which clears `BuyClick`
            // and would destroy the function while it is still running.
            auto run = BuyClick;
            if (run)
                run();
        });
}

void BuyBoosterOnMissionView::SetIcon(std::shared_ptr<const engine::Sprite> sprite) {
    if (auto* image = _imgBooster.Get(); image && sprite)
        image->SetSprite(std::move(sprite)); // a failed load keeps the picture there was
}

BuyBoosterOnMissionMediator::BuyBoosterOnMissionMediator(Services services)
    : _s(services) {}

// Logs a failure instead of throwing, so showing and hiding go on with the rest of their steps.
// Without a world it does nothing.
void BuyBoosterOnMissionMediator::SetTimeScale(float scale) {
    try {
        if (_s.World)
            _s.World->GetTime().timeScale = scale;
    } catch (const std::exception& e) {
        runtime::Log::Error(std::string("[Boosters] The time scale could not be set: ") + e.what());
    }
}

void BuyBoosterOnMissionMediator::RefreshHard() {
    if (auto* hard = _s.View._currencyHard.Get())
        hard->SetMainValue(ScientificNotation::ToShortString(
            CGameResourcesExtensions::Get(_s.Contexts.Game(), GameResourceId::HardCurrency)));
}

runtime::Task<> BuyBoosterOnMissionMediator::ShowAsync(const BoosterModel* model,
                                                       engine::Ref<engine::Behaviour> widget,
                                                       std::function<void()> goBack) {
    // Numbers start at 1 here and `HideAsync` sets 0, so work left over from a showing finds no
    // match while the popup is closed.
    const std::uint64_t showing = ++_showing;
    _buying = false;
    // Copied here and moved on the next line; swapping the two would give the close button an
    // empty function.
    _s.View.SetCloseClick(goBack);
    _goBack = std::move(goBack);
    _widget = std::move(widget);
    _resources.Disconnect();
    // Any resource change refreshes the hard currency panel, so a balance topped up in the bank
    // shows without reopening the popup.
    _resources = _s.Contexts.Game().AllOf<CGameResources>().OnEntityUpdated.Subscribe(
        [this](ecs::Group&, ecs::Entity&, int, const ecs::ComponentPtr&, const ecs::ComponentPtr&) {
            RefreshHard();
        });
    if (auto* title = _s.View._txtTitle.Get())
        title->SetText(model ? (_s.Texts ? _s.Texts->Get(model->_nameTerm) : model->_nameTerm)
                             : std::string());
    SetTimeScale(0);
    std::weak_ptr<BuyBoosterOnMissionMediator> weak = weak_from_this();
    // The closure lives in the view, so it holds the mediator weakly and doesn't prolong its life.
    // `model` is a bare pointer that is read again after the payment, so it must outlive the
    // purchase.
    _s.View.BuyClick = [weak, model, showing] {
        if (auto self = weak.lock())
            (void)self->_tasks.Start(&BuyBoosterAsync, weak, model, showing);
    };
    RefreshHard();
    if (model) {
        if (auto* amount = _s.View._txtAmount.Get())
            amount->SetText("x" + Shortest(model->_purchaseAmount));
        // The coroutine lambda captures nothing and takes its data as parameters: those are copied
        // into the coroutine's frame, while captures would die with the lambda object at the first
        // suspension. A failed load leaves `sprite` null, which `SetIcon` ignores, and an outdated
        // request number drops the picture.
        const std::uint64_t request = _s.View.NextIconRequest();
        (void)_tasks.Start(
            [](app::IAssetProvider* assets, engine::Ref<BuyBoosterOnMissionView> view, std::string name,
               std::uint64_t request) -> runtime::Task<> {
                std::shared_ptr<engine::Sprite> sprite;
                try {
                    sprite = co_await assets->LoadAsync<engine::Sprite>(name, "Persistent");
                } catch (const std::exception&) {
                }
                if (auto* v = view.Get(); v && v->IsCurrentIconRequest(request))
                    v->SetIcon(std::move(sprite));
            },
            &_s.Assets, engine::Ref<BuyBoosterOnMissionView>(&_s.View), model->_iconBigName, request);
        if (auto* desc = _s.View._txtDescription.Get())
            desc->SetTerm(model->_descTerm);
        if (model->_price) {
            const std::string pay = _s.Texts ? _s.Texts->Get(GetPayTerm) : std::string(GetPayTerm);
            engine::Ref<BuyBoosterOnMissionView> view(&_s.View);
            // The label may arrive late, so the callback checks mediator, view and showing number
            // before it writes the two-line title.
            FinanceProcessorExtensions::SetLabelAsync(_s.Finance, model->_price, LabelOptions::Default,
                                                      [weak, view, showing, pay](const std::string& label) {
                                                          auto self = weak.lock();
                                                          auto* v = view.Get();
                                                          if (!self || !v || self->_showing != showing)
                                                              return;
                                                          if (auto* buy = v->_btBuy.Get())
                                                              buy->SetTitleText(" " + pay + "\n" + label);
                                                      });
        }
    }
    return _s.View.ShowAsync(ui::UIShowFlags::BringToFront);
}

std::string BuyBoosterOnMissionMediator::BuyTitle() const {
    auto* buy = _s.View._btBuy.Get();
    auto* label = buy ? buy->_lbTitle.Get() : nullptr;
    return label ? label->Text() : std::string();
}

// Holds the mediator strongly only between awaits: what is needed later is copied out first, then
// `self` is released, so a long wait in the bank or payment doesn't keep it alive. `_buying` turns
// away further presses meanwhile.
runtime::Task<> BuyBoosterOnMissionMediator::BuyBoosterAsync(std::weak_ptr<BuyBoosterOnMissionMediator> weak,
                                                             const BoosterModel* model,
                                                             std::uint64_t showing) {
    auto self = weak.lock();
    if (!model || !self || self->_showing != showing || self->_buying)
        co_return;
    ui::IScreenManager* screens = &self->_s.Screens;
    // The null test must come first, since `IsEnough` takes the price by reference.
    if (!model->_price || !self->_s.Finance.IsEnough(*model->_price)) {
        self->_buying = true;
        self.reset();
        try {
            co_await ui::ScreenManagerExtensions::ShowAndWaitAsync<BankScreen, BankScreen::Args>(
                *screens, std::make_shared<BankScreen::Args>(BankCategory::Hard));
        } catch (const std::exception&) {
            runtime::Log::Failure("[Boosters] The bank failed: ");
        }
        // The flag is released only while the number still matches, as another showing manages its
        // own. Coming back from the bank buys nothing; the player has to press again.
        if ((self = weak.lock()) && self->_showing == showing)
            self->_buying = false;
        co_return;
    }
    self->_buying = true;
    IPurchaseTracker* tracker = &self->_s.Tracker;
    GameContext* game = &self->_s.Contexts.Game();
    self.reset();
    try {
        co_await tracker->ProcessAsync(model->_price, PricePlacementIds::MissionBoostersPurchase);
    } catch (...) {
        // A failed payment credits nothing and frees the button for another try before the error
        // goes on to the caller. After a successful one `_buying` stays set until the next
        // `ShowAsync`, so a press while the popup closes can't pay twice.
        if ((self = weak.lock()) && self->_showing == showing)
            self->_buying = false;
        throw;
    }
    self = weak.lock();
    if (!self)
        co_return;
    // Paid: the boosters are the player's even when the popup was closed meanwhile.
    CGameResourcesExtensions::Change(*game, GameResourceId(model->_id.ToString()), model->_purchaseAmount);
    // Closed during the payment: the boosters are credited, but going back now would act on
    // whatever screen came after.
    if (self->_showing != showing)
        co_return;
    // Copied for the same reason as the buy handler: going back may reach `HideAsync`, which
    // empties `_goBack`.
    auto goBack = self->_goBack;
    if (goBack)
        goBack();
}

// Invalidates the showing and drops the callbacks before the view starts to hide, so presses
// during the hiding do nothing. Time runs again from that moment, at scale 1 whatever it was
// before the popup.
runtime::Task<> BuyBoosterOnMissionMediator::HideAsync() {
    _showing = 0;
    _s.View.SetCloseClick({});
    _s.View.BuyClick = {};
    _goBack = {};
    _resources.Disconnect();
    SetTimeScale(1);
    return _s.View.HideAsync(ui::UIHideFlags::None);
}

runtime::Task<> BuyBoosterOnMissionScreen::ShowAsync(std::shared_ptr<Args> args) {
    // Null arguments are replaced by default ones, so the reads below always have an object.
    auto on = args ? args : std::make_shared<Args>();
    return Mediator().ShowAsync(on->Model, engine::Ref<engine::Behaviour>(on->Widget), GoBackAction());
}

// The field names are plain strings, independent of the C++ members: renaming a member leaves the
// registered name as it was, and data that uses the name still matches.
void RegisterBoosterPurchaseTypes(runtime::ModuleBuilder& m) {
    m.Class<BuyBoosterOnMissionView>("Game.Mission.BuyBoosterOnMissionView")
        .Base<ui::UIPopupView>()
        .Field("_imgBooster", &BuyBoosterOnMissionView::_imgBooster)
        .Field("_txtAmount", &BuyBoosterOnMissionView::_txtAmount)
        .Field("_btBuy", &BuyBoosterOnMissionView::_btBuy)
        .Field("_txtDescription", &BuyBoosterOnMissionView::_txtDescription)
        .Field("_txtTitle", &BuyBoosterOnMissionView::_txtTitle)
        .Field("_currencyHard", &BuyBoosterOnMissionView::_currencyHard);
    m.Class<BuyBoosterOnMissionArgs>("Game.Mission.BuyBoosterOnMissionScreen.Args");
    m.Class<BuyBoosterOnMissionScreen>("Game.Mission.BuyBoosterOnMissionScreen");
}

} // namespace game
