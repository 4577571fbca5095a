// The badges at the side of the location screen: one visual entity per advertised bank item, its badge
// object under the side strip, and the two systems that keep them in step with the active bank items
// and refresh their timers and purchasability every frame.
#pragma once

#include "ecs/component.hpp"
#include "ecs/systems.hpp"
#include "ecs/value_component.hpp"
#include "engine/scene/component.hpp"
#include "engine/widgets/pointer_events.hpp"
#include "runtime/di/inject.hpp"
#include "runtime/event.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Label;
class Localization;
class SceneObject;
struct Sprite;
class UiImage;
} // namespace engine
namespace ui {
class UIButton;
}

namespace game {

class GameContext;
class IBankItemsController;
class IOfferModel;
class OffersController;
class VisualContext;
struct BankItemModel;

/// The badge object of an offer entity: a title, an optional timer, an icon and a button.
class SideOfferWidget final : public engine::Behaviour, public engine::IPointerDownHandler {
public:
    engine::Ref<ui::UIButton> _button;
    engine::Ref<engine::UiImage> _imgIcon;
    engine::Ref<engine::Label> _txtTitle; ///< with a localized label beside it
    engine::Ref<engine::Label> _txtTimer; ///< optional
    engine::Ref<engine::Label>
        _txtHint; ///< optional; its panel (the parent) shows on a touch while the item cannot be bought

    /// Run by the button (copied before it runs, so it may replace itself).
    std::function<void()> Click;

    void SetCanPurchase(bool canPurchase);
    void SetIcon(std::shared_ptr<const engine::Sprite> sprite);
    void SetActiveIcon(std::shared_ptr<const engine::Sprite> sprite);
    void SetTextTerm(std::string term);
    void SetHintTerm(std::string term) { _hintTerm = std::move(term); }
    /// Null or empty: no timer; a one-text badge then shows its title there.
    void SetTimerText(std::string text);

    bool CanPurchase() const { return _canPurchase; }
    const std::string& TimerText() const { return _timer; }
    const std::string& TitleTerm() const { return _titleTerm; }
    const std::string& HintTerm() const { return _hintTerm; }

    void OnPointerDown(engine::PointerEventData& e) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void RefreshText();
    void RefreshIcon();
    void HideHint();

    std::string _titleTerm;
    std::string _timer;
    std::string _hintTerm;
    std::shared_ptr<const engine::Sprite> _icon;
    std::shared_ptr<const engine::Sprite> _activeIcon;
    bool _canPurchase = false;
    runtime::Connection _click;
};

// Components of a badge entity (visual context).
struct VOffer final : ecs::ValueComponent<std::shared_ptr<IOfferModel>> {};
struct VBankItemOffer final : ecs::ValueComponent<const BankItemModel*> {};
/// Tells the badges apart across entity reuse.
struct VOfferId final : ecs::ValueComponent<std::uint64_t> {};
/// The badge's scene object and its widget; set once the object exists.
struct VOfferObject final : ecs::IComponent {
    engine::Ref<engine::SceneObject> Object;
};
struct VOfferView final : ecs::IComponent {
    engine::Ref<SideOfferWidget> View;
};

/// Keeps a badge for each of the first two active items with an offer, and drops the badge of an item
/// that no longer is active with an offer. A badge stays while its item does, so three may show for a
/// while when two offered items move ahead of one that has a badge.
class BankItemOffersSystem final : public ecs::ReactiveSystem,
                                   public ecs::IInitializeSystem,
                                   public ecs::ITearDownSystem {
public:
    static constexpr std::size_t MaxBadgeCount = 2;

    using Inject = runtime::di::Inject<GameContext&, VisualContext&, std::shared_ptr<OffersController>>;
    BankItemOffersSystem(GameContext& game, VisualContext& visual, std::shared_ptr<OffersController> offers);

    void Initialize() override;
    std::vector<ecs::MonitorPtr> Subscribe() override;
    void TearDown() override;

private:
    void Update();

    GameContext& _gameContext;
    VisualContext& _visual;
    std::shared_ptr<OffersController> _offersController;
    std::vector<ecs::Entity*> _cache;
};

/// Every frame: each badge's purchasability and remaining time.
class OffersWithTimerSystem final : public ecs::IExecuteSystem {
public:
    OffersWithTimerSystem(VisualContext& visual, IBankItemsController& bank,
                          const engine::Localization* texts);
    void Execute() override;

private:
    VisualContext& _visual;
    IBankItemsController& _bankItemsController;
    const engine::Localization* _texts;
};

} // namespace game
