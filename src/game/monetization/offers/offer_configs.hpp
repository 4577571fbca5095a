// The offer classes a bank row can carry: the side badge ("Offers.SideOfferModel") and the offer
// window ("Offers.WindowOfferModel"). Rows are immutable once loaded.
#pragma once

#include "app/tableimport/import_class_fwd.hpp"
#include "engine/math/color.hpp"
#include "game/monetization/api/offer_models.hpp"

#include <string>

namespace game {

/// A badge at the side of the location screen.
class SideOfferModel final : public IOfferModel {
public:
    static app::ImportClass<SideOfferModel> DescribeImport();
    SideOfferModel() = default;
    /// An empty `inactiveIcon` takes `icon`.
    SideOfferModel(std::string viewId, std::string icon, OfferActionType action, std::string term,
                   std::string inactiveIcon, std::string hintTerm);

    std::string ViewId() const override { return _viewId; }
    OfferActionType Action() const override { return _action; }
    /// Shown while the item can be bought.
    const std::string& ActiveIcon() const { return _activeIcon; }
    /// Shown otherwise; the active icon when none is configured.
    const std::string& InactiveIcon() const { return _inactiveIcon.empty() ? _activeIcon : _inactiveIcon; }
    const std::string& Term() const { return _term; }
    const std::string& HintTerm() const { return _hintTerm; }

    std::string _viewId;
    std::string _activeIcon;
    std::string _inactiveIcon;
    std::string _term;
    std::string _hintTerm;
    OfferActionType _action = OfferActionType::None;
};

/// The popup that sells one bank item: the panel template and the two colours of its background.
class WindowOfferModel final : public IOfferWindowModel {
public:
    static app::ImportClass<WindowOfferModel> DescribeImport();
    WindowOfferModel() = default;
    WindowOfferModel(std::string viewId, std::string bgColorTop, std::string bgColorBottom)
        : _viewId(std::move(viewId))
        , _bgColorTop(std::move(bgColorTop))
        , _bgColorBottom(std::move(bgColorBottom)) {}

    const std::string& ViewId() const { return _viewId; }
    /// An invalid text is an `ArgumentException` "'<text>' is not a color!".
    engine::Color BgColorTop() const { return GetColor(_bgColorTop); }
    engine::Color BgColorBottom() const { return GetColor(_bgColorBottom); }
    static engine::Color GetColor(const std::string& text);

    std::string _viewId;
    std::string _bgColorTop;
    std::string _bgColorBottom;
};

} // namespace game
