/*
 * Imitates a store with timed tasks: a purchase is put on the base class's pending list, waits out
 * its delay, and is then reported through `OnPurchaseCompleted`. Restores skip the wait but share
 * `Deliver`, so both obey the fail switch as it stands at delivery, not as it stood when the
 * player asked.
 */
#include "game/monetization/purchases/editor_inapp_controller.hpp"

#include "engine/input/input_source.hpp"
#include "runtime/log.hpp"
#include "runtime/tasks/frame_scheduler.hpp"

namespace game {

EditorInappController::EditorInappController(engine::IPreferences& preferences,
                                             runtime::FrameScheduler& frames,
                                             const engine::IInputSource* input)
    : BaseInappController(preferences)
    , _frames(frames)
    , _input(input) {}

EditorInappController::~EditorInappController() {
    // A purchase still waiting out its delay is dropped here, because its coroutine uses `this`
    // and must not resume on a destroyed controller.
    _tasks.Cancel();
}

app::StoreProduct EditorInappController::MakeProduct(const std::string& id) {
    app::StoreProduct product;
    product.definitionId = id;
    product.storeSpecificId = id;
    product.type = app::StoreProductType::NonConsumable;
    product.metadata.localizedPriceString = FreePrice;
    product.metadata.localizedTitle = id;
    product.metadata.localizedDescription = id;
    product.metadata.isoCurrencyCode = FreePrice;
    return product;
}

runtime::Task<> EditorInappController::DoInitializeAsync() {
    // `_purchaseToRestore` is read after this wait, so a name set during the first second is still
    // delivered at the start.
    co_await _frames.DelayRealtime(StartDelaySec);
    RestorePurchases();
}

void EditorInappController::Buy(const std::string& id) {
    AddPending(id);
    (void)_tasks.Start(&EditorInappController::DeliverLaterAsync, this, id);
}

// `id` is taken by value, since the caller's string may be gone when the wait ends.
runtime::Task<> EditorInappController::DeliverLaterAsync(std::string id) {
    co_await _frames.DelayRealtime(PurchaseDelaySec);
    runtime::Log::Info("Product purchased: " + id);
    Deliver(id);
}

void EditorInappController::RestorePurchases() {
    if (!_purchaseToRestore.empty())
        Deliver(_purchaseToRestore);
}

void EditorInappController::Deliver(const std::string& id) {
    if (_alwaysFailPurchase)
        OnPurchaseCompleted(
            ResultPurchase(MakeProduct(id), app::StorePurchaseFailureReason::PaymentDeclined));
    else
        OnPurchaseCompleted(ResultPurchase(MakeProduct(id)));
}

InappProductDesc EditorInappController::GetProduct(const std::string& id) {
    const bool shift = _input && _input->GetKey(engine::Key::Shift);
    return InappProductDesc{shift ? id : std::string(FreePrice)};
}

} // namespace game
