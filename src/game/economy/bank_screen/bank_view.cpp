/*
 * Finds the bank's sections below the content root and serves them by category, for filling with
 * items and for scrolling. Lookups go through BuildCategories, so they work before the view has
 * woken. The map keeps handles, and a section destroyed later reads as null.
 */
#include "game/economy/bank_screen/bank_view.hpp"

#include "engine/scene/rect_transform.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/widgets/scroll_rect.hpp"
#include "game/location/api/currency_panel_widget.hpp"
#include "runtime/errors.hpp"
#include "ui/extensions/ui_extensions.hpp"

namespace game {

engine::RectTransform& BankCategoryWidget::Root() const {
    // Without a root of its own, the section's own rectangle receives the items.
    if (auto* root = _pRoot.Get())
        return *root;
    return ui::UIExtensions::GetUIRect(*this);
}

std::vector<BankCategoryWidget*> BankView::Categories() const {
    BuildCategories();
    std::vector<BankCategoryWidget*> all;
    for (const auto& [id, widget] : _categories)
        if (auto* w = widget.Get())
            all.push_back(w);
    return all;
}

BankCategoryWidget* BankView::GetCategory(const BankCategory& category) const {
    BuildCategories();
    const auto* found = _categories.Find(category.ToString());
    return found ? found->Get() : nullptr;
}

void BankView::ScrollToView(const BankCategory& category) {
    auto* scroll = _scrollView.Get();
    if (!scroll)
        return;
    scroll->SetVerticalNormalizedPosition(0);
    scroll->SetHorizontalNormalizedPosition(0);
    if (auto* section = GetCategory(category))
        ui::UIExtensions::ScrollToView(scroll, &ui::UIExtensions::GetUIRect(*section), true);
}

void BankView::RebuildLayout() {
    if (auto* root = _pContentRoot.Get())
        ui::UIExtensions::RecursiveUpdateLayout(*root);
}

void BankView::Awake() {
    ui::UIPopupView::Awake();
    BuildCategories();
}

void BankView::OnEnable() {
    RebuildLayout();
}

void BankView::BuildCategories() const {
    if (_built)
        return;
    // Set before the search, so the search runs once at most; a view without a content root simply
    // has no sections.
    _built = true;
    auto* root = _pContentRoot.Get();
    if (!root)
        return;
    // Keys are the category's text, the same form GetCategory looks up.
    for (auto* section : root->Owner().GetComponentsInChildren<BankCategoryWidget>(true))
        if (!_categories.TryAdd(section->Category().ToString(), engine::Ref<BankCategoryWidget>(section)))
            throw runtime::ArgumentException("Two bank sections of the category '" +
                                             section->Category().ToString() + "'");
}

} // namespace game
