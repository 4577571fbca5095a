// The one event type. `Raise` calls the handlers of the snapshot taken when it starts, in the order they
// subscribed; a handler that throws stops the raise and the error reaches the caller of `Raise`.
//
// Subscribing hands out a `Connection`. Destroying it (or calling `Disconnect`) ends the subscription:
// a raise that is already running skips a handler whose connection was destroyed, so an object may own
// its connections and die inside a raise. `Connection::Unsubscribe` is the explicit removal of the
// framework's event lists: the running raise still calls the handler (snapshot rule), later raises do not.
//
// Raising allocates nothing; subscribing copies the handler list (copy on write).
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace runtime {

namespace detail {
struct EventSlotBase {
    bool alive = true;
    virtual ~EventSlotBase() = default;
};
struct EventListBase {
    virtual ~EventListBase() = default;
    virtual void Remove(const EventSlotBase* slot) = 0;
};
} // namespace detail

/// A subscription. Move-only; ends the subscription when destroyed unless `Release`d.
class [[nodiscard]] Connection {
public:
    Connection() = default;
    Connection(std::weak_ptr<detail::EventListBase> list, std::weak_ptr<detail::EventSlotBase> slot)
        : _list(std::move(list))
        , _slot(std::move(slot)) {}
    Connection(Connection&& other) noexcept = default;
    Connection& operator=(Connection&& other) noexcept {
        if (this != &other) {
            Disconnect();
            _list = std::move(other._list);
            _slot = std::move(other._slot);
        }
        return *this;
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() { Disconnect(); }

    /// Ends the subscription; a raise in progress skips the handler. Harmless when repeated or after
    /// the event is gone.
    void Disconnect() {
        if (auto slot = _slot.lock()) {
            slot->alive = false;
            if (auto list = _list.lock())
                list->Remove(slot.get());
        }
        _slot.reset();
        _list.reset();
    }

    /// Explicit removal: later raises skip the handler, but a raise already running still calls it.
    void Unsubscribe() {
        if (auto slot = _slot.lock())
            if (auto list = _list.lock())
                list->Remove(slot.get());
        _slot.reset();
        _list.reset();
    }

    /// Keeps the subscription for the event's whole life and forgets it here.
    void Release() {
        _slot.reset();
        _list.reset();
    }

    bool Connected() const {
        auto slot = _slot.lock();
        return slot && slot->alive && !_list.expired();
    }

private:
    std::weak_ptr<detail::EventListBase> _list;
    std::weak_ptr<detail::EventSlotBase> _slot;
};

/// Connections that end together, for an object with several subscriptions.
class ConnectionSet {
public:
    void Add(Connection connection) { _connections.push_back(std::move(connection)); }
    ConnectionSet& operator+=(Connection connection) {
        Add(std::move(connection));
        return *this;
    }
    void Clear() { _connections.clear(); }
    std::size_t Count() const { return _connections.size(); }

private:
    std::vector<Connection> _connections;
};

template <typename... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    ~Event() = default;

    Connection Subscribe(Handler handler) {
        auto slot = std::make_shared<Slot>(std::move(handler));
        State().Add(slot);
        return Connection(_state, slot);
    }

    /// Subscribes for the event's whole life; for handlers owned by the event's owner.
    void SubscribeForever(Handler handler) { Subscribe(std::move(handler)).Release(); }

    /// Calls every handler of the current snapshot.
    void Raise(Args... args) const {
        if (!_state)
            return;
        auto snapshot = _state->slots; // keeps every handler alive through the raise
        if (!snapshot)
            return;
        for (const auto& slot : *snapshot)
            if (slot->alive)
                slot->handler(args...);
    }
    void operator()(Args... args) const { Raise(std::forward<Args>(args)...); }

    void Clear() {
        if (_state)
            _state->slots.reset();
    }
    std::size_t Count() const { return _state && _state->slots ? _state->slots->size() : 0; }
    bool Empty() const { return Count() == 0; }

private:
    struct Slot final : detail::EventSlotBase {
        explicit Slot(Handler h)
            : handler(std::move(h)) {}
        Handler handler;
    };
    using SlotList = std::vector<std::shared_ptr<Slot>>;

    struct List final : detail::EventListBase {
        std::shared_ptr<const SlotList> slots;
        void Add(std::shared_ptr<Slot> slot) {
            auto next = slots ? std::make_shared<SlotList>(*slots) : std::make_shared<SlotList>();
            next->push_back(std::move(slot));
            slots = std::move(next);
        }
        void Remove(const detail::EventSlotBase* slot) override {
            if (!slots)
                return;
            auto next = std::make_shared<SlotList>();
            next->reserve(slots->size());
            for (const auto& s : *slots)
                if (s.get() != slot)
                    next->push_back(s);
            if (next->size() != slots->size())
                slots = std::move(next);
        }
    };

    List& State() {
        if (!_state)
            _state = std::make_shared<List>();
        return *_state;
    }

    std::shared_ptr<List> _state;
};

} // namespace runtime
