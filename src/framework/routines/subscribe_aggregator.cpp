/*
 * Wraps each handler in a shared function object, subscribes a small forwarding callback to the
 * control's event, and files the matching unsubscribe action under the control's address. The
 * function object's own address is the key handed back. Removal and clearing both take a record
 * out of the map before running its action, so an action may call back into the aggregator.
 */
#include "framework/routines/subscribe_aggregator.hpp"

#include "engine/widgets/button.hpp"
#include "engine/widgets/scroll_rect.hpp"
#include "engine/widgets/toggle.hpp"

namespace framework {

SubscribeAggregator::HandlerKey SubscribeAggregator::ListenClick(engine::Button& button,
                                                                 std::function<void()> handler,
                                                                 bool invokeAfterSubscribe) {
    auto listener = std::make_shared<std::function<void()>>(std::move(handler));
    auto connection = std::make_shared<runtime::Connection>(button.onClick.Subscribe([listener] {
        // Calls a copy, so a handler that removes its own subscription does not destroy the
        // callable it is running in.
        auto call = *listener;
        call();
    }));
    // Recorded before the immediate call below, so the handler can already clear its subscription
    // from there.
    AddSubscription(&button, [connection] { connection->Disconnect(); }, listener.get());
    if (invokeAfterSubscribe) {
        auto call = *listener;
        call();
    }
    return listener.get();
}

SubscribeAggregator::HandlerKey SubscribeAggregator::ListenToggle(engine::Toggle& toggle,
                                                                  std::function<void(bool)> handler,
                                                                  bool invokeAfterSubscribe) {
    // `Listen` tests whether a value is present, not what it is: a toggle that is off still gets
    // its initial call, with false.
    return Listen<bool>(&toggle, toggle.onValueChanged, std::move(handler),
                        invokeAfterSubscribe ? std::optional<bool>(toggle.IsOn()) : std::nullopt);
}

SubscribeAggregator::HandlerKey
SubscribeAggregator::ListenScrollView(engine::ScrollRect& scroll,
                                      std::function<void(engine::Vector2)> handler) {
    return Listen<engine::Vector2>(&scroll, scroll.onValueChanged, std::move(handler), std::nullopt);
}

void SubscribeAggregator::AddSubscription(const void* notifyContainer,
                                          std::function<void()> unsubscribeAction,
                                          HandlerKey originalHandler) {
    auto* list = _subscriptions.Find(notifyContainer);
    if (!list)
        list = &_subscriptions.Add(notifyContainer, {});
    list->push_back({originalHandler, std::move(unsubscribeAction)});
}

void SubscribeAggregator::RemoveSubscription(const void* notifyContainer, HandlerKey handler) {
    auto* list = _subscriptions.Find(notifyContainer);
    // Records added with a null key cannot be removed singly; they stay until
    // `ClearSubscriptions`.
    if (!list || !handler)
        return;
    for (auto i = list->size(); i-- > 0;) {
        if ((*list)[i].OriginalHandler != handler)
            continue;
        auto unsubscribe = std::move((*list)[i].UnsubscribeHandler);
        list->erase(list->begin() + static_cast<std::ptrdiff_t>(i));
        if (unsubscribe)
            unsubscribe();
        list = _subscriptions.Find(notifyContainer); // the callback may have changed the map
        if (!list)
            return;
        // Keeps the index in range if the action shortened the list. With five records and a match
        // at 3, four remain and the scan goes on at 2; had the action left only one, `i` becomes 1
        // and index 0 is next.
        i = std::min(i, list->size());
    }
}

void SubscribeAggregator::ClearSubscriptions() {
    auto all = std::move(_subscriptions);
    // A moved-from map has no guaranteed content, so it is emptied explicitly. Subscriptions added
    // by the actions below land in this fresh map and survive the clearing.
    _subscriptions.clear();
    for (auto& [control, list] : all)
        for (auto& subscription : list)
            if (subscription.UnsubscribeHandler)
                subscription.UnsubscribeHandler();
}

} // namespace framework
