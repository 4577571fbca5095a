// The development store: it sells every product for nothing, a second after it is asked, with no store
// and no dialog, so that the purchase flow can be tried at a desk (chosen by --dev-store). With
// `AlwaysFailPurchase` set every purchase (and restore) fails as declined; `PurchaseToRestore` names a
// product that a restore (and the start) delivers as bought elsewhere; while Shift is held, product
// labels show their ids instead of "FREE".
#pragma once

#include "game/monetization/purchases/base_inapp_controller.hpp"
#include "runtime/tasks/task_scope.hpp"

#include <string>

namespace engine {
class IInputSource;
}
namespace runtime {
class FrameScheduler;
}

namespace game {

class EditorInappController final : public BaseInappController {
public:
    static constexpr double PurchaseDelaySec = 1.0;
    static constexpr double StartDelaySec = 1.0;
    static constexpr const char* FreePrice = "FREE";

    /// Every reference must outlive the controller; `input` may be null (Shift never held).
    EditorInappController(engine::IPreferences& preferences, runtime::FrameScheduler& frames,
                          const engine::IInputSource* input);
    ~EditorInappController() override;

    void Buy(const std::string& id) override;
    void RestorePurchases() override;

    bool AlwaysFailPurchase() const { return _alwaysFailPurchase; }
    void SetAlwaysFailPurchase(bool fail) { _alwaysFailPurchase = fail; }
    const std::string& PurchaseToRestore() const { return _purchaseToRestore; }
    void SetPurchaseToRestore(std::string id) { _purchaseToRestore = std::move(id); }

    /// The product as this store makes it on the spot: its id everywhere, non-consumable, "FREE".
    static app::StoreProduct MakeProduct(const std::string& id);

protected:
    InappProductDesc GetProduct(const std::string& id) override;
    runtime::Task<> DoInitializeAsync() override;

private:
    runtime::Task<> DeliverLaterAsync(std::string id);
    void Deliver(const std::string& id);

    runtime::FrameScheduler& _frames;
    const engine::IInputSource* _input;
    bool _alwaysFailPurchase = false;
    std::string _purchaseToRestore;
    runtime::TaskScope _tasks;
};

} // namespace game
