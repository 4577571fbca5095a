// Two modules wired the way the game wires its features: an application-lifetime service in the root
// container, and a location module in a child container that publishes its controller to the
// application through a WeakRef holder while the location is loaded.
#include "runtime/di/container.hpp"
#include "runtime/di/signal_bus.hpp"

#include <gtest/gtest.h>

namespace {

using namespace runtime;
using namespace runtime::di;

// --- the application module: a wallet that lives as long as the game ------------------------------

class IWallet {
public:
    virtual ~IWallet() = default;
    virtual void Add(int coins) = 0;
    virtual int Coins() const = 0;
};

class Wallet final : public IWallet {
public:
    void Add(int coins) override { _coins += coins; }
    int Coins() const override { return _coins; }

private:
    int _coins = 0;
};

struct WalletInstaller {
    void Bind(Container& c) { c.Bind<IWallet>().To<Wallet>().AsSingle(); }
};

// --- the location module: a controller that lives as long as the location --------------------------

struct OrderPaidSignal {
    int coins;
};

class IPlayLocationController {
public:
    virtual ~IPlayLocationController() = default;
    virtual int Enter() = 0;
};

class PlayLocationController final : public IPlayLocationController {
public:
    using Inject = di::Inject<IWallet&, SignalBus&>;
    PlayLocationController(IWallet& wallet, SignalBus& signals)
        : _wallet(wallet)
        , _onPaid(signals.Subscribe<OrderPaidSignal>(
              [this](const OrderPaidSignal& s) { _wallet.Add(s.coins); })) {}

    int Enter() override { return ++_entries; }

private:
    IWallet& _wallet;
    Connection _onPaid;
    int _entries = 0;
};

/// Publishes the location's controller to the application while the location is loaded.
class PlayLocationPublisher final : public IInitializable, public IDisposable {
public:
    using Inject = di::Inject<WeakRef<IPlayLocationController>, Container&>;
    PlayLocationPublisher(WeakRef<IPlayLocationController> holder, Container& location)
        : _holder(holder)
        , _location(location) {}

    void Initialize() override { _holder.Resolve(&_location); }
    void Dispose() override { _holder.Resolve(nullptr); }

private:
    WeakRef<IPlayLocationController> _holder;
    Container& _location;
};

struct PlayLocationInstaller {
    void Bind(Container& c) {
        c.Bind<SignalBus>().AsSingle();
        c.Resolve<SignalBus>()->Declare<OrderPaidSignal>();
        c.Bind<IPlayLocationController>().To<PlayLocationController>().AsEager();
        c.Bind<PlayLocationPublisher>().AsSingle();
    }
};

// --- an application-lifetime user of the location --------------------------------------------------

class PlayLocationState {
public:
    using Inject = di::Inject<WeakRef<IPlayLocationController>>;
    explicit PlayLocationState(WeakRef<IPlayLocationController> controller)
        : _controller(controller) {}

    int Enter() { return _controller.Value().Enter(); }

private:
    WeakRef<IPlayLocationController> _controller;
};

// --- the game's start and two location loads -------------------------------------------------------

TEST(TwoModulesExample, ALocationPublishesItsControllerWhileItIsLoaded) {
    Container app;
    app.BindWeakRefs();
    app.Bind<PlayLocationState>().AsSingle();
    WalletInstaller{}.Bind(app);
    app.Finish();

    auto& state = *app.Resolve<PlayLocationState>();
    EXPECT_THROW(state.Enter(), InvalidOperationException); // no location yet

    PlayLocationInstaller locationModule;
    for (int load = 0; load < 2; ++load) {
        auto location = app.CreateChild();
        locationModule.Bind(*location);
        location->Finish();

        EXPECT_EQ(state.Enter(), 1); // a fresh controller for every load
        location->Resolve<SignalBus>()->Fire(OrderPaidSignal{10});

        location.reset(); // unloading disposes the location and empties the holder
        EXPECT_THROW(state.Enter(), InvalidOperationException);
    }
    EXPECT_EQ(app.Resolve<IWallet>()->Coins(), 20);
}

} // namespace
