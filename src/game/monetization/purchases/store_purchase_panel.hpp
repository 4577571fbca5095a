// The desktop store's question: the product, its price and a plain notice that no money is charged,
// with Cancel and Buy. It sits in the location's interface above every window; while it shows, its
// dimmed background takes every tap. One question at a time: a new one cancels the one shown. The store
// asks through `StorePurchaseScreen`, which puts the question on the screen stack.
#pragma once

#include "engine/scene/component.hpp"
#include "game/monetization/purchases/desktop_store_service.hpp"
#include "runtime/event.hpp"

namespace engine {
class Button;
class Label;
class LocalizedLabel;
class SceneObject;
} // namespace engine

namespace game {

class StorePurchasePanel final : public engine::Behaviour, public IStorePurchaseDialog {
public:
    static constexpr const char* ProductTermPrefix = "Store/Desktop/Product/";

    engine::Ref<engine::SceneObject> _panel;
    /// Shows the term "Store/Desktop/Product/<product id>".
    engine::Ref<engine::LocalizedLabel> _product;
    engine::Ref<engine::Label> _price;
    engine::Ref<engine::Button> _buyButton;
    engine::Ref<engine::Button> _cancelButton;

    void Ask(const app::StoreProduct& product, std::function<void(StoreAnswer)> answered) override;
    /// Answers the question shown, if any, with Cancel.
    void Cancel() { Answer(StoreAnswer::Cancel); }
    bool IsShown() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Answer(StoreAnswer answer);

    std::function<void(StoreAnswer)> _answered;
    runtime::ConnectionSet _clicks;
};

} // namespace game
