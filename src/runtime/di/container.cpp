/*
 * Stores bindings and answers requests for objects by contract type, id and consumer. `Add` files
 * each contract as a `Binding` that points to a shared `Provider`; the resolve methods match a
 * request against them along the parent chain, and `Provide` returns the stored object or makes
 * one. A container moves through the values of `State`: `Finish` makes and initializes what is
 * due, the step methods then run on the objects enlisted, and `Dispose` undoes everything in
 * reverse. A container and its descendants share one stack of open requests, from which error
 * messages are built. Factories and object methods may call back into the container, so the loops
 * and copies here are written for lists that change under them.
 */
#include "runtime/di/container.hpp"

#include "runtime/di/type_name.hpp"
#include "runtime/log.hpp"

#include <algorithm>
#include <set>
#include <unordered_map>

namespace runtime::di {

namespace {

using detail::Erased;
using detail::Lifetime;
using detail::Request;
using detail::Steps;
using detail::TypeName;

// One open request. The id is copied because a request carries it as a `string_view`; `held` is
// set for a `WeakRef` request and names the type inside it.
struct Frame {
    std::type_index type;
    std::string id;
    const std::type_info* held;
};

// With an id the name reads like `ICamera (id "World")`.
std::string FrameName(std::type_index type, std::string_view id, const std::type_info* held) {
    std::string name = held ? "WeakRef<" + TypeName(*held) + ">" : TypeName(type);
    if (!id.empty())
        name += " (id \"" + std::string(id) + "\")";
    return name;
}

/// The requests being answered, shared by a root and all its descendants: one resolution may pass
/// through several containers of the chain.
struct ResolveStack {
    std::vector<Frame> frames;

    std::string Chain() const {
        std::string out;
        for (const auto& f : frames) {
            if (!out.empty())
                out += " -> ";
            out += FrameName(f.type, f.id, f.held);
        }
        return out;
    }
};

// Keeps a request on the stack for the length of a scope. The pop also runs when an exception
// passes through; a frame left behind would show up in the messages of later, unrelated requests.
class FrameGuard {
public:
    FrameGuard(ResolveStack& stack, std::type_index type, std::string_view id, const std::type_info* held)
        : _stack(stack) {
        _stack.frames.push_back(Frame{type, std::string(id), held});
    }
    ~FrameGuard() { _stack.frames.pop_back(); }
    FrameGuard(const FrameGuard&) = delete;
    FrameGuard& operator=(const FrameGuard&) = delete;

private:
    ResolveStack& _stack;
};

// The chain is put into the message before the throw, while the guards' frames are still on the
// stack.
[[noreturn]] void Fail(const ResolveStack& stack, const std::string& what) {
    throw ResolveException(what + " while resolving " + stack.Chain());
}

// The order is the normal course. Disposal can start from any of the first three states, and a
// failed `Finish` still leads to `Running`.
enum class State { Installing, Finishing, Running, Disposing, Disposed };

// How one bound object comes to be. Providers sit behind `unique_ptr`, so a `Provider&` stays
// valid when a factory adds bindings and the vector grows.
struct Provider {
    Lifetime lifetime;
    std::type_index type; // the first contract, for messages
    Erased object;        // the instance, or the single once made
    std::function<Erased(Container&)> make;
    Steps (*steps)(void*);
    bool madeAtFinish;
    bool making = false;
};

// One contract of a binding statement. Binding a class under two contracts gives two of these with
// the same `provider`, which is how both find the same object. The pointer does not own;
// `Impl::providers` does.
struct Binding {
    std::type_index type;
    // Goes through the concrete class, since with multiple inheritance a base can lie at another
    // address than the object itself.
    Erased (*upcast)(const Erased&);
    Provider* provider;
    std::string id;
    std::optional<std::type_index> consumer;

    bool Admits(const Request& r) const {
        if (id != r.id)
            return false;
        // A request without a consumer, such as a direct `Resolve` call, does not match a
        // conditioned binding.
        return !consumer || (r.consumer && *consumer == *r.consumer);
    }
};

// An object enlisted for a step. `target` points to the interface part of the object that `keep`
// refers to.
template <typename T>
struct Stepper {
    Erased keep; // holds the object while it is called
    T* target;
    std::type_index type;
};

struct Held {
    Erased keep;
    IDisposable* disposable;
    std::type_index type;
};

// Call it from inside a catch block: it reads the message from the current exception.
void LogFailure(const char* step, std::type_index type) {
    Log::Error(std::string("[DI] ") + step + " of " + TypeName(type) +
               " failed: " + MessageOf(std::current_exception()));
}

} // namespace

struct Container::Impl {
    Container* self = nullptr;
    Container* parent = nullptr;
    std::shared_ptr<ResolveStack> stack;
    State state = State::Installing;
    std::vector<std::unique_ptr<Provider>> providers;                     // binding order
    std::vector<Binding> bindings;                                        // binding order
    std::unordered_map<std::type_index, std::vector<std::size_t>> byType; // lookup only
    bool weakRefs = false;
    std::unordered_map<std::type_index, Erased> holders; // lookup only
    std::vector<Held> held;                              // order of making
    std::vector<Stepper<ITickable>> tickables;
    std::vector<Stepper<ILateTickable>> lateTickables;
    // Keyed by interface address, so an object bound by two statements counts once for each step.
    std::set<const void*> initialized, ticked, lateTicked, disposed; // membership only
    std::vector<Container*> children;                                // order of creation

    void RequireOpen() const {
        if (state == State::Disposing || state == State::Disposed)
            throw InvalidOperationException("The container has been disposed");
    }

    // Returns the candidates of this container alone. The pointers lead into `bindings` and are
    // void once a binding is added.
    std::vector<const Binding*> Match(const Request& r) const {
        std::vector<const Binding*> out;
        auto it = byType.find(r.type);
        if (it == byType.end())
            return out;
        bool conditioned = false;
        for (std::size_t i : it->second) {
            const Binding& b = bindings[i];
            if (!b.Admits(r))
                continue;
            if (b.consumer && !conditioned) {
                // With a general binding first and a conditioned one second, the result shrinks
                // back to empty here and ends up holding just the second.
                out.clear(); // a binding for this consumer outranks the general ones
                conditioned = true;
            }
            if (conditioned && !b.consumer)
                continue;
            out.push_back(&b);
        }
        return out;
    }

    void Enlist(const Erased& object, const Steps& s, std::type_index type) {
        if (s.tickable && ticked.insert(s.tickable).second)
            tickables.push_back({object, s.tickable, type});
        if (s.lateTickable && lateTicked.insert(s.lateTickable).second)
            lateTickables.push_back({object, s.lateTickable, type});
    }

    static void InitializeOnce(std::set<const void*>& done, IInitializable* target) {
        // Marked before the call, so an `Initialize()` that leads back here does not run a second
        // time.
        if (target && done.insert(target).second)
            target->Initialize();
    }

    Erased Make(Provider& p) {
        const ResolveStack& stack = *this->stack;
        // Finding the flag set means the factory's own requests led back to this provider, as in A
        // -> B -> A. Without the test the recursion would not end.
        if (p.making)
            Fail(stack, "Circular dependency");
        p.making = true;
        // Cleared on an exception too, so a factory that failed can be tried again by a later
        // request.
        struct Reset {
            bool& flag;
            ~Reset() { flag = false; }
        } reset{p.making};
        // The factory gets the container that holds the binding, not the one that was asked, so a
        // parent's object does not pick up bindings of a child.
        Erased object = p.make(*self);
        if (!object)
            Fail(stack, "The factory of " + TypeName(p.type) + " gave no object");
        return object;
    }

    Erased Provide(const Binding& b, const Request& r) {
        // Making an object may add bindings, so nothing of `b` is read after it.
        Provider& p = *b.provider;
        auto upcast = b.upcast;
        switch (p.lifetime) {
        case Lifetime::Instance:
            break;
        case Lifetime::Single:
        case Lifetime::Eager:
            if (!p.object) {
                Erased object = Make(p);
                // Stored before `Hold`, which may run `Initialize()`: a request for this object
                // made from there finds it instead of starting another.
                p.object = object;
                Hold(object, p);
            }
            break;
        case Lifetime::Transient:
            // Nothing here keeps a transient object, so a reference to it would dangle as soon as
            // the returned pointer is gone.
            if (r.byReference)
                Fail(*stack,
                     TypeName(r.type) + " is made anew for each request and cannot be injected by reference");
            return upcast(Make(p));
        }
        return upcast(p.object);
    }

    /// Calls `call` on every object of `list` held when it starts, then `childStep` on every child.
    template <typename T>
    void Step(std::vector<Stepper<T>>& list, void (T::*call)(), const char* name,
              void (Container::*childStep)()) {
        // The count is taken once, so an object enlisted during this pass waits for the next. The
        // second test covers a list emptied by `Dispose`.
        for (std::size_t i = 0, n = list.size(); i < n && i < list.size(); ++i) {
            if (state != State::Running)
                return;           // disposed by one of its objects
            auto entry = list[i]; // keeps the object alive through its call
            try {
                (entry.target->*call)();
            } catch (...) {
                LogFailure(name, entry.type);
            }
        }
        for (std::size_t i = 0; i < children.size(); ++i) {
            Container* child = children[i];
            (child->*childStep)();
            // With children [A, B] and A gone during its step, B now stands at 0. `i` wraps below
            // zero and the loop's increment brings it back to 0, so B is not skipped.
            if (i < children.size() && children[i] != child)
                --i; // the child went away during its step; its successor took the place
        }
    }

    /// Records an object this container now holds; once finished, it takes its steps at once.
    void Hold(const Erased& object, const Provider& p) {
        Steps s = p.steps ? p.steps(object.get()) : Steps{};
        held.push_back({object, s.disposable, p.type});
        // Before that the object is just recorded; `Finish` enlists it later in binding order,
        // whatever order the objects were made in.
        if (state == State::Running) {
            Enlist(object, s, p.type);
            InitializeOnce(initialized, s.initializable);
        }
    }
};

Container::Container()
    : _impl(std::make_unique<Impl>()) {
    _impl->self = this;
    _impl->stack = std::make_shared<ResolveStack>();
}

Container::~Container() {
    Dispose();
}

// The caller owns the child, while the parent keeps a raw pointer that the child's `Dispose`
// removes. The child starts in `Installing` and needs its own `Finish`.
std::unique_ptr<Container> Container::CreateChild() {
    _impl->RequireOpen();
    auto child = std::make_unique<Container>();
    child->_impl->parent = this;
    child->_impl->stack = _impl->stack;
    _impl->children.push_back(child.get());
    return child;
}

Container* Container::Parent() const {
    return _impl->parent;
}

void Container::BindWeakRefs() {
    _impl->RequireOpen();
    _impl->weakRefs = true;
}

// The spec must name at least one contract, as the first one labels the provider.
void Container::Add(detail::BindingSpec spec) {
    Impl& m = *_impl;
    m.RequireOpen();
    auto provider = std::make_unique<Provider>(Provider{spec.lifetime, spec.contracts.front().type,
                                                        std::move(spec.instance), std::move(spec.make),
                                                        spec.steps, spec.madeAtFinish});
    Provider* p = provider.get();
    m.providers.push_back(std::move(provider));
    for (const auto& contract : spec.contracts) {
        m.byType[contract.type].push_back(m.bindings.size());
        m.bindings.push_back(Binding{contract.type, contract.upcast, p, spec.id, spec.consumer});
    }
    // Existing objects are held at once, in any open state. An eager binding added before
    // `Running` is left to the loop in `Finish`.
    if (p->lifetime == Lifetime::Instance)
        m.Hold(p->object, *p);
    else if (p->lifetime == Lifetime::Eager && m.state == State::Running) {
        FrameGuard frame(*m.stack, p->type, spec.id, nullptr);
        p->object = m.Make(*p);
        m.Hold(p->object, *p);
    }
}

Erased Container::ResolveErased(const Request& r) {
    _impl->RequireOpen();
    ResolveStack& stack = *_impl->stack;
    FrameGuard frame(stack, r.type, r.id, r.held);
    // A container with several matches ends the search with an error, even if a parent could
    // answer clearly.
    for (Container* c = this; c; c = c->_impl->parent) {
        Impl& m = *c->_impl;
        auto found = m.Match(r);
        if (found.size() > 1)
            Fail(stack, std::to_string(found.size()) + " bindings for " + FrameName(r.type, r.id, r.held) +
                            " where one is expected");
        if (found.size() == 1)
            return m.Provide(*found.front(), r);
        // Reached when this container has no match, so an explicit binding here wins over the
        // on-demand holder, and the holder in turn wins over bindings further up.
        if (r.makeHolder && r.id.empty() && m.weakRefs) {
            auto& holder = m.holders[r.type];
            if (!holder) {
                holder = r.makeHolder();
                m.held.push_back({holder, nullptr, r.type}); // released in order, with everything else
            }
            return holder;
        }
    }
    if (r.optional)
        return nullptr;
    Fail(stack, "No binding for " + FrameName(r.type, r.id, r.held));
}

std::vector<Erased> Container::ResolveAllErased(const Request& r) {
    _impl->RequireOpen();
    FrameGuard frame(*_impl->stack, r.type, r.id, r.held);
    // Collected from this container up to the root and then read backwards, which puts the root's
    // objects first.
    std::vector<Container*> chain;
    for (Container* c = this; c; c = c->_impl->parent)
        chain.push_back(c);
    std::vector<Erased> out;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        Impl& m = *(*it)->_impl;
        auto found = m.byType.find(r.type);
        if (found == m.byType.end())
            continue;
        // Indices, not references: making an object may add bindings.
        const std::vector<std::size_t> indices = found->second;
        // Tests `Admits` directly rather than calling `Match`: general bindings are kept beside
        // conditioned ones, and several matches are no error.
        for (std::size_t i : indices)
            if (m.bindings[i].Admits(r))
                out.push_back(m.Provide(m.bindings[i], r));
    }
    return out;
}

// The result is not held, so it gets no steps or disposal from the container. The frame puts the
// class into the chain of any failed request for its arguments.
Erased Container::Construct(std::type_index type, Erased (*make)(Container&)) {
    _impl->RequireOpen();
    FrameGuard frame(*_impl->stack, type, {}, nullptr);
    return make(*this);
}

void Container::Finish() {
    Impl& m = *_impl;
    m.RequireOpen();
    if (m.state != State::Installing)
        throw InvalidOperationException("The container is already finished");
    m.state = State::Finishing;
    try {
        // Goes by index and reads the size anew each round, because a factory may add providers;
        // those are then handled in the same loop.
        for (std::size_t i = 0; i < m.providers.size(); ++i) {
            Provider& p = *m.providers[i];
            bool wanted = p.lifetime == Lifetime::Eager || (p.lifetime == Lifetime::Single && p.madeAtFinish);
            if (wanted && !p.object) {
                FrameGuard frame(*m.stack, p.type, {}, nullptr);
                Erased object = m.Make(p);
                p.object = object;
                m.Hold(object, p);
            }
        }
        // Waits until the making is over, so the step lists follow binding order even where one
        // factory pulled in a later binding. Singles resolved before `Finish` are included.
        for (const auto& p : m.providers)
            if (p->object && p->lifetime != Lifetime::Transient)
                m.Enlist(p->object, p->steps(p->object.get()), p->type);
        // Set before initializing, so that an object made by some `Initialize()` is enlisted and
        // initialized by `Hold` on the spot. The loop below then passes over it.
        m.state = State::Running;
        for (std::size_t i = 0; i < m.providers.size(); ++i) {
            Provider& p = *m.providers[i];
            if (p.object)
                Impl::InitializeOnce(m.initialized, p.steps(p.object.get()).initializable);
        }
    } catch (...) {
        if (m.state == State::Finishing)
            m.state = State::Running; // what was made stays held and is disposed with the container
        throw;
    }
}

// Already true while `Finish` is calling `Initialize()`, and false again once disposal starts.
bool Container::IsFinished() const {
    return _impl->state == State::Running;
}

void Container::Tick() {
    _impl->Step(_impl->tickables, &ITickable::Tick, "Tick", &Container::Tick);
}

void Container::LateTick() {
    _impl->Step(_impl->lateTickables, &ILateTickable::LateTick, "LateTick", &Container::LateTick);
}

void Container::Dispose() noexcept {
    Impl& m = *_impl;
    // Covers a repeated call and also one made by an object during its own `Dispose()`.
    if (m.state == State::Disposing || m.state == State::Disposed)
        return;
    m.state = State::Disposing;
    while (!m.children.empty())
        m.children.back()->Dispose(); // removes itself from the list
    // All `Dispose()` calls come before any release, so an object can still use the others held
    // here. New requests already fail, because the state is `Disposing`.
    for (auto it = m.held.rbegin(); it != m.held.rend(); ++it) {
        if (it->disposable && m.disposed.insert(it->disposable).second) {
            try {
                it->disposable->Dispose();
            } catch (...) {
                LogFailure("Dispose", it->type);
            }
        }
    }
    // The other references go first. That leaves `held` with the container's last one to each
    // object, so the loop over it decides the order of release.
    m.tickables.clear();
    m.lateTickables.clear();
    m.holders.clear();
    for (auto& p : m.providers)
        p->object.reset();
    while (!m.held.empty())
        m.held.pop_back(); // releases in reverse order of making
    m.byType.clear();
    // Bindings point into the providers and are dropped before them.
    m.bindings.clear();
    m.providers.clear();
    m.state = State::Disposed;
    // A child disposed early takes itself out of the parent's list, so the parent does not step or
    // dispose it later. `Parent()` gives null from then on.
    if (m.parent) {
        auto& siblings = m.parent->_impl->children;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
        m.parent = nullptr;
    }
}

bool Container::IsDisposed() const {
    return _impl->state == State::Disposed;
}

} // namespace runtime::di
