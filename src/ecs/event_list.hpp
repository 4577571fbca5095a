// The framework's event: an ordered subscriber list. A raise calls the subscribers that were in the list
// when it started, in subscription order; one added during the raise waits for the next raise, one
// removed or cleared during it is still called by it. A subscriber that throws stops the raise and the
// error reaches whoever raised.
//
// Two kinds of subscriber share the one order:
// - keyed delegates (a target object and one of its member functions), added and removed by value,
//   without allocating: the framework's own handlers, one set per owner, subscribed to many lists;
// - handlers with a `runtime::Connection`. Destroying the connection marks the handler dead at once, so
//   even a raise in progress skips it; `Connection::Unsubscribe` is the plain removal above.
//
// Raising allocates nothing. The list must outlive raises on it; connections may outlive the list.
#pragma once

#include "runtime/event.hpp"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace ecs {

template <typename... Args>
class EventList {
public:
    using Thunk = void (*)(void* target, Args...);

    /// A member function bound to its object; two delegates are equal when both parts are.
    struct Delegate {
        void* target = nullptr;
        Thunk thunk = nullptr;
        friend bool operator==(const Delegate&, const Delegate&) = default;
    };

    template <auto Method, typename T>
    static Delegate Bind(T* target) {
        return Delegate{target, [](void* t, Args... args) { (static_cast<T*>(t)->*Method)(args...); }};
    }

    /// Raise state kept between capturing a list and raising it later (the two-phase group update):
    /// the raise calls the subscribers of the moment of capture.
    struct Pinned {
        EventList* list = nullptr;
        std::size_t count = 0;
        std::uint64_t stamp = 0;
    };

    EventList() = default;
    EventList(const EventList&) = delete;
    EventList& operator=(const EventList&) = delete;
    ~EventList() {
        if (_anchor)
            _anchor->list = nullptr;
    }

    void Add(Delegate delegate) { _entries.push_back(Entry{delegate, nullptr, 0}); }

    /// Removes the last subscription equal to `delegate`; false when there is none.
    bool Remove(Delegate delegate) {
        for (std::size_t i = _entries.size(); i-- > 0;)
            if (!_entries[i].slot && _entries[i].removedAt == 0 && _entries[i].delegate == delegate) {
                MarkRemoved(i);
                return true;
            }
        return false;
    }

    runtime::Connection Subscribe(std::function<void(Args...)> handler) {
        if (!_anchor) {
            _anchor = std::make_shared<Anchor>();
            _anchor->list = this;
        }
        auto slot = std::make_shared<Slot>(std::move(handler));
        _entries.push_back(Entry{{}, slot, 0});
        return runtime::Connection(_anchor, slot);
    }

    /// Drops every subscriber (a raise in progress still finishes).
    void Clear() {
        if (_depth == 0) {
            _entries.clear();
            return;
        }
        for (auto& e : _entries)
            if (e.removedAt == 0)
                e.removedAt = ++_stamp;
        _dirty = true;
    }

    std::size_t Count() const {
        std::size_t n = 0;
        for (const auto& e : _entries)
            if (e.removedAt == 0 && (!e.slot || e.slot->alive))
                ++n;
        return n;
    }
    bool Empty() const { return Count() == 0; }

    void Raise(Args... args) {
        if (!_entries.empty())
            RaiseUpTo(_entries.size(), _stamp, args...);
    }

    /// Captures the current subscribers for a later `RaisePinned`; `Unpin` must follow.
    Pinned Pin() {
        ++_depth;
        return Pinned{this, _entries.size(), _stamp};
    }
    static void RaisePinned(const Pinned& pinned, Args... args) {
        pinned.list->RaiseUpTo(pinned.count, pinned.stamp, args...);
    }
    static void Unpin(const Pinned& pinned) { pinned.list->Leave(); }

private:
    struct Slot final : runtime::detail::EventSlotBase {
        explicit Slot(std::function<void(Args...)> h)
            : handler(std::move(h)) {}
        std::function<void(Args...)> handler;
    };
    struct Entry {
        Delegate delegate;
        std::shared_ptr<Slot> slot;
        std::uint64_t removedAt; // 0 while subscribed
    };
    struct Anchor final : runtime::detail::EventListBase {
        EventList* list = nullptr;
        void Remove(const runtime::detail::EventSlotBase* slot) override {
            if (list)
                list->RemoveSlot(slot);
        }
    };

    void RaiseUpTo(std::size_t count, std::uint64_t stamp, Args... args) {
        ++_depth;
        struct Guard {
            EventList* list;
            ~Guard() { list->Leave(); }
        } guard{this};
        for (std::size_t i = 0; i < count; ++i) {
            const Entry& e = _entries[i];
            if (e.removedAt != 0 && e.removedAt <= stamp)
                continue;
            if (e.slot) {
                auto slot = e.slot; // the entry may move while the handler runs
                if (slot->alive)
                    slot->handler(args...);
            } else {
                Delegate d = e.delegate;
                d.thunk(d.target, args...);
            }
        }
    }

    void MarkRemoved(std::size_t i) {
        if (_depth == 0) {
            _entries.erase(_entries.begin() + static_cast<std::ptrdiff_t>(i));
            return;
        }
        _entries[i].removedAt = ++_stamp;
        _dirty = true;
    }

    void RemoveSlot(const runtime::detail::EventSlotBase* slot) {
        for (std::size_t i = 0; i < _entries.size(); ++i)
            if (_entries[i].slot.get() == slot && _entries[i].removedAt == 0) {
                MarkRemoved(i);
                return;
            }
    }

    void Leave() {
        if (--_depth == 0 && _dirty) {
            _dirty = false;
            std::erase_if(_entries, [](const Entry& e) { return e.removedAt != 0; });
        }
    }

    std::vector<Entry> _entries;
    std::shared_ptr<Anchor> _anchor;
    std::uint64_t _stamp = 0;
    int _depth = 0;
    bool _dirty = false;
};

} // namespace ecs
