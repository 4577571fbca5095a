// The dependency container. A root container holds the application's services; `CreateChild()` makes a
// container for a shorter lifetime (a loaded location) that resolves what it lacks from its parent.
//
// Binding takes one statement, ended by how the object is made:
//
//     c.Bind<IClock>().To<TrustedClock>().AsSingle();           // made on first resolve, then shared
//     c.Bind<LoaderController, ILoader>().AsSingle();            // no To<>: the first type is the class
//     c.Bind<IComeBack>().To<ComeBackNotifications>().AsEager(); // made when the container is finished
//     c.Bind<IPathRequest>().To<PathRequest>().AsTransient();    // a new object per resolve
//     c.Bind<IModules>().FromInstance(*this);                    // an existing object, not owned
//     c.Bind<IConfig>().FromInstance(std::move(config));         // an existing object, shared ownership
//     c.Bind<IStorage>().FromMethod([](Container& c) { return MakeStorage(c); }).AsSingle();
//     c.Bind<ICamera>().WithId("World").FromInstance(camera);    // found by `Resolve<ICamera>("World")`
//     c.Bind<IOptions>().WhenInjectedInto<FileStorage>().FromInstance(defaults); // for that class only
//
// Classes are built with the constructor arguments their `Inject` list names (inject.hpp), resolved from
// the container that holds the binding (also the one handed to a `FromMethod` callable). Bindings
// with the same contract keep their order; one statement shares its object among all its contracts,
// two statements make two objects.
//
// Lookup: a request matches a binding of the same contract and id (no id matches only bindings without
// one) whose consumer condition admits the class being built; bindings with a condition win over those
// without. The child is searched first, then each parent: the first container with a match answers, and
// two matches there are an error. `ResolveAll` gathers every match of the whole chain, the root's first.
// Lookup is a hash of the contract and a walk over its bindings, and it allocates: resolve when an
// object is built, not per frame. Errors (missing, ambiguous, circular) are `ResolveException`s that name the
// chain of requests ("... while resolving IA -> IB -> IC"), with the names of the type registry when it knows
// the types.
//
// Steps (lifecycle.hpp): `Finish()` makes the eager singles and every single whose bound class
// implements `IInitializable`, `ITickable` or `ILateTickable`, in binding order, then calls
// `Initialize()` on every object held, in binding order. Afterwards the container stays open: new
// bindings resolve at once, an eager one is made when bound, an instance bound or a single made later is
// initialized on the spot. `Tick()` and `LateTick()` call the held objects in binding order (those made
// later after them), then the children's; an error thrown by one is logged and the rest still run.
// `Dispose()` (also the destructor) disposes the children, the latest first, then calls `Dispose()` on
// its own objects and releases them, both in reverse order of making. Objects made per resolve belong to
// the caller and take no part in the steps. An object bound twice takes each step once.
//
// Single-threaded.
#pragma once

#include "runtime/di/inject.hpp"
#include "runtime/di/lifecycle.hpp"
#include "runtime/di/weak_ref.hpp"
#include "runtime/errors.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

namespace runtime::di {

/// A request the container cannot answer: no binding, two bindings, or a cycle.
class ResolveException : public InvalidOperationException {
public:
    explicit ResolveException(std::string message)
        : InvalidOperationException(std::move(message)) {}
};

class Container;

namespace detail {

using Erased = std::shared_ptr<void>;

struct Steps {
    IInitializable* initializable = nullptr;
    ITickable* tickable = nullptr;
    ILateTickable* lateTickable = nullptr;
    IDisposable* disposable = nullptr;
};

enum class Lifetime { Instance, Single, Eager, Transient };

struct ContractSpec {
    std::type_index type;
    Erased (*upcast)(const Erased& concrete);
};

struct BindingSpec {
    std::vector<ContractSpec> contracts;
    Lifetime lifetime = Lifetime::Single;
    Erased instance;
    std::function<Erased(Container&)> make;
    Steps (*steps)(void* concrete) = nullptr;
    bool madeAtFinish = false;
    std::string id;
    std::optional<std::type_index> consumer;
};

struct Request {
    std::type_index type;
    std::string_view id;
    std::optional<std::type_index> consumer;
    bool byReference = false;
    bool optional = false;
    Erased (*makeHolder)() = nullptr;     // for WeakRef<T>: the holder made on demand
    const std::type_info* held = nullptr; // for WeakRef<T>: T, for messages
};

template <typename C, typename I>
Erased Upcast(const Erased& concrete) {
    return std::static_pointer_cast<I>(std::static_pointer_cast<C>(concrete));
}

template <typename C>
Steps StepsOf(void* concrete) {
    if constexpr (std::is_polymorphic_v<C>) {
        auto* c = static_cast<C*>(concrete);
        return {dynamic_cast<IInitializable*>(c), dynamic_cast<ITickable*>(c),
                dynamic_cast<ILateTickable*>(c), dynamic_cast<IDisposable*>(c)};
    } else {
        return {};
    }
}

template <typename C>
constexpr bool kMadeAtFinish = std::is_base_of_v<IInitializable, C> || std::is_base_of_v<ITickable, C> ||
                               std::is_base_of_v<ILateTickable, C>;

template <typename T>
Request RequestFor(std::string_view id, std::optional<std::type_index> consumer, bool byReference,
                   bool optional) {
    Request r{typeid(T), id, consumer, byReference, optional};
    if constexpr (IsWeakRef<T>::value) {
        r.makeHolder = [] { return Erased(std::make_shared<T>()); };
        r.held = &typeid(typename T::ValueType);
    }
    return r;
}

template <typename P>
struct ParamOf {
    using Type = P;
    static constexpr std::string_view id{};
};
template <FixedString Name, typename P>
struct ParamOf<Id<Name, P>> {
    using Type = P;
    static constexpr std::string_view id = Name.View();
};

template <typename T>
struct IsSharedPtr : std::false_type {};
template <typename T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};
template <typename T>
struct IsSharedVector : std::false_type {};
template <typename T>
struct IsSharedVector<std::vector<std::shared_ptr<T>>> : std::true_type {};

template <typename P>
typename ParamOf<P>::Type ResolveParam(Container& container, std::type_index consumer);

template <typename C, typename... P>
std::shared_ptr<C> MakeWith(Container& container, Inject<P...>) {
    // A braced list evaluates left to right, so arguments are resolved in the order they are listed.
    std::tuple<typename ParamOf<P>::Type...> args{ResolveParam<P>(container, typeid(C))...};
    return std::apply([](auto&&... a) { return std::make_shared<C>(std::forward<decltype(a)>(a)...); },
                      std::move(args));
}

template <typename C>
Erased Make(Container& container) {
    static_assert(!std::is_abstract_v<C>, "an abstract class cannot be made; bind it To<Concrete>()");
    if constexpr (requires { typename C::Inject; })
        return MakeWith<C>(container, typename C::Inject{});
    else {
        static_assert(std::is_default_constructible_v<C>,
                      "give the class a `using Inject = di::Inject<...>` list or a default constructor");
        return std::make_shared<C>();
    }
}

/// `Make<C>`, or the bound callable, chosen by the builder.
template <typename X>
struct Made {};

template <typename Concrete, typename First>
struct BoundOf {
    using Type = Concrete;
};
template <typename First>
struct BoundOf<void, First> {
    using Type = First;
};
template <typename X, typename First>
struct BoundOf<Made<X>, First> {
    using Type = X;
};

} // namespace detail

template <typename Concrete, typename... Contracts>
class BindingBuilder;

class Container {
public:
    /// A root container.
    Container();
    ~Container();
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;

    /// A container that resolves what it lacks from this one. This container disposes it first when it
    /// is disposed itself; the child may be disposed (or destroyed) earlier.
    std::unique_ptr<Container> CreateChild();
    Container* Parent() const;

    /// Starts a binding of one object under every type listed. End the statement with `AsSingle()`,
    /// `AsEager()`, `AsTransient()` or `FromInstance(...)`.
    template <typename... Contracts>
    [[nodiscard]] BindingBuilder<void, Contracts...> Bind() {
        static_assert(sizeof...(Contracts) > 0);
        return BindingBuilder<void, Contracts...>(*this);
    }

    /// Answers every request for `WeakRef<T>` without an id that nothing bound, from this container and
    /// its children, with one holder per `T` that this container keeps.
    void BindWeakRefs();

    /// The object bound as T (by id, when given). A `ResolveException` when there is none or two.
    template <typename T>
    std::shared_ptr<T> Resolve(std::string_view id = {}) {
        return std::static_pointer_cast<T>(
            ResolveErased(detail::RequestFor<T>(id, std::nullopt, false, false)));
    }
    /// Like `Resolve`, but null when nothing is bound as T (still an error for two bindings or a cycle).
    template <typename T>
    std::shared_ptr<T> TryResolve(std::string_view id = {}) {
        return std::static_pointer_cast<T>(
            ResolveErased(detail::RequestFor<T>(id, std::nullopt, false, true)));
    }
    /// Every object bound as T with that id: the root's first, each container's in binding order.
    /// Makes the singles not made yet.
    template <typename T>
    std::vector<std::shared_ptr<T>> ResolveAll(std::string_view id = {}) {
        return Cast<T>(ResolveAllErased(detail::RequestFor<T>(id, std::nullopt, false, false)));
    }
    /// A new C, built with its `Inject` arguments from this container; bound nowhere and owned by the
    /// caller.
    template <typename C>
    std::shared_ptr<C> Instantiate() {
        return std::static_pointer_cast<C>(Construct(typeid(C), &detail::Make<C>));
    }

    /// Makes the eager objects and initializes the held ones (see the top of this file). Once only.
    void Finish();
    bool IsFinished() const;
    void Tick();
    void LateTick();
    /// Idempotent; errors thrown by `Dispose()` of an object are logged. Afterwards the container
    /// refuses bindings and requests.
    void Dispose() noexcept;
    bool IsDisposed() const;

private:
    template <typename Concrete, typename... Contracts>
    friend class BindingBuilder;
    template <typename P>
    friend typename detail::ParamOf<P>::Type detail::ResolveParam(Container& container,
                                                                  std::type_index consumer);

    struct Impl;
    void Add(detail::BindingSpec spec);
    detail::Erased ResolveErased(const detail::Request& request);
    std::vector<detail::Erased> ResolveAllErased(const detail::Request& request);
    detail::Erased Construct(std::type_index type, detail::Erased (*make)(Container&));

    template <typename T>
    static std::vector<std::shared_ptr<T>> Cast(std::vector<detail::Erased> all) {
        std::vector<std::shared_ptr<T>> out;
        out.reserve(all.size());
        for (auto& e : all)
            out.push_back(std::static_pointer_cast<T>(std::move(e)));
        return out;
    }

    std::unique_ptr<Impl> _impl;
};

template <typename T>
void WeakRef<T>::Resolve(Container* container) const {
    if (container)
        Set(container->Resolve<T>());
    else
        Clear();
}

template <typename P>
typename detail::ParamOf<P>::Type detail::ResolveParam(Container& container, std::type_index consumer) {
    using Param = typename ParamOf<P>::Type;
    constexpr std::string_view id = ParamOf<P>::id;
    using T = std::remove_cvref_t<Param>;
    if constexpr (std::is_same_v<T, Container>) {
        static_assert(std::is_lvalue_reference_v<Param>, "take the container as Container&");
        return container;
    } else if constexpr (IsSharedPtr<T>::value) {
        using E = typename T::element_type;
        return std::static_pointer_cast<E>(
            container.ResolveErased(RequestFor<E>(id, consumer, false, false)));
    } else if constexpr (IsSharedVector<T>::value) {
        using E = typename T::value_type::element_type;
        auto all = container.ResolveAllErased(RequestFor<E>(id, consumer, false, false));
        T out;
        out.reserve(all.size());
        for (auto& e : all)
            out.push_back(std::static_pointer_cast<E>(std::move(e)));
        return out;
    } else if constexpr (IsWeakRef<T>::value) {
        constexpr bool byReference = std::is_reference_v<Param>;
        return *std::static_pointer_cast<T>(
            container.ResolveErased(RequestFor<T>(id, consumer, byReference, false)));
    } else {
        static_assert(std::is_lvalue_reference_v<Param>,
                      "inject T&, const T&, std::shared_ptr<T>, std::vector<std::shared_ptr<T>>, WeakRef<T> "
                      "or Container&");
        return *std::static_pointer_cast<T>(
            container.ResolveErased(RequestFor<T>(id, consumer, true, false)));
    }
}

/// One binding statement in the making; see the top of this file. Each call returns the next step.
template <typename Concrete, typename... Contracts>
class [[nodiscard]] BindingBuilder {
    using First = std::tuple_element_t<0, std::tuple<Contracts...>>;
    using Bound = typename detail::BoundOf<Concrete, First>::Type;

public:
    explicit BindingBuilder(Container& container)
        : _container(&container) {}

    /// Only requests with this id find the binding.
    BindingBuilder WithId(std::string id) && {
        _id = std::move(id);
        return std::move(*this);
    }
    /// Only the building of `Consumer` (through its `Inject` list) finds the binding.
    template <typename Consumer>
    BindingBuilder WhenInjectedInto() && {
        _consumer = std::type_index(typeid(Consumer));
        return std::move(*this);
    }

    template <typename C>
        requires std::is_void_v<Concrete>
    BindingBuilder<C, Contracts...> To() && {
        return BindingBuilder<C, Contracts...>(_container, std::move(_id), _consumer, {});
    }

    /// Binds an object made by `make(Container&)` (or `make()`), which returns a shared or unique
    /// pointer; end with `AsSingle()`, `AsEager()` or `AsTransient()`. The container passed is the one
    /// that holds the binding.
    template <typename F>
        requires std::is_void_v<Concrete>
    auto FromMethod(F make) && {
        using Result = decltype(Call(make, std::declval<Container&>()));
        using X = typename Result::element_type;
        std::function<detail::Erased(Container&)> fn = [make =
                                                            std::move(make)](Container& c) -> detail::Erased {
            return std::shared_ptr<X>(Call(make, c));
        };
        return BindingBuilder<detail::Made<X>, Contracts...>(_container, std::move(_id), _consumer,
                                                             std::move(fn));
    }

    /// Binds an existing object that outlives the container; the container does not own it.
    template <typename C>
        requires std::is_void_v<Concrete>
    void FromInstance(C& object) && {
        Commit<C>(detail::Lifetime::Instance,
                  detail::Erased(detail::Erased(), static_cast<void*>(std::addressof(object))), {});
    }
    /// Binds an existing object; the container shares its ownership.
    template <typename C>
        requires std::is_void_v<Concrete>
    void FromInstance(std::shared_ptr<C> object) && {
        if (!object)
            throw ArgumentNullException("object");
        Commit<C>(detail::Lifetime::Instance, std::static_pointer_cast<void>(std::move(object)), {});
    }

    /// Made on the first request, then shared.
    void AsSingle() && { Commit<Bound>(detail::Lifetime::Single, {}, Maker()); }
    /// Made when the container is finished (at once when it already is), then shared.
    void AsEager() && { Commit<Bound>(detail::Lifetime::Eager, {}, Maker()); }
    /// Made anew for each request and owned by the requester.
    void AsTransient() && { Commit<Bound>(detail::Lifetime::Transient, {}, Maker()); }

private:
    template <typename C2, typename... K>
    friend class BindingBuilder;

    BindingBuilder(Container* container, std::string id, std::optional<std::type_index> consumer,
                   std::function<detail::Erased(Container&)> make)
        : _container(container)
        , _id(std::move(id))
        , _consumer(consumer)
        , _make(std::move(make)) {}

    template <typename F>
    static auto Call(F& make, Container& c) {
        if constexpr (std::is_invocable_v<F&, Container&>)
            return make(c);
        else
            return make();
    }

    std::function<detail::Erased(Container&)> Maker() {
        if constexpr (std::is_same_v<Concrete, detail::Made<Bound>>)
            return std::move(_make);
        else
            return &detail::Make<Bound>;
    }

    template <typename C>
    void Commit(detail::Lifetime lifetime, detail::Erased instance,
                std::function<detail::Erased(Container&)> make) {
        static_assert((std::is_convertible_v<C*, Contracts*> && ...),
                      "the bound class must derive from every "
                      "type it is bound as");
        detail::BindingSpec spec;
        spec.contracts = {detail::ContractSpec{typeid(Contracts), &detail::Upcast<C, Contracts>}...};
        spec.lifetime = lifetime;
        spec.instance = std::move(instance);
        spec.make = std::move(make);
        spec.steps = &detail::StepsOf<C>;
        spec.madeAtFinish = detail::kMadeAtFinish<C>;
        spec.id = std::move(_id);
        spec.consumer = _consumer;
        _container->Add(std::move(spec));
    }

    Container* _container;
    std::string _id;
    std::optional<std::type_index> _consumer;
    std::function<detail::Erased(Container&)> _make;
};

} // namespace runtime::di
