// The polymorphic bases of the economy that configuration rows hold: prices, rewards and view filters.
// The rows keep them as shared objects read from the {"t", "v"} envelope; the economy defines the
// concrete classes and what they do.
#pragma once

#include <string>

namespace runtime {
class ModuleBuilder;
}

namespace game {

class IPrice {
public:
    virtual ~IPrice() = default;
    /// The text form in configuration texts (upgrade levels); a class without one writes "".
    virtual std::string ToString() const { return {}; }
};

class IReward {
public:
    virtual ~IReward() = default;
};

class IViewFilter {
public:
    virtual ~IViewFilter() = default;
};

/// Registers the three bases with the envelope converter ("Finance.Models.IPrice",
/// "Finance.Models.IReward", "Finance.Bank.IViewFilter").
void RegisterFinanceContracts(runtime::ModuleBuilder& module);

} // namespace game
