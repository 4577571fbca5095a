// The economy's single entry for prices and rewards, as far as start-up needs it: collecting the typed
// processors bound in a container. The economy adds the payment and grant operations.
#pragma once

namespace runtime::di {
class Container;
}

namespace game {

class IFinanceProcessor {
public:
    virtual ~IFinanceProcessor() = default;
    /// Lists the price and reward processors that `container` (and its parents) bind.
    virtual void Resolve(runtime::di::Container& container) = 0;
};

/// Stand-in until the economy lands: collects nothing.
class StandInFinanceProcessor final : public IFinanceProcessor {
public:
    void Resolve(runtime::di::Container&) override {}
};

} // namespace game
