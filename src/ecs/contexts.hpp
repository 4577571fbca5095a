// The registry of contexts, found by scanning the registered types.
//
// A context is declared as a class derived from `ContextAttribute` and registered with that base:
//
//     class MissionCtx final : public ecs::ContextAttribute {};
//     m.Class<MissionCtx>("Petal.MissionCtx").Base<ecs::ContextAttribute>();
//
// A component names its contexts by carrying their markers, or goes into every context with `Shared`:
//
//     ecs::DeclareComponent<CTimer>(m, "Petal.Mission.CTimer").Attr<MissionCtx>();
//
// `Contexts` builds one context per concrete context class, in type-scan order; each context's
// components are sorted by full class name (ordinal), which fixes their indices. The shared registry
// (`Contexts::CreateInstance()`) lives until `DestroyInstance`; contexts handed out stay alive while
// something holds them. Typed access (`ContextWrapper<C>`, `TypedMatcher<C, ...>`, `TypedContext<C>`)
// goes through the shared registry; a context class's lookup is a table read after the first.
#pragma once

#include "ecs/context.hpp"
#include "runtime/types/attribute.hpp"
#include "runtime/types/type_registry.hpp"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace ecs {

/// Base of the context classes. Its name is the registered short name of the concrete class without a
/// trailing "Attribute", then without a trailing "Context".
class ContextAttribute : public runtime::Attribute {
public:
    ~ContextAttribute() override = 0;

    /// The concrete class must be registered in the current type registry.
    std::string name() const;

    static std::string GetName(const runtime::TypeInfo& type);
    static std::string GetName(const ContextAttribute& attribute) { return attribute.name(); }
    template <typename C>
    static std::string GetName() {
        return GetName(runtime::TypeRegistry::Current().Get<C>());
    }
};

/// The framework's own context, named "Default".
class Default final : public ContextAttribute {};

/// On a component class (or a base of it): the component is in every context.
class Shared final : public runtime::Attribute {};

namespace detail {
int NextContextClassId();
template <typename C>
int ContextClassId() {
    static const int id = NextContextClassId();
    return id;
}
} // namespace detail

class Contexts {
public:
    static constexpr int startCreationIndex = 1;
    static constexpr bool useSafeRetainCounter = true;

    /// Scans `registry` (the current one by default) and builds every context. Two context classes with
    /// one name, a context class that cannot be made, or a component class not declared through
    /// `DeclareComponent` is a `ContextsException`. A component without a context marker, or naming an
    /// unknown one, is logged and skipped.
    Contexts();
    explicit Contexts(runtime::TypeRegistry& registry);
    Contexts(const Contexts&) = delete;
    Contexts& operator=(const Contexts&) = delete;

    /// Builds the shared registry once; later calls do nothing.
    static void CreateInstance();
    /// Forgets the shared registry; contexts still held elsewhere live on.
    static void DestroyInstance();
    /// Null before `CreateInstance`.
    static Contexts* SharedInstance();
    static void SharedInstance(std::shared_ptr<Contexts> contexts);

    /// The scanned contexts in scan order.
    const std::vector<std::shared_ptr<Context>>& allContexts() const { return _contextList; }
    Context& defaultContext() const { return *_defaultContext; }

    /// The context of that name. An unknown name logs "No components registered in context '<name>'!"
    /// once and gives a new empty context, kept under that name but not in `allContexts`.
    Context& GetContext(const std::string& name) { return *GetShared(name); }
    std::shared_ptr<Context> GetShared(const std::string& name);
    template <typename C>
    Context& GetContext() {
        return *GetShared<C>();
    }
    template <typename C>
    std::shared_ptr<Context> GetShared() {
        auto id = static_cast<std::size_t>(detail::ContextClassId<C>());
        if (id >= _byClass.size())
            _byClass.resize(id + 1);
        if (!_byClass[id])
            _byClass[id] = GetShared(ContextAttribute::GetName<C>());
        return _byClass[id];
    }

    /// `GetContext` on the shared registry (`InvalidOperationException` when there is none).
    static Context& Get(const std::string& name);
    template <typename C>
    static Context& Get() {
        return RequireShared().GetContext<C>();
    }
    static Contexts& RequireShared();

    /// Makes a `SafeRetainCounter` (the setting above) for each entity.
    static RetainCounterFactory GetRetainCounter();

private:
    std::unordered_map<std::string, std::shared_ptr<Context>> _contextLookup; // lookup only
    std::vector<std::shared_ptr<Context>> _contextList;
    Context* _defaultContext = nullptr;
    std::vector<std::shared_ptr<Context>> _byClass; // by context class number
};

/// The index of T in context class C's context of the shared registry (not-in-context error otherwise).
template <typename C, typename T>
struct ContextComponentIndex {
    static int value() { return ComponentIndex<T>::FindIn(&Contexts::Get<C>().contextInfo()); }
};

/// -1 for no context; otherwise the index of T in it (not-in-context error when absent).
template <typename T>
int FindComponentIndexIn(const Context* context) {
    return context ? ComponentIndex<T>::FindIn(&context->contextInfo()) : -1;
}

/// The shared all-of and any-of matchers of classes in context class C: the same object on every call
/// while the registry lives.
template <typename C, typename... Ts>
struct TypedMatcher {
    template <typename T>
    static int idx() {
        return ContextComponentIndex<C, T>::value();
    }
    static const Matcher& All() { return Contexts::Get<C>().contextInfo().template AllOf<Ts...>(); }
    static const Matcher& Any() { return Contexts::Get<C>().contextInfo().template AnyOf<Ts...>(); }
};

namespace MatcherExtensions {
/// A new matcher: `matcher` with the none-of list of these classes of context C. The shared typed
/// matchers stay as they are.
template <typename C, typename... Ts>
Matcher NoneOf(const Matcher& matcher) {
    return Contexts::Get<C>().contextInfo().template NoneOf<Ts...>(matcher);
}
} // namespace MatcherExtensions

/// Typed access to context class C's context without a wrapper; looked up on every call.
template <typename C>
struct TypedContext {
    static Context& Instance() { return Contexts::Get<C>(); }
    template <typename... Ts>
    static Group& AllOf() {
        return Instance().template AllOf<Ts...>();
    }
    template <typename... Ts>
    static Group& AnyOf() {
        return Instance().template AnyOf<Ts...>();
    }
};

namespace detail {
struct ContextHolder {
    std::shared_ptr<Context> held;
};
} // namespace detail

/// Base of a game context class: the typed handle of C's context in the shared registry, fixed at
/// construction.
template <typename C>
class ContextWrapper : private detail::ContextHolder, public IContextWrapper {
protected:
    ContextWrapper()
        : detail::ContextHolder{Contexts::RequireShared().template GetShared<C>()}
        , IContextWrapper(*held) {}
};

} // namespace ecs
