// The registry of the program's types. Modules are declared in dependency order and list their types
// in definition order, through one explicit `RegisterTypes(TypeRegistry&)` function per layer:
//
//     auto m = registry.Module("Velmora.Core.Serialization");
//     m.Interface<IReward>("Finance.Models.IReward");
//     m.Class<ChestReward>("Finance.Models.Reward.ChestReward")
//         .Base<RewardBase>()
//         .Implements<IReward>()
//         .Field("Amount", &ChestReward::Amount);
//
// A class may instead list its members itself in `static void Reflect(runtime::ClassBuilder<T>&)`, which
// `Class<T>` calls. Containers and pointers of registered types (`std::vector<T>`, `std::optional<T>`,
// `std::shared_ptr<T>`, `OrderedMap<K, V>`, ...) are described on first use and belong to no module.
// So are handle types: a class that names its target in `using HandleTarget = T;` and provides
// `static void* HandleGet(const void* handle)` and `static bool HandleSet(void* handle, void* target)`
// (see `HandleOps`) becomes a Handle-shaped type with T as its element.
//
// Lookups by `std::type_index` and by name are hash lookups. Nothing registers itself from a static.
#pragma once

#include "runtime/errors.hpp"
#include "runtime/ordered_map.hpp"
#include "runtime/types/type_info.hpp"

#include <array>
#include <concepts>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace runtime {

template <typename T>
class ClassBuilder;
template <typename E>
class EnumBuilder;
class ModuleBuilder;

class TypeRegistry {
public:
    /// Starts with the core module "System" holding the primitive types (bool, the integers, float,
    /// double, std::string).
    TypeRegistry();
    ~TypeRegistry();
    TypeRegistry(const TypeRegistry&) = delete;
    TypeRegistry& operator=(const TypeRegistry&) = delete;

    /// Declares the next module (or reopens one already declared, to add types at its end).
    ModuleBuilder Module(std::string name, bool dynamic = false);

    const std::vector<std::unique_ptr<ModuleInfo>>& Modules() const { return _modules; }
    const ModuleInfo* FindModule(std::string_view name) const;

    /// The type registered or described for `id`; null when unknown.
    const TypeInfo* Find(std::type_index id) const;

    /// The type of T: registered, primitive, or a container or pointer described now. An unregistered
    /// class is a `TypeLoadException`.
    template <typename T>
    const TypeInfo& Get();

    template <typename T>
    const TypeInfo* TryGet() {
        if (auto* t = Find(typeid(T)))
            return t;
        return nullptr;
    }

    /// A registered type by full name, ignoring ASCII case; the first registered wins. Null when none.
    const TypeInfo* FindByName(std::string_view fullName) const;

    /// Changes every time a registry is created, so caches keyed by a registry can tell it was replaced.
    std::uint64_t Generation() const { return _generation; }

    /// The registry that the process uses. Set by the program's start-up (and by tests); throws
    /// `InvalidOperationException` when none is installed.
    static TypeRegistry& Current();
    static bool HasCurrent();
    static void SetCurrent(TypeRegistry* registry);

    // Used by the builders.
    TypeInfo& Declare(std::type_index id, std::string fullName, ModuleInfo* module);
    TypeInfo& DeclareConstructed(std::type_index id, std::string displayName);

private:
    std::vector<std::unique_ptr<ModuleInfo>> _modules;
    std::unordered_map<std::type_index, std::unique_ptr<TypeInfo>> _types; // lookup only
    std::unordered_map<std::string, const TypeInfo*> _byLowerName;         // lookup only
    std::size_t _nextIndex = 0;
    std::uint64_t _generation;
};

/// Installs a fresh registry as the current one for its lifetime and restores the previous one.
class ScopedTypeRegistry {
public:
    ScopedTypeRegistry();
    ~ScopedTypeRegistry();
    ScopedTypeRegistry(const ScopedTypeRegistry&) = delete;
    ScopedTypeRegistry& operator=(const ScopedTypeRegistry&) = delete;
    TypeRegistry& operator*() { return _registry; }
    TypeRegistry* operator->() { return &_registry; }

private:
    TypeRegistry _registry;
    TypeRegistry* _previous;
    bool _hadPrevious;
};

namespace detail {

template <typename T>
const TypeInfo& ResolveType(TypeRegistry& registry) {
    return registry.Get<T>();
}

template <typename T>
TypeRef RefOf() {
    return TypeRef{typeid(T), &ResolveType<T>};
}

/// Whether `==` on T compiles: standard containers declare it for any element, so look inside them.
template <typename T>
struct DeepComparable : std::bool_constant<std::equality_comparable<T>> {};
template <typename T, typename A>
struct DeepComparable<std::vector<T, A>> : DeepComparable<T> {};
template <typename T, typename A>
struct DeepComparable<std::deque<T, A>> : DeepComparable<T> {};
template <typename T>
struct DeepComparable<std::optional<T>> : DeepComparable<T> {};
template <typename K, typename V, typename C, typename A>
struct DeepComparable<std::map<K, V, C, A>>
    : std::bool_constant<DeepComparable<K>::value && DeepComparable<V>::value> {};
template <typename K, typename V, typename H, typename Q>
struct DeepComparable<OrderedMap<K, V, H, Q>>
    : std::bool_constant<DeepComparable<K>::value && DeepComparable<V>::value> {};
template <typename T, typename C, typename A>
struct DeepComparable<std::set<T, C, A>> : DeepComparable<T> {};
template <typename T, typename H, typename Q>
struct DeepComparable<OrderedSet<T, H, Q>> : DeepComparable<T> {};

template <typename T>
ValueOps MakeValueOps() {
    ValueOps ops;
    ops.size = sizeof(T);
    ops.align = alignof(T);
    if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>)
        ops.construct = [](void* at) { new (at) T(); };
    if constexpr (std::is_destructible_v<T> && !std::is_abstract_v<T>)
        ops.destroy = [](void* at) { static_cast<T*>(at)->~T(); };
    if constexpr (std::is_copy_assignable_v<T> && !std::is_abstract_v<T>)
        ops.assign = [](void* to, const void* from) { *static_cast<T*>(to) = *static_cast<const T*>(from); };
    if constexpr (DeepComparable<T>::value)
        ops.equals = [](const void* a, const void* b) {
            return *static_cast<const T*>(a) == *static_cast<const T*>(b);
        };
    return ops;
}

template <typename T>
std::function<std::shared_ptr<void>()> MakeFactory() {
    if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>)
        return [] { return std::static_pointer_cast<void>(std::make_shared<T>()); };
    else
        return {};
}

/// Describes the containers and pointers that may appear as member types. Specialised below.
template <typename T>
struct Constructed {
    static constexpr bool value = false;
};

} // namespace detail

/// Declares one class, interface or value type; returned by `ModuleBuilder`.
template <typename T>
class ClassBuilder {
public:
    explicit ClassBuilder(TypeInfo& info)
        : _info(info) {}

    /// The base class (at most one, before any interface).
    template <typename B>
    ClassBuilder& Base() {
        static_assert(std::is_base_of_v<B, T>);
        _info._bases.insert(_info._bases.begin(), TypeInfo::BaseLink{detail::RefOf<B>(), &Cast<B>, false});
        return *this;
    }

    /// An implemented interface.
    template <typename I>
    ClassBuilder& Implements() {
        static_assert(std::is_base_of_v<I, T>);
        _info._bases.push_back(TypeInfo::BaseLink{detail::RefOf<I>(), &Cast<I>, true});
        return *this;
    }

    /// Marks this type as a form of the open generic `Definition` (registered with `GenericClass` or
    /// `GenericInterface`) over the type arguments `Args`.
    template <typename Definition, typename... Args>
    ClassBuilder& MadeFrom() {
        _info._madeFrom = detail::RefOf<Definition>();
        _info._arguments = {detail::RefOf<Args>()...};
        return *this;
    }

    /// A marker on the type.
    template <typename A, typename... Args>
    ClassBuilder& Attr(Args&&... args) {
        _info._attributes.push_back(std::make_shared<const A>(std::forward<Args>(args)...));
        return *this;
    }

    /// Not visible outside its module (the scan's "public only" filters skip it).
    ClassBuilder& Internal() {
        _info._public = false;
        return *this;
    }

    template <typename M>
    ClassBuilder& Field(std::string name, M T::* field) {
        auto& m = AddMember(std::move(name), MemberKind::Field, detail::RefOf<M>());
        m._address = [field](void* object) -> void* { return &(static_cast<T*>(object)->*field); };
        return *this;
    }

    template <typename M>
    ClassBuilder& StaticField(std::string name, M* field) {
        auto& m = AddMember(std::move(name), MemberKind::Field, detail::RefOf<M>());
        m._static = true;
        m._address = [field](void*) -> void* { return field; };
        return *this;
    }

    /// A property read through `get(const T&) -> M` and written through `set(T&, M)` (omit for a
    /// read-only property). Member function pointers work as well as lambdas.
    template <typename Getter, typename Setter = std::nullptr_t>
    ClassBuilder& Property(std::string name, Getter get, Setter set = nullptr) {
        using M = std::decay_t<std::invoke_result_t<Getter, const T&>>;
        auto& m = AddMember(std::move(name), MemberKind::Property, detail::RefOf<M>());
        m._get = [get](const void* object, void* out) {
            *static_cast<M*>(out) = std::invoke(get, *static_cast<const T*>(object));
        };
        if constexpr (!std::is_same_v<Setter, std::nullptr_t>)
            m._set = [set](void* object, const void* in) {
                std::invoke(set, *static_cast<T*>(object), *static_cast<const M*>(in));
            };
        return *this;
    }

    /// A marker on the member declared last.
    template <typename A, typename... Args>
    ClassBuilder& With(Args&&... args) {
        if (_info._members.empty())
            throw InvalidOperationException("With: no member declared yet");
        _info._members.back()._attributes.push_back(std::make_shared<const A>(std::forward<Args>(args)...));
        return *this;
    }

    TypeInfo& Info() { return _info; }

private:
    template <typename B>
    static void* Cast(void* object) {
        return static_cast<B*>(static_cast<T*>(object));
    }

    MemberInfo& AddMember(std::string name, MemberKind kind, TypeRef type) {
        auto& m = _info._members.emplace_back();
        m._name = std::move(name);
        m._kind = kind;
        m._declaring = &_info;
        m._type = type;
        return m;
    }

    TypeInfo& _info;
};

template <typename E>
class EnumBuilder {
public:
    explicit EnumBuilder(TypeInfo& info)
        : _info(info) {}

    /// The next member, in declaration order.
    EnumBuilder& Value(std::string name, E value) {
        _info._enum->members.push_back({std::move(name), static_cast<std::int64_t>(value)});
        return *this;
    }

    /// Marks the enum as a set of bit flags.
    EnumBuilder& Flags() {
        _info._attributes.push_back(std::make_shared<const FlagsAttribute>());
        return *this;
    }

    template <typename A, typename... Args>
    EnumBuilder& Attr(Args&&... args) {
        _info._attributes.push_back(std::make_shared<const A>(std::forward<Args>(args)...));
        return *this;
    }

    TypeInfo& Info() { return _info; }

private:
    TypeInfo& _info;
};

class ModuleBuilder {
public:
    ModuleBuilder(TypeRegistry& registry, ModuleInfo& module)
        : _registry(registry)
        , _module(module) {}

    template <typename T>
    ClassBuilder<T> Class(std::string fullName) {
        static_assert(std::is_class_v<T>);
        return Make<T>(std::move(fullName), TypeKind::Class);
    }

    template <typename T>
    ClassBuilder<T> Interface(std::string fullName) {
        return Make<T>(std::move(fullName), TypeKind::Interface);
    }

    /// A value type: copied, never shared.
    template <typename T>
    ClassBuilder<T> Struct(std::string fullName) {
        return Make<T>(std::move(fullName), TypeKind::Struct);
    }

    /// An open generic class or interface: C++ has no type for a template itself, so `Tag` (any class
    /// nobody instantiates through the registry) stands for it. Its forms name it in `MadeFrom`.
    template <typename Tag>
    ClassBuilder<Tag> GenericClass(std::string fullName) {
        return MakeDefinition<Tag>(std::move(fullName), TypeKind::Class);
    }
    template <typename Tag>
    ClassBuilder<Tag> GenericInterface(std::string fullName) {
        return MakeDefinition<Tag>(std::move(fullName), TypeKind::Interface);
    }

    template <typename E>
    EnumBuilder<E> Enum(std::string fullName);

    template <typename A, typename... Args>
    ModuleBuilder& Attr(Args&&... args) {
        _module.attributes.push_back(std::make_shared<const A>(std::forward<Args>(args)...));
        return *this;
    }

    ModuleInfo& Info() { return _module; }

private:
    template <typename T>
    ClassBuilder<T> Make(std::string fullName, TypeKind kind);
    template <typename Tag>
    ClassBuilder<Tag> MakeDefinition(std::string fullName, TypeKind kind) {
        auto& info = _registry.Declare(typeid(Tag), std::move(fullName), &_module);
        detail::SetKind(info, kind, TypeCode::Object, false, true, {}, {});
        info._openDefinition = true;
        return ClassBuilder<Tag>(info);
    }

    TypeRegistry& _registry;
    ModuleInfo& _module;
};

namespace detail {
template <typename T>
concept HasReflect = requires(ClassBuilder<T>& b) { T::Reflect(b); };

} // namespace detail

template <typename T>
ClassBuilder<T> ModuleBuilder::Make(std::string fullName, TypeKind kind) {
    auto& info = _registry.Declare(typeid(T), std::move(fullName), &_module);
    detail::SetKind(info, kind, TypeCode::Object, kind == TypeKind::Struct, std::is_abstract_v<T>,
                    detail::MakeValueOps<T>(), detail::MakeFactory<T>());
    ClassBuilder<T> builder(info);
    if constexpr (detail::HasReflect<T>)
        T::Reflect(builder);
    return builder;
}

template <typename E>
EnumBuilder<E> ModuleBuilder::Enum(std::string fullName) {
    static_assert(std::is_enum_v<E>);
    using U = std::underlying_type_t<E>;
    auto& info = _registry.Declare(typeid(E), std::move(fullName), &_module);
    TypeCode code = sizeof(U) == 1   ? (std::is_signed_v<U> ? TypeCode::SByte : TypeCode::Byte)
                    : sizeof(U) == 2 ? (std::is_signed_v<U> ? TypeCode::Int16 : TypeCode::UInt16)
                    : sizeof(U) == 4 ? (std::is_signed_v<U> ? TypeCode::Int32 : TypeCode::UInt32)
                                     : (std::is_signed_v<U> ? TypeCode::Int64 : TypeCode::UInt64);
    detail::SetKind(info, TypeKind::Enum, code, true, false, detail::MakeValueOps<E>(),
                    detail::MakeFactory<E>());
    auto& e = detail::MakeEnumInfo(info);
    e.isSigned = std::is_signed_v<U>;
    e.width = sizeof(U);
    e.toInt = [](const void* v) { return static_cast<std::int64_t>(*static_cast<const E*>(v)); };
    e.fromInt = [](void* v, std::int64_t n) { *static_cast<E*>(v) = static_cast<E>(static_cast<U>(n)); };
    return EnumBuilder<E>(info);
}

// ---- containers and pointers ---------------------------------------------------------------------

namespace detail {

template <typename T>
struct ListTraits {
    static ListOps Ops() {
        ListOps ops{};
        ops.size = [](const void* l) { return static_cast<const T*>(l)->size(); };
        ops.at = [](const void* l, std::size_t i) -> const void* { return &(*static_cast<const T*>(l))[i]; };
        ops.atMutable = [](void* l, std::size_t i) -> void* { return &(*static_cast<T*>(l))[i]; };
        ops.clear = [](void* l) { static_cast<T*>(l)->clear(); };
        ops.append = [](void* l) -> void* { return &static_cast<T*>(l)->emplace_back(); };
        return ops;
    }
};

template <typename T>
struct MapTraits {
    static MapOps Ops() {
        MapOps ops{};
        ops.size = [](const void* m) { return static_cast<const T*>(m)->size(); };
        ops.forEach = [](const void* m, const std::function<void(const void*, const void*)>& visit) {
            for (const auto& [k, v] : *static_cast<const T*>(m))
                visit(&k, &v);
        };
        ops.clear = [](void* m) { static_cast<T*>(m)->clear(); };
        ops.slot = [](void* m, const void* key) -> void* {
            return &(*static_cast<T*>(m))[*static_cast<const typename T::key_type*>(key)];
        };
        return ops;
    }
};

template <typename T, typename Item>
struct SetTraits {
    static SetOps Ops() {
        SetOps ops{};
        ops.size = [](const void* s) { return static_cast<const T*>(s)->size(); };
        ops.forEach = [](const void* s, const std::function<void(const void*)>& visit) {
            for (const auto& item : *static_cast<const T*>(s))
                visit(&item);
        };
        ops.clear = [](void* s) { static_cast<T*>(s)->clear(); };
        ops.insert = [](void* s, const void* item) {
            if constexpr (requires(T& t, const Item& i) { t.Add(i); })
                return static_cast<T*>(s)->Add(*static_cast<const Item*>(item));
            else
                return static_cast<T*>(s)->insert(*static_cast<const Item*>(item)).second;
        };
        return ops;
    }
};

template <typename Holder, typename E>
struct PointerTraits {
    static PointerOps Ops() {
        PointerOps ops{};
        ops.get = [](const void* h) -> const void* { return static_cast<const Holder*>(h)->get(); };
        ops.dynamicType = [](const void* h) -> std::type_index {
            auto* p = static_cast<const Holder*>(h)->get();
            if (!p)
                return typeid(void);
            if constexpr (std::is_polymorphic_v<E>)
                return typeid(*p);
            else
                return typeid(E);
        };
        ops.mostDerived = [](const void* h) -> void* {
            auto* p = static_cast<const Holder*>(h)->get();
            if constexpr (std::is_polymorphic_v<E>)
                return p ? dynamic_cast<void*>(const_cast<std::remove_const_t<E>*>(p)) : nullptr;
            else
                return const_cast<std::remove_const_t<E>*>(p);
        };
        ops.reset = [](void* h) { static_cast<Holder*>(h)->reset(); };
        ops.adopt = [](void* h, std::shared_ptr<void> object, void* asElement) {
            if constexpr (requires { typename Holder::weak_type; })
                *static_cast<Holder*>(h) = Holder(std::move(object), static_cast<E*>(asElement));
            else
                throw NotSupportedException("Only shared pointers can hold objects read from data");
        };
        return ops;
    }
};

template <typename T>
struct Constructed<std::vector<T>> {
    static constexpr bool value = true;
    static void Describe(TypeInfo& info) {
        FinishConstructed(info, TypeShape::List, {RefOf<T>()}, MakeValueOps<std::vector<T>>(),
                          MakeFactory<std::vector<T>>());
    }
    static ListOps Ops() { return ListTraits<std::vector<T>>::Ops(); }
    static constexpr const char* name = "List";
    static constexpr GenericDefinition definition = GenericDefinition::List;
};

template <typename T>
struct Constructed<std::deque<T>> {
    static constexpr bool value = true;
    static void Describe(TypeInfo& info) {
        FinishConstructed(info, TypeShape::List, {RefOf<T>()}, MakeValueOps<std::deque<T>>(),
                          MakeFactory<std::deque<T>>());
    }
    static ListOps Ops() { return ListTraits<std::deque<T>>::Ops(); }
    static constexpr const char* name = "Queue";
    static constexpr GenericDefinition definition = GenericDefinition::Queue;
};

template <typename K, typename V, typename H, typename Q>
struct Constructed<OrderedMap<K, V, H, Q>> {
    using Map = OrderedMap<K, V, H, Q>;
    static constexpr bool value = true;
    static void Describe(TypeInfo& info) {
        FinishConstructed(info, TypeShape::Map, {RefOf<K>(), RefOf<V>()}, MakeValueOps<Map>(),
                          MakeFactory<Map>());
    }
    static MapOps Ops() { return MapTraits<Map>::Ops(); }
    static constexpr const char* name = "Dictionary";
    static constexpr GenericDefinition definition = GenericDefinition::Dictionary;
};

template <typename K, typename V, typename C, typename A>
struct Constructed<std::map<K, V, C, A>> {
    using Map = std::map<K, V, C, A>;
    static constexpr bool value = true;
    static void Describe(TypeInfo& info) {
        FinishConstructed(info, TypeShape::Map, {RefOf<K>(), RefOf<V>()}, MakeValueOps<Map>(),
                          MakeFactory<Map>());
    }
    static MapOps Ops() { return MapTraits<Map>::Ops(); }
    static constexpr const char* name = "SortedDictionary";
    static constexpr GenericDefinition definition = GenericDefinition::SortedDictionary;
};

template <typename T, typename H, typename Q>
struct Constructed<OrderedSet<T, H, Q>> {
    using Set = OrderedSet<T, H, Q>;
    static constexpr bool value = true;
    static void Describe(TypeInfo& info) {
        FinishConstructed(info, TypeShape::Set, {RefOf<T>()}, MakeValueOps<Set>(), MakeFactory<Set>());
    }
    static SetOps Ops() { return SetTraits<Set, T>::Ops(); }
    static constexpr const char* name = "HashSet";
    static constexpr GenericDefinition definition = GenericDefinition::HashSet;
};

template <typename T, typename C, typename A>
struct Constructed<std::set<T, C, A>> {
    using Set = std::set<T, C, A>;
    static constexpr bool value = true;
    static void Describe(TypeInfo& info) {
        FinishConstructed(info, TypeShape::Set, {RefOf<T>()}, MakeValueOps<Set>(), MakeFactory<Set>());
    }
    static SetOps Ops() { return SetTraits<Set, T>::Ops(); }
    static constexpr const char* name = "SortedSet";
    static constexpr GenericDefinition definition = GenericDefinition::SortedSet;
};

template <typename T>
struct Constructed<std::optional<T>> {
    static constexpr bool value = true;
    static void Describe(TypeInfo& info) {
        FinishConstructed(info, TypeShape::Optional, {RefOf<T>()}, MakeValueOps<std::optional<T>>(),
                          MakeFactory<std::optional<T>>());
    }
    static OptionalOps Ops() {
        OptionalOps ops{};
        ops.has = [](const void* o) { return static_cast<const std::optional<T>*>(o)->has_value(); };
        ops.get = [](const void* o) -> const void* {
            auto* opt = static_cast<const std::optional<T>*>(o);
            return opt->has_value() ? &**opt : nullptr;
        };
        ops.emplace = [](void* o) -> void* { return &static_cast<std::optional<T>*>(o)->emplace(); };
        ops.reset = [](void* o) { static_cast<std::optional<T>*>(o)->reset(); };
        return ops;
    }
    static constexpr const char* name = "Nullable";
    static constexpr GenericDefinition definition = GenericDefinition::Nullable;
};

template <typename T>
struct Constructed<std::shared_ptr<T>> {
    static constexpr bool value = true;
    static void Describe(TypeInfo& info) {
        FinishConstructed(info, TypeShape::Pointer, {RefOf<std::remove_const_t<T>>()},
                          MakeValueOps<std::shared_ptr<T>>(), MakeFactory<std::shared_ptr<T>>());
    }
    static PointerOps Ops() { return PointerTraits<std::shared_ptr<T>, T>::Ops(); }
    static constexpr const char* name = "Shared";
    static constexpr GenericDefinition definition = GenericDefinition::Shared;
};

template <typename T>
struct Constructed<std::unique_ptr<T>> {
    static constexpr bool value = true;
    static void Describe(TypeInfo& info) {
        FinishConstructed(info, TypeShape::Pointer, {RefOf<std::remove_const_t<T>>()},
                          MakeValueOps<std::unique_ptr<T>>(), MakeFactory<std::unique_ptr<T>>());
    }
    static PointerOps Ops() { return PointerTraits<std::unique_ptr<T>, T>::Ops(); }
    static constexpr const char* name = "Unique";
    static constexpr GenericDefinition definition = GenericDefinition::Unique;
};

/// A type that describes itself as a handle (see the file comment).
template <typename T>
concept SelfDescribedHandle = requires(const void* c, void* m) {
    typename T::HandleTarget;
    { T::HandleGet(c) } -> std::same_as<void*>;
    { T::HandleSet(m, m) } -> std::same_as<bool>;
};

[[noreturn]] void ThrowUnregistered();

} // namespace detail

template <typename T>
const TypeInfo& TypeRegistry::Get() {
    if (auto* known = Find(typeid(T)))
        return *known;
    using C = detail::Constructed<T>;
    if constexpr (detail::SelfDescribedHandle<T>) {
        auto& info = DeclareConstructed(typeid(T), "Handle");
        detail::FinishConstructed(info, TypeShape::Handle, {detail::RefOf<typename T::HandleTarget>()},
                                  detail::MakeValueOps<T>(), detail::MakeFactory<T>());
        detail::SetDefinition(info, GenericDefinition::Handle);
        detail::InstallHandle(info, HandleOps{&T::HandleGet, &T::HandleSet});
        return info;
    } else if constexpr (C::value) {
        auto& info = DeclareConstructed(typeid(T), C::name);
        C::Describe(info);
        detail::SetDefinition(info, C::definition);
        auto ops = C::Ops();
        if constexpr (std::is_same_v<decltype(ops), ListOps>)
            detail::InstallList(info, ops);
        else if constexpr (std::is_same_v<decltype(ops), MapOps>)
            detail::InstallMap(info, ops);
        else if constexpr (std::is_same_v<decltype(ops), SetOps>)
            detail::InstallSet(info, ops);
        else if constexpr (std::is_same_v<decltype(ops), OptionalOps>)
            detail::InstallOptional(info, ops);
        else
            detail::InstallPointer(info, ops);
        return info;
    } else {
        detail::ThrowUnregistered();
    }
}

} // namespace runtime
