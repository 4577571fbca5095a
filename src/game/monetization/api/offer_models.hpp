// The offers a bank item can carry: a badge-like offer shown with the item, and the window that opens
// for it. Configuration rows hold them in the {"t", "v"} envelope; the store features define the
// concrete classes.
#pragma once

#include <cstdint>
#include <string>

namespace runtime {
class ModuleBuilder;
}

namespace game {

/// What touching an item's offer does; `Popup` offers open their window by themselves.
enum class OfferActionType : std::int32_t { None = 0, OpenWindow = 1, OpenShop = 2, Popup = 3 };

class IOfferModel {
public:
    virtual ~IOfferModel() = default;
    /// The view template of the offer's badge.
    virtual std::string ViewId() const = 0;
    virtual OfferActionType Action() const = 0;
};

class IOfferWindowModel {
public:
    virtual ~IOfferWindowModel() = default;
};

/// Registers both bases with the envelope converter ("Game.Monetization.IOfferModel",
/// "Game.Monetization.IOfferWindowModel"). The
/// economy's registration calls it, since bank rows hold both; register the concrete classes only.
void RegisterOfferContracts(runtime::ModuleBuilder& module);

} // namespace game
