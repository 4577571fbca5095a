#include "runtime/types/type_registry.hpp"

#include "runtime/text/ascii.hpp"

#include <atomic>

namespace runtime {

namespace {

TypeRegistry* g_current = nullptr;
std::atomic<std::uint64_t> g_generations{0};

template <typename T>
void AddPrimitive(TypeRegistry& registry, ModuleInfo* module, const char* name, TypeCode code) {
    auto& info = registry.Declare(typeid(T), name, module);
    detail::SetKind(info, TypeKind::Primitive, code, !std::is_same_v<T, std::string>, false,
                    detail::MakeValueOps<T>(), detail::MakeFactory<T>());
}

} // namespace

// ---- TypeInfo ------------------------------------------------------------------------------------

TypeInfo::TypeInfo(TypeRegistry& registry, std::type_index id)
    : _registry(&registry)
    , _id(id) {}

const TypeInfo& TypeInfo::GenericArgument(std::size_t index) const {
    if (index >= _arguments.size())
        throw IndexOutOfRangeException();
    return _arguments[index].resolve(*_registry);
}

const TypeInfo* TypeInfo::GenericTypeDefinition() const {
    return _madeFrom ? &_madeFrom->resolve(*_registry) : nullptr;
}

const TypeInfo* TypeInfo::BaseType() const {
    for (const auto& b : _bases)
        if (!b.isInterface)
            return &b.type.resolve(*_registry);
    return nullptr;
}

std::vector<const TypeInfo*> TypeInfo::Interfaces() const {
    std::vector<const TypeInfo*> all;
    auto add = [&](const TypeInfo* t) {
        if (std::find(all.begin(), all.end(), t) == all.end())
            all.push_back(t);
    };
    for (const auto& b : _bases) {
        if (!b.isInterface)
            continue;
        auto& iface = b.type.resolve(*_registry);
        add(&iface);
        for (auto* inherited : iface.Interfaces())
            add(inherited);
    }
    if (auto* base = BaseType())
        for (auto* inherited : base->Interfaces())
            add(inherited);
    return all;
}

bool TypeInfo::IsAssignableTo(const TypeInfo& other) const {
    if (&other == this)
        return true;
    for (const auto& b : _bases)
        if (b.type.resolve(*_registry).IsAssignableTo(other))
            return true;
    return false;
}

void* TypeInfo::UpcastTo(const TypeInfo& target, void* object) const {
    if (&target == this || !object)
        return object;
    for (const auto& b : _bases)
        if (void* hit = b.type.resolve(*_registry).UpcastTo(target, b.cast(object)))
            return hit;
    return nullptr;
}

void TypeInfo::VisitAttributes(bool inherit, const std::function<void(const Attribute&)>& visit) const {
    for (const auto& a : _attributes)
        visit(*a);
    if (!inherit)
        return;
    for (const TypeInfo* base = BaseType(); base; base = base->BaseType())
        for (const auto& a : base->_attributes)
            if (a->Inherited())
                visit(*a);
    for (auto* iface : Interfaces())
        for (const auto& a : iface->_attributes)
            if (a->Inherited())
                visit(*a);
}

const MemberInfo* TypeInfo::FindMember(std::string_view name) const {
    for (const TypeInfo* t = this; t; t = t->BaseType())
        for (const auto& m : t->_members)
            if (m.Name() == name)
                return &m;
    return nullptr;
}

std::shared_ptr<void> TypeInfo::Create() const {
    if (!_create)
        throw InvalidOperationException("Cannot create an instance of " + _fullName +
                                        ": it is abstract or has no constructor without arguments");
    return _create();
}

// ---- MemberInfo ----------------------------------------------------------------------------------

const TypeInfo& MemberInfo::Type() const {
    if (!_resolved)
        _resolved = &_type.resolve(_declaring->Registry());
    return *_resolved;
}

void MemberInfo::Get(const void* object, void* out) const {
    if (_address) {
        auto* assign = Type().Ops().assign;
        if (!assign)
            throw InvalidOperationException("Member '" + _name + "' cannot be copied");
        assign(out, _address(const_cast<void*>(object)));
        return;
    }
    if (!_get)
        throw InvalidOperationException("Member '" + _name + "' cannot be read");
    _get(object, out);
}

void MemberInfo::Set(void* object, const void* value) const {
    if (_address) {
        auto* assign = Type().Ops().assign;
        if (!assign)
            throw InvalidOperationException("Member '" + _name + "' cannot be assigned");
        assign(_address(object), value);
        return;
    }
    if (!_set)
        throw InvalidOperationException("Property '" + _name + "' is read-only");
    _set(object, value);
}

// ---- TypeRegistry --------------------------------------------------------------------------------

TypeRegistry::TypeRegistry()
    : _generation(++g_generations) {
    auto system = Module("System");
    auto* m = &system.Info();
    AddPrimitive<bool>(*this, m, "System.Boolean", TypeCode::Boolean);
    AddPrimitive<char>(*this, m, "System.Char", TypeCode::Char);
    AddPrimitive<std::int8_t>(*this, m, "System.SByte", TypeCode::SByte);
    AddPrimitive<std::uint8_t>(*this, m, "System.Byte", TypeCode::Byte);
    AddPrimitive<std::int16_t>(*this, m, "System.Int16", TypeCode::Int16);
    AddPrimitive<std::uint16_t>(*this, m, "System.UInt16", TypeCode::UInt16);
    AddPrimitive<std::int32_t>(*this, m, "System.Int32", TypeCode::Int32);
    AddPrimitive<std::uint32_t>(*this, m, "System.UInt32", TypeCode::UInt32);
    AddPrimitive<std::int64_t>(*this, m, "System.Int64", TypeCode::Int64);
    AddPrimitive<std::uint64_t>(*this, m, "System.UInt64", TypeCode::UInt64);
    AddPrimitive<float>(*this, m, "System.Single", TypeCode::Single);
    AddPrimitive<double>(*this, m, "System.Double", TypeCode::Double);
    AddPrimitive<std::string>(*this, m, "System.String", TypeCode::String);
}

TypeRegistry::~TypeRegistry() {
    if (g_current == this)
        g_current = nullptr;
}

ModuleBuilder TypeRegistry::Module(std::string name, bool dynamic) {
    for (auto& m : _modules)
        if (m->name == name)
            return ModuleBuilder(*this, *m);
    auto& m = _modules.emplace_back(std::make_unique<ModuleInfo>());
    m->name = std::move(name);
    m->dynamic = dynamic;
    return ModuleBuilder(*this, *m);
}

const ModuleInfo* TypeRegistry::FindModule(std::string_view name) const {
    for (auto& m : _modules)
        if (m->name == name)
            return m.get();
    return nullptr;
}

const TypeInfo* TypeRegistry::Find(std::type_index id) const {
    auto it = _types.find(id);
    return it == _types.end() ? nullptr : it->second.get();
}

const TypeInfo* TypeRegistry::FindByName(std::string_view fullName) const {
    auto it = _byLowerName.find(Ascii::ToLower(fullName));
    return it == _byLowerName.end() ? nullptr : it->second;
}

TypeInfo& TypeRegistry::Declare(std::type_index id, std::string fullName, ModuleInfo* module) {
    if (fullName.empty())
        throw ArgumentException("A registered type needs a full name", "fullName");
    if (Find(id))
        throw InvalidOperationException("Type '" + fullName + "' is registered twice");
    auto info = std::unique_ptr<TypeInfo>(new TypeInfo(*this, id));
    info->_index = _nextIndex++;
    info->_fullName = std::move(fullName);
    std::string_view full = info->_fullName;
    auto dot = full.rfind('.');
    std::string_view last = dot == std::string_view::npos ? full : full.substr(dot + 1);
    info->_namespace = dot == std::string_view::npos ? std::string() : std::string(full.substr(0, dot));
    auto plus = last.rfind('+');
    info->_name = std::string(plus == std::string_view::npos ? last : last.substr(plus + 1));
    info->_module = module;
    auto& ref = *info;
    _byLowerName.try_emplace(Ascii::ToLower(ref._fullName), &ref);
    if (module)
        module->types.push_back(&ref);
    _types.emplace(id, std::move(info));
    return ref;
}

TypeInfo& TypeRegistry::DeclareConstructed(std::type_index id, std::string displayName) {
    auto info = std::unique_ptr<TypeInfo>(new TypeInfo(*this, id));
    info->_index = _nextIndex++;
    info->_fullName = displayName;
    info->_name = std::move(displayName);
    auto& ref = *info;
    _types.emplace(id, std::move(info));
    return ref;
}

TypeRegistry& TypeRegistry::Current() {
    if (!g_current)
        throw InvalidOperationException("No type registry is installed");
    return *g_current;
}

bool TypeRegistry::HasCurrent() {
    return g_current != nullptr;
}

void TypeRegistry::SetCurrent(TypeRegistry* registry) {
    g_current = registry;
}

ScopedTypeRegistry::ScopedTypeRegistry()
    : _previous(TypeRegistry::HasCurrent() ? &TypeRegistry::Current() : nullptr)
    , _hadPrevious(TypeRegistry::HasCurrent()) {
    TypeRegistry::SetCurrent(&_registry);
}

ScopedTypeRegistry::~ScopedTypeRegistry() {
    TypeRegistry::SetCurrent(_hadPrevious ? _previous : nullptr);
}

// ---- builders' helpers ---------------------------------------------------------------------------

namespace detail {

void SetKind(TypeInfo& info, TypeKind kind, TypeCode code, bool valueType, bool abstract, ValueOps ops,
             std::function<std::shared_ptr<void>()> create) {
    info._kind = kind;
    info._code = code;
    info._valueType = valueType;
    info._abstract = abstract;
    info._ops = ops;
    info._create = std::move(create);
}

void FinishConstructed(TypeInfo& info, TypeShape shape, std::vector<TypeRef> arguments, ValueOps ops,
                       std::function<std::shared_ptr<void>()> create) {
    info._kind = TypeKind::Constructed;
    info._code = TypeCode::Object;
    info._shape = shape;
    info._arguments = std::move(arguments);
    info._ops = ops;
    info._create = std::move(create);
    // "List<System.Int32>": readable in messages; never used as a key.
    std::string name = info._name + "<";
    for (std::size_t i = 0; i < info._arguments.size(); ++i) {
        auto* known = info.Registry().Find(info._arguments[i].id);
        name += (i ? "," : "");
        name += known ? std::string(known->FullName()) : std::string("?");
    }
    name += ">";
    info._fullName = name;
    info._name = name;
}

EnumInfo& MakeEnumInfo(TypeInfo& info) {
    info._enum = std::make_unique<EnumInfo>();
    return *info._enum;
}

void InstallList(TypeInfo& info, ListOps ops) {
    info._list = std::make_unique<ListOps>(ops);
}
void InstallMap(TypeInfo& info, MapOps ops) {
    info._map = std::make_unique<MapOps>(ops);
}
void InstallSet(TypeInfo& info, SetOps ops) {
    info._set = std::make_unique<SetOps>(ops);
}
void InstallOptional(TypeInfo& info, OptionalOps ops) {
    info._optional = std::make_unique<OptionalOps>(ops);
}
void InstallPointer(TypeInfo& info, PointerOps ops) {
    info._pointer = std::make_unique<PointerOps>(ops);
}

void InstallHandle(TypeInfo& info, HandleOps ops) {
    info._handle = std::make_unique<HandleOps>(ops);
}

void SetDefinition(TypeInfo& info, GenericDefinition definition) {
    info._definition = definition;
}

void ThrowUnregistered() {
    throw TypeLoadException("A type used here was never registered with the type registry");
}

} // namespace detail

} // namespace runtime
