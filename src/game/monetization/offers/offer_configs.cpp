/*
 * Builds the side offer's model with its icon fallback, and turns the window offer's colour texts
 * into colours.
 */
#include "game/monetization/offers/offer_configs.hpp"

#include "runtime/errors.hpp"

namespace game {

SideOfferModel::SideOfferModel(std::string viewId, std::string icon, OfferActionType action, std::string term,
                               std::string inactiveIcon, std::string hintTerm)
    : _viewId(std::move(viewId))
    , _activeIcon(std::move(icon))
    , _inactiveIcon(std::move(inactiveIcon))
    , _term(std::move(term))
    , _hintTerm(std::move(hintTerm))
    , _action(action) {
    // Stores the fallback in the field itself: icon "a" without an inactive one leaves "a" in
    // both.
    if (_inactiveIcon.empty())
        _inactiveIcon = _activeIcon;
}

engine::Color WindowOfferModel::GetColor(const std::string& text) {
    if (auto color = engine::ParseHtmlColor(text))
        return *color;
    throw runtime::ArgumentException("'" + text + "' is not a color!");
}

} // namespace game
