/*
 * Runs the delivered-order popup from show to hide. A show resets the view, starts loading the
 * icon, awaits the view's own show and only then starts the timed reveal as a separate task. Two
 * guards keep late work off the popup: the counter `_show`, which each show and hide raises, and
 * the reveal's cancellation token. Close stays disabled until a reveal has run to its end.
 */
#include "game/location/screens/delivered_order_mediator.hpp"

#include "app/assets/asset_provider.hpp"
#include "engine/render/sprite.hpp"
#include "engine/scene/rect_transform.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/text/localization.hpp"
#include "engine/tween/tween_manager.hpp"
#include "game/location/screens/upgrade_shop_views.hpp"
#include "game/shell/api/station_models.hpp"
#include "game/tutorial/api/lock_screen_view.hpp"
#include "runtime/log.hpp"
#include "runtime/tasks/frame_scheduler.hpp"
#include "ui/controls/ui_tweens.hpp"

namespace game {

namespace {
constexpr float BounceSeconds = 0.5f;
}

DeliveredOrderMediator::DeliveredOrderMediator(DeliveredOrderView& view, app::IAssetProvider* assets,
                                               LockScreenView* lock, runtime::FrameScheduler& frames,
                                               const engine::Localization* texts)
    : _view(view)
    , _assets(assets)
    , _lock(lock)
    , _frames(frames)
    , _texts(texts)
    , _life(std::in_place) {}

DeliveredOrderMediator::~DeliveredOrderMediator() {
    Dispose();
}

// Can run more than once: the destructor calls it again, and by then both token sources are empty.
void DeliveredOrderMediator::Dispose() {
    CancelReveal();
    if (_life) {
        _life->Cancel();
        _life.reset();
    }
    _tasks.Cancel();
}

void DeliveredOrderMediator::CancelReveal() {
    if (_reveal) {
        _reveal->Cancel();
        _reveal.reset();
    }
}

runtime::Task<> DeliveredOrderMediator::ShowAsync(const UpgradeModel* model, int levelNumber,
                                                  std::function<void()> goBack) {
    if (!model)
        throw runtime::ArgumentNullException("model");
    // The reveal of an earlier show must end first, or it could enable the close button during
    // this one.
    CancelReveal();
    // Identifies this show to the work it starts. If the first show takes 1 and a hide raises the
    // counter to 2, the icon load of show 1 finds 1 against 2 and drops its sprite.
    const std::uint64_t show = ++_show;
    _view.SetCloseClick(std::move(goBack));
    _view.SetCloseEnabled(false);
    if (_assets)
        (void)_tasks.Start([](DeliveredOrderMediator* m, std::string key,
                              std::uint64_t s) { return m->LoadIconAsync(std::move(key), s); },
                           this, model->GetLevel(levelNumber)._icon, show);
    if (model->_nameTerm.empty())
        _view.SetDescription(PlainTerm, {});
    else
        _view.SetDescription(NamedTerm, {_texts ? _texts->Get(model->_nameTerm) : model->_nameTerm,
                                         std::to_string(levelNumber)});
    _view.SetOpenVfx(false);
    _view.SetBlurredBox(false);
    if (auto* item = _view.Item())
        item->SetActive(false);
    // Set before the popup appears, as the bounce grows the item from this scale to `FinalScale`.
    if (auto* rect = _view.ItemTransform())
        rect->SetLocalScale(engine::Vector3(_view.StartScale(), _view.StartScale(), _view.StartScale()));
    co_await _view.ShowAsync(ui::UIShowFlags::BringToFront);
    if (!_life || show != _show)
        co_return; // disposed, or hidden and shown again meanwhile
    // Linked to `_life`, so that either `CancelReveal` or the disposal ends the reveal.
    _reveal.emplace(runtime::CancellationTokenSource::CreateLinkedTokenSource({_life->Token()}));
    (void)_tasks.Start(
        [](DeliveredOrderMediator* m, runtime::CancellationToken token) { return m->AnimateAsync(token); },
        this, _reveal->Token());
}

runtime::Task<> DeliveredOrderMediator::LoadIconAsync(std::string key, std::uint64_t show) {
    std::shared_ptr<const engine::Sprite> sprite;
    // A failed load is only logged: the sprite stays null, the view keeps the icon it had and the
    // reveal goes on. A cancellation is passed on instead of being logged as a failure.
    try {
        sprite = co_await _assets->LoadAsync<engine::Sprite>(key, "Persistent");
    } catch (const runtime::OperationCanceledException&) {
        throw;
    } catch (const std::exception& e) {
        runtime::Log::Warning(std::string("Could not load: ") + key + " sprite! " + e.what());
    }
    if (show == _show && sprite)
        _view.SetIcon(std::move(sprite));
}

runtime::Task<> DeliveredOrderMediator::AnimateAsync(runtime::CancellationToken token) {
    try {
        co_await _frames.DelayRealtime(0.7, token);
        _view.SetBlurredBox(true);
        co_await _frames.DelayRealtime(0.1, token);
        _view.SetBlurredBox(false);
        _view.SetOpenVfx(true);
        co_await _frames.DelayRealtime(0.5, token);
        if (auto* item = _view.Item())
            item->SetActive(true);
        if (auto* rect = _view.ItemTransform()) {
            auto tween = ui::UiTweens::Of(_view.GetWorld()).Scale(*rect, _view.FinalScale(), BounceSeconds);
            // Unscaled like the delays around it, so that a changed game time scale does not pull
            // the steps apart.
            tween.SetEase(engine::Ease::OutBounce).SetUnscaledTime();
            co_await tween.AwaitCompletion(token);
        }
        co_await _frames.DelayRealtime(0.75, token);
    } catch (const runtime::OperationCanceledException&) {
        co_return; // hidden or disposed: the popup stays as it was, and nothing is unlocked
    }
    // Catches a cancellation that arrived without an exception from the last await.
    if (token.IsCancellationRequested())
        co_return;
    if (_lock)
        _lock->AddUnlocker(ScreenLockerId(UnlockerId));
    _view.SetCloseEnabled(true);
}

runtime::Task<> DeliveredOrderMediator::HideAsync() {
    // Cancelled before the unlocker is removed, so that the reveal cannot add it again afterwards.
    // Raising the counter also stops a show that is still awaiting its view.
    CancelReveal();
    ++_show;
    _view.SetCloseClick({});
    if (_lock)
        _lock->RemoveUnlocker(ScreenLockerId(UnlockerId));
    co_await _view.HideAsync(ui::UIHideFlags::None);
}

} // namespace game
