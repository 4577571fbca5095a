// What a context knows about its components: its name and, by component index, each component's name
// and class. A component class's index in a context is read from a table inside its `ContextInfo`,
// addressed by a dense number of the C++ class: one bounds check and one load, no hashing.
//
// The component list of a context is an explicit, ordered catalogue; one line per component registers
// the class in the type registry (when it is new there) and gives it the next index:
//
//     ecs::RegisterTypes(registry);                      // the framework's own interfaces, once
//     ecs::ComponentCatalogue mission(registry, "Petal.Mission");
//     mission.Add<CTimer>("Petal.Mission.CTimer")
//            .Add<CServedCustomers>("Petal.Mission.CServedCustomers");
//     auto info = mission.Build("Mission");
#pragma once

#include "ecs/component.hpp"
#include "ecs/matcher.hpp"
#include "runtime/types/attribute.hpp"
#include "runtime/types/type_registry.hpp"

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace ecs {

class ContextInfo;

namespace detail {
int NextComponentTypeId();
int NextMatcherKeyId();
[[noreturn]] void ThrowNotInContext(std::type_index type, const ContextInfo& info);
} // namespace detail

/// A dense number per component class, stable for the process; only ever a table position.
template <typename T>
int ComponentTypeId() {
    static const int id = detail::NextComponentTypeId();
    return id;
}

/// One component class of a context: its registered type, its dense number and how to make one.
struct ComponentType {
    const runtime::TypeInfo* type = nullptr;
    int typeId = -1;
    ComponentPtr (*create)() = nullptr;

    template <typename T>
    static ComponentType Of(runtime::TypeRegistry& registry) {
        static_assert(std::is_base_of_v<IComponent, T>);
        return ComponentType{&registry.Get<T>(), ComponentTypeId<T>(),
                             []() -> ComponentPtr { return std::make_shared<T>(); }};
    }
};

class ContextInfo {
public:
    /// `componentTypes` may be empty for made-up information; otherwise one per name.
    ContextInfo(std::string name, std::vector<std::string> componentNames,
                std::vector<ComponentType> componentTypes, bool isDefault);
    /// Names derived from the classes: the short name without a trailing "Component".
    ContextInfo(std::string name, std::vector<ComponentType> componentTypes, bool isDefault);

    const std::string& name() const { return _name; }
    const std::vector<std::string>& componentNames() const { return *_componentNames; }
    const Matcher::Names& sharedComponentNames() const { return _componentNames; }
    const std::vector<ComponentType>& componentTypes() const { return _componentTypes; }
    bool isDefault() const { return _isDefault; }
    int totalComponents() const { return static_cast<int>(_componentNames->size()); }

    /// Position of the class in `componentTypes`, -1 when absent.
    int Find(const runtime::TypeInfo& type) const;
    int FindTypeId(int typeId) const {
        return typeId >= 0 && static_cast<std::size_t>(typeId) < _indexByTypeId.size()
                   ? _indexByTypeId[typeId]
                   : -1;
    }
    template <typename T>
    int Find() const {
        return FindTypeId(ComponentTypeId<T>());
    }

    /// The class's display name without "Component" (the component name when there are no classes).
    const std::string& DisplayName(int index) const { return _displayNames[static_cast<std::size_t>(index)]; }

    /// The shared all-of (any-of) matcher of these classes, with this context's names; built once.
    template <typename... Ts>
    const Matcher& AllOf() const;
    template <typename... Ts>
    const Matcher& AnyOf() const;
    /// A copy of `matcher` with the none-of list of these classes; the shared matchers stay as they are.
    template <typename... Ts>
    Matcher NoneOf(const Matcher& matcher) const;

private:
    template <bool All, typename... Ts>
    const Matcher& Typed() const;

    std::string _name;
    Matcher::Names _componentNames;
    std::vector<ComponentType> _componentTypes;
    bool _isDefault;
    std::vector<int> _indexByTypeId;
    std::vector<std::string> _displayNames;
    mutable std::vector<std::unique_ptr<Matcher>> _typedMatchers; // by typed-matcher key
};

/// The index of component class T in a context; fails with `ComponentIsNotInContextException` when T is
/// not one of its components (every time: failures are not remembered).
template <typename T>
struct ComponentIndex {
    static int FindIn(const ContextInfo* info) {
        if (!info)
            return -1;
        int index = info->Find<T>();
        if (index < 0)
            detail::ThrowNotInContext(typeid(T), *info);
        return index;
    }
};

namespace detail {
template <bool All, typename... Ts>
int MatcherKey() {
    static const int id = NextMatcherKeyId();
    return id;
}
} // namespace detail

template <bool All, typename... Ts>
const Matcher& ContextInfo::Typed() const {
    auto key = static_cast<std::size_t>(detail::MatcherKey<All, Ts...>());
    if (key >= _typedMatchers.size())
        _typedMatchers.resize(key + 1);
    auto& slot = _typedMatchers[key];
    if (!slot) {
        std::vector<int> indices{ComponentIndex<Ts>::FindIn(this)...};
        slot = std::make_unique<Matcher>(All ? Matcher::AllOf(std::move(indices))
                                             : Matcher::AnyOf(std::move(indices)));
        slot->SetComponentNames(_componentNames);
    }
    return *slot;
}

template <typename... Ts>
const Matcher& ContextInfo::AllOf() const {
    return Typed<true, Ts...>();
}

template <typename... Ts>
const Matcher& ContextInfo::AnyOf() const {
    return Typed<false, Ts...>();
}

template <typename... Ts>
Matcher ContextInfo::NoneOf(const Matcher& matcher) const {
    return matcher.NoneOf(std::vector<int>{ComponentIndex<Ts>::FindIn(this)...});
}

/// What the scan needs to make and index a component class; attached by `DeclareComponent`.
class ComponentTypeAttribute final : public runtime::Attribute {
public:
    ComponentTypeAttribute(int typeId, ComponentPtr (*create)())
        : typeId(typeId)
        , create(create) {}
    bool Inherited() const override { return false; }
    int typeId;
    ComponentPtr (*create)();
};

/// Registers a component class in `module` (implementing `IComponent` and the hooks it derives from)
/// so that the context scan can find it; add context markers on the returned builder.
template <typename T>
runtime::ClassBuilder<T> DeclareComponent(runtime::ModuleBuilder& module, std::string fullName) {
    static_assert(std::is_base_of_v<IComponent, T>);
    auto c = module.template Class<T>(std::move(fullName));
    c.template Implements<IComponent>();
    if constexpr (std::is_base_of_v<IUnique, T>)
        c.template Implements<IUnique>();
    if constexpr (std::is_base_of_v<IModifiable, T>)
        c.template Implements<IModifiable>();
    if constexpr (std::is_base_of_v<IResetable, T>)
        c.template Implements<IResetable>();
    if constexpr (std::is_base_of_v<IEntityIdRef, T>)
        c.template Implements<IEntityIdRef>();
    c.template Attr<ComponentTypeAttribute>(ComponentTypeId<T>(),
                                            []() -> ComponentPtr { return std::make_shared<T>(); });
    return c;
}

/// Registers the framework's interfaces (module "Velmora.Tavrin"). Call once, before any catalogue.
void RegisterTypes(runtime::TypeRegistry& registry);

/// The ordered component list of one context.
class ComponentCatalogue {
public:
    /// Components new to the registry are registered in `moduleName` (declared, or reopened).
    ComponentCatalogue(runtime::TypeRegistry& registry, std::string moduleName)
        : _registry(registry)
        , _module(registry.Module(std::move(moduleName))) {}

    /// Appends T; registers it in the catalogue's module unless the registry knows it already (a
    /// component that several contexts share is registered by its first catalogue).
    template <typename T>
    ComponentCatalogue& Add(std::string fullName) {
        if (!_registry.Find(typeid(T)))
            DeclareComponent<T>(_module, std::move(fullName));
        _types.push_back(ComponentType::Of<T>(_registry));
        return *this;
    }

    const std::vector<ComponentType>& Types() const { return _types; }
    std::shared_ptr<const ContextInfo> Build(std::string contextName, bool isDefault = false) const;

private:
    runtime::TypeRegistry& _registry;
    runtime::ModuleBuilder _module;
    std::vector<ComponentType> _types;
};

} // namespace ecs
