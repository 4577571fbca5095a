/*
 * Turns an ordered list of component classes into the lookup tables of a context. Class numbers
 * are handed out from a process-wide counter, and the constructor inverts the list into a table
 * from class number to component index, which the typed lookups in the header read. List order is
 * therefore index order.
 */
#include "ecs/context_info.hpp"

#include "ecs/contexts.hpp"
#include "ecs/debug/inspector_marks.hpp"
#include "ecs/errors.hpp"
#include "ecs/string_extensions.hpp"

namespace ecs {

namespace detail {

int NextComponentTypeId() {
    // Hands out the dense class numbers; they only address tables and never reach any output.
    static int next = 0;
    return next++;
}

// Counted apart from the component classes, because these numbers address each context's table of
// cached matchers and a shared counter would leave gaps in both tables.
int NextMatcherKeyId() {
    static int next = 0;
    return next++;
}

void ThrowNotInContext(std::type_index type, const ContextInfo& info) {
    std::string name = "(unregistered component)";
    // The registry is consulted just for a readable name, so the error is still raised when there
    // is no current registry or the class is unknown to it.
    if (runtime::TypeRegistry::HasCurrent())
        if (const auto* t = runtime::TypeRegistry::Current().Find(type))
            name = std::string(t->FullName());
    throw ComponentIsNotInContextException(name, info.name());
}

} // namespace detail

namespace {
std::vector<std::string> NamesOf(const std::vector<ComponentType>& types) {
    std::vector<std::string> names;
    names.reserve(types.size());
    for (const auto& t : types)
        names.push_back(ComponentStringExtension::RemoveComponentSuffix(t.type->Name()));
    return names;
}
} // namespace

ContextInfo::ContextInfo(std::string name, std::vector<std::string> componentNames,
                         std::vector<ComponentType> componentTypes, bool isDefault)
    : _name(std::move(name))
    , _componentNames(std::make_shared<const std::vector<std::string>>(std::move(componentNames)))
    , _componentTypes(std::move(componentTypes))
    , _isDefault(isDefault) {
    // An empty class list is accepted with any number of names; the class lookups then give -1 and
    // the display names fall back to the component names.
    if (!_componentTypes.empty() && _componentTypes.size() != _componentNames->size())
        throw runtime::ArgumentException("One component class per component name is needed",
                                         "componentTypes");
    // Inverts the list: classes numbered 5 and 2 at indices 0 and 1 give a table of six entries,
    // with 0 at position 5, 1 at position 2 and -1 elsewhere. A class listed twice keeps its first
    // index.
    for (std::size_t i = 0; i < _componentTypes.size(); ++i) {
        auto id = static_cast<std::size_t>(_componentTypes[i].typeId);
        if (id >= _indexByTypeId.size())
            _indexByTypeId.resize(id + 1, -1);
        if (_indexByTypeId[id] < 0)
            _indexByTypeId[id] = static_cast<int>(i);
    }
    _displayNames.reserve(_componentNames->size());
    for (std::size_t i = 0; i < _componentNames->size(); ++i)
        _displayNames.push_back(_componentTypes.empty() ? (*_componentNames)[i]
                                                        : ComponentStringExtension::RemoveComponentSuffix(
                                                              TypeSerializationExtension::ToCompilableString(
                                                                  *_componentTypes[i].type)));
}

// The list is copied, not moved, into the delegated call: argument order is unspecified, and a
// move could empty it before `NamesOf` reads it.
ContextInfo::ContextInfo(std::string name, std::vector<ComponentType> componentTypes, bool isDefault)
    : ContextInfo(std::move(name), NamesOf(componentTypes), componentTypes, isDefault) {}

// Compares addresses, so `type` must be the very object held by the registry that the component
// list was built from.
int ContextInfo::Find(const runtime::TypeInfo& type) const {
    for (std::size_t i = 0; i < _componentTypes.size(); ++i)
        if (_componentTypes[i].type == &type)
            return static_cast<int>(i);
    return -1;
}

void RegisterTypes(runtime::TypeRegistry& registry) {
    auto m = registry.Module("Velmora.Tavrin");
    m.Interface<IComponent>("Tavrin.IComponent");
    m.Interface<IUnique>("Tavrin.IUnique");
    m.Interface<IModifiable>("Tavrin.IModifiable");
    m.Interface<IResetable>("Tavrin.IResetable");
    m.Interface<IEntityIdRef>("Tavrin.IEntityIdRef");
    m.Class<ContextAttribute>("Tavrin.ContextAttribute");
    // The base link is what lets the context scan pick this class up.
    m.Class<Default>("Tavrin.Default").Base<ContextAttribute>();
    m.Class<Shared>("Tavrin.Shared");
    m.Class<DontDrawComponentAttribute>("Tavrin.VisualDebugging.DontDrawComponentAttribute");
    m.Class<TimerDrawer>("Tavrin.VisualDebugging.TimerDrawer");
    m.Class<ToStringDrawer>("Tavrin.VisualDebugging.ToStringDrawer");
}

std::shared_ptr<const ContextInfo> ComponentCatalogue::Build(std::string contextName, bool isDefault) const {
    return std::make_shared<const ContextInfo>(std::move(contextName), _types, isDefault);
}

} // namespace ecs
