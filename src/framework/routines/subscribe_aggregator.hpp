// Attaches listeners to interface controls and removes them all at once. Each listening call records
// the listener it creates under its control and returns that listener's key; `RemoveSubscription`
// with the key detaches it, `ClearSubscriptions` detaches everything. Destroyed controls are not
// noticed: clear before the controls go.
#pragma once

#include "runtime/event.hpp"
#include "runtime/ordered_map.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace engine {
class Button;
class Toggle;
class ScrollRect;
struct Vector2;
} // namespace engine

namespace framework {

class SubscribeAggregator {
public:
    /// Identifies a listener for removal.
    using HandlerKey = const void*;

    struct Subscription {
        HandlerKey OriginalHandler = nullptr;
        std::function<void()> UnsubscribeHandler;
    };

    SubscribeAggregator() = default;
    SubscribeAggregator(const SubscribeAggregator&) = delete;
    SubscribeAggregator& operator=(const SubscribeAggregator&) = delete;
    virtual ~SubscribeAggregator() = default;

    /// With `invokeAfterSubscribe` the handler is called once at once (for a click, with no value).
    HandlerKey ListenClick(engine::Button& button, std::function<void()> handler,
                           bool invokeAfterSubscribe = false);
    HandlerKey ListenToggle(engine::Toggle& toggle, std::function<void(bool)> handler,
                            bool invokeAfterSubscribe = false);
    HandlerKey ListenScrollView(engine::ScrollRect& scroll, std::function<void(engine::Vector2)> handler);
    /// Any control with `runtime::Event<float> onValueChanged` and `Value()`.
    template <typename Slider>
    HandlerKey ListenSlider(Slider& slider, std::function<void(float)> handler,
                            bool invokeAfterSubscribe = false) {
        return Listen<float>(&slider, slider.onValueChanged, std::move(handler),
                             invokeAfterSubscribe ? std::optional<float>(slider.Value()) : std::nullopt);
    }
    /// Any control with `runtime::Event<int> onValueChanged` (the chosen index) and `Value()`.
    template <typename Dropdown>
    HandlerKey ListenDropdown(Dropdown& dropdown, std::function<void(int)> handler,
                              bool invokeAfterSubscribe = false) {
        return Listen<int>(&dropdown, dropdown.onValueChanged, std::move(handler),
                           invokeAfterSubscribe ? std::optional<int>(dropdown.Value()) : std::nullopt);
    }

    void AddSubscription(const void* notifyContainer, std::function<void()> unsubscribeAction,
                         HandlerKey originalHandler);
    /// Detaches and forgets every subscription of the control recorded with `handler`, latest first;
    /// the control's (possibly empty) list stays.
    void RemoveSubscription(const void* notifyContainer, HandlerKey handler);
    /// Detaches everything, control by control in the order they were first listened to.
    virtual void ClearSubscriptions();

    /// The subscriptions of a control, or null when it has never had any.
    const std::vector<Subscription>* SubscriptionsOf(const void* notifyContainer) const {
        return _subscriptions.Find(notifyContainer);
    }

private:
    template <typename T>
    HandlerKey Listen(const void* control, runtime::Event<T>& event, std::function<void(T)> handler,
                      std::optional<T> initial) {
        auto listener = std::make_shared<std::function<void(T)>>(std::move(handler));
        auto connection = std::make_shared<runtime::Connection>(event.Subscribe([listener](T value) {
            auto call = *listener;
            call(value);
        }));
        AddSubscription(control, [connection] { connection->Disconnect(); }, listener.get());
        if (initial) {
            auto call = *listener;
            call(*initial);
        }
        return listener.get();
    }

    runtime::OrderedMap<const void*, std::vector<Subscription>> _subscriptions;
};

} // namespace framework
