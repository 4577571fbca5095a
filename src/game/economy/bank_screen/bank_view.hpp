// The bank popup's scene side: the sections of the scroll view, keyed by category, and the
// hard-currency amount. The section map is built when the view wakes or is first asked, whichever
// comes first (inactive sections too); two sections of one category make that fail.
#pragma once

#include "engine/scene/component.hpp"
#include "game/economy/api/game_resource_ids.hpp"
#include "runtime/ordered_map.hpp"
#include "ui/views/ui_popup_view.hpp"

#include <vector>

namespace engine {
class RectTransform;
class ScrollRect;
} // namespace engine

namespace game {

class CurrencyPanelWidget;

/// One section of the bank: the rectangle that receives the item widgets of its category.
class BankCategoryWidget final : public engine::Behaviour {
public:
    BankCategory _category;
    engine::Ref<engine::RectTransform> _pRoot;

    const BankCategory& Category() const { return _category; }
    engine::RectTransform& Root() const;
};

class BankView final : public ui::UIPopupView {
public:
    engine::Ref<engine::RectTransform> _pContentRoot;
    engine::Ref<engine::ScrollRect> _scrollView;
    engine::Ref<CurrencyPanelWidget> _currencyHard;

    /// The sections, in the order they were found.
    std::vector<BankCategoryWidget*> Categories() const;
    CurrencyPanelWidget* CurrencyHard() const { return _currencyHard.Get(); }
    /// Null when the view has no section of that category.
    BankCategoryWidget* GetCategory(const BankCategory& category) const;
    /// Both scroll positions to 0, then the section (when there is one) to the top of the view.
    void ScrollToView(const BankCategory& category);
    /// Lays out the content now.
    void RebuildLayout();

protected:
    void Awake() override;
    void OnEnable() override;

private:
    /// Once, at wake-up or at the first lookup (the mediator fills the sections before the first show
    /// wakes the view).
    void BuildCategories() const;

    mutable runtime::OrderedMap<std::string, engine::Ref<BankCategoryWidget>> _categories;
    mutable bool _built = false;
};

} // namespace game
