/*
 * Builds the contexts by scanning registered types and keeps the process-wide instance that typed
 * access goes through. The constructor works in stages: collect context classes, sort component
 * classes into them by marker, then fix each context's component order and create it. After that,
 * lookups go by name through one map, which also takes in contexts made on demand for unknown
 * names.
 */
#include "ecs/contexts.hpp"

#include "ecs/string_extensions.hpp"
#include "foundation/types/types.hpp"
#include "runtime/log.hpp"

#include <algorithm>

namespace ecs {

// Pure virtual in the header, yet derived destructors call it, so it needs this body.
ContextAttribute::~ContextAttribute() = default;

std::string ContextAttribute::name() const {
    // `typeid(*this)` gives the concrete marker class, so one base method serves every context
    // class.
    const auto* type = runtime::TypeRegistry::Current().Find(typeid(*this));
    if (!type)
        throw runtime::InvalidOperationException("A context class must be registered before use");
    return GetName(*type);
}

std::string ContextAttribute::GetName(const runtime::TypeInfo& type) {
    // The order matters: "MissionContextAttribute" loses "Attribute" first and then "Context",
    // leaving "Mission". The other way round would stop at "MissionContext".
    return StringExtension::RemoveSuffix(StringExtension::RemoveSuffix(type.Name(), "Attribute"), "Context");
}

namespace detail {
int NextContextClassId() {
    // Hands out dense numbers of context classes; they only address tables.
    static int next = 0;
    return next++;
}
} // namespace detail

namespace {

std::shared_ptr<Contexts>& SharedSlot() {
    // The one process-wide registry the game's typed wrappers reach.
    static std::shared_ptr<Contexts> shared;
    return shared;
}

struct Pending {
    std::string name;
    std::vector<const runtime::TypeInfo*> types;
};

ComponentType TypeOf(const runtime::TypeInfo& type) {
    // Looks at the class's own attributes only. A declared base must not satisfy the check,
    // because its `create` would make the base class instead of this one.
    const auto* declared = type.GetAttribute<ComponentTypeAttribute>(false);
    if (!declared)
        throw ContextsException("Component " + std::string(type.FullName()) +
                                " must be registered through DeclareComponent");
    return ComponentType{&type, declared->typeId, declared->create};
}

} // namespace

Contexts::Contexts()
    : Contexts(runtime::TypeRegistry::Current()) {}

Contexts::Contexts(runtime::TypeRegistry& registry) {
    const runtime::TypeInfo& contextBase = registry.Get<ContextAttribute>();
    const runtime::TypeInfo& componentBase = registry.Get<IComponent>();

    // 1. The context classes, in scan order.
    std::vector<Pending> pending;
    auto contextTypes = foundation::Types::EnumerateAll(registry, [&](const runtime::TypeInfo& t) {
        return t.IsAssignableTo(contextBase) && !t.IsAbstract();
    });
    for (const auto* t : contextTypes) {
        if (!t->CanCreate())
            throw ContextsException("Context class " + std::string(t->FullName()) +
                                    " has no constructor without arguments");
        auto instance = t->Create(); // made as the scan requires; its name is the class's
        std::string name = ContextAttribute::GetName(*t);
        // Names are the lookup keys, so a second class with the same shortened name is refused
        // here, before any context is built.
        for (const auto& p : pending)
            if (p.name == name)
                throw ContextsException("Two context classes are named '" + name + "'");
        pending.push_back(Pending{std::move(name), {}});
    }

    // 2.-4. The component classes of every module, split into shared ones and those of named contexts.
    std::vector<const runtime::TypeInfo*> shared;
    for (const auto& module : registry.Modules())
        for (const auto* t : module->types) {
            if (!t->IsClass() || !t->IsPublic() || t->IsAbstract() ||
                t->FullName().find('+') != std::string_view::npos || !t->IsAssignableTo(componentBase))
                continue;
            // Tested before the context markers, so a component with both kinds is added once to
            // each context and its own markers are not read. The `true` also accepts the marker
            // from a base class.
            if (t->HasAttribute<Shared>(true)) {
                shared.push_back(t);
                continue;
            }
            bool any = false;
            // Unlike `Shared`, context markers count only when placed on the class itself.
            for (const auto& a : t->OwnAttributes()) {
                const auto* ctx = dynamic_cast<const ContextAttribute*>(a.get());
                if (!ctx)
                    continue;
                // Set before the name is looked up, so an unknown context is reported once and not
                // also as a missing marker.
                any = true;
                std::string name = ctx->name();
                auto it = std::find_if(pending.begin(), pending.end(),
                                       [&](const Pending& p) { return p.name == name; });
                if (it == pending.end())
                    runtime::Log::Error("Unknown context name '" + name + "' on component '" +
                                        std::string(t->FullName()) + "'");
                else
                    it->types.push_back(t);
            }
            if (!any)
                runtime::Log::Error("Component " + std::string(t->FullName()) + " has no Context attribute!");
        }
    if (!shared.empty())
        for (auto& p : pending)
            p.types.insert(p.types.end(), shared.begin(), shared.end());

    // Contexts, with components sorted by full name.
    std::string defaultName = ContextAttribute::GetName<Default>();
    for (auto& p : pending) {
        // The sorted position becomes the component index: "Petal.Mission.CServedCustomers" gets 0
        // and "Petal.Mission.CTimer" gets 1. Adding or renaming a component can therefore shift
        // the indices of others, so they should not be stored across such changes. Shared
        // components are sorted in with the rest and may have a different index in each context.
        std::stable_sort(p.types.begin(), p.types.end(),
                         [](const auto* a, const auto* b) { return a->FullName() < b->FullName(); });
        std::vector<ComponentType> types;
        types.reserve(p.types.size());
        for (const auto* t : p.types)
            types.push_back(TypeOf(*t));
        auto info = std::make_shared<const ContextInfo>(p.name, std::move(types), p.name == defaultName);
        auto context =
            std::make_shared<Context>(info->totalComponents(), startCreationIndex, info, GetRetainCounter());
        _contextLookup.emplace(p.name, context);
        _contextList.push_back(std::move(context));
    }
    // A plain pointer, kept valid by the owning map and list. It stays null when no scanned
    // context has the default name, so `defaultContext()` requires that one was found.
    if (auto it = _contextLookup.find(defaultName); it != _contextLookup.end())
        _defaultContext = it->second.get();
}

void Contexts::CreateInstance() {
    // The slot is assigned after construction succeeds; if the scan throws, it stays empty and a
    // later call scans again.
    if (!SharedSlot())
        SharedSlot() = std::make_shared<Contexts>();
}

void Contexts::DestroyInstance() {
    SharedSlot().reset();
}

Contexts* Contexts::SharedInstance() {
    return SharedSlot().get();
}

// Replaces the current registry, and a null pointer clears it. Wrappers made earlier keep the
// context they took from the previous one.
void Contexts::SharedInstance(std::shared_ptr<Contexts> contexts) {
    SharedSlot() = std::move(contexts);
}

Contexts& Contexts::RequireShared() {
    if (!SharedSlot())
        throw runtime::InvalidOperationException("The shared contexts are not created");
    return *SharedSlot();
}

Context& Contexts::Get(const std::string& name) {
    return RequireShared().GetContext(name);
}

std::shared_ptr<Context> Contexts::GetShared(const std::string& name) {
    if (auto it = _contextLookup.find(name); it != _contextLookup.end())
        return it->second;
    runtime::Log::Warning("No components registered in context '" + name + "'!");
    auto info = std::make_shared<const ContextInfo>(name, std::vector<ComponentType>{}, false);
    auto context = std::make_shared<Context>(0, startCreationIndex, info, GetRetainCounter());
    // Remembering the empty context keeps the warning to once per name and gives later callers the
    // same object. It is left out of `_contextList`, which holds scanned contexts.
    _contextLookup.emplace(name, context);
    return context;
}

RetainCounterFactory Contexts::GetRetainCounter() {
    // The two lambdas have different types; the declared return type converts whichever is chosen.
    // Neither captures anything, so a factory does not depend on the registry's lifetime.
    if constexpr (useSafeRetainCounter)
        return [](Entity& e) -> std::unique_ptr<IRetainCounter> {
            return std::make_unique<SafeRetainCounter>(e);
        };
    else
        return [](Entity&) -> std::unique_ptr<IRetainCounter> {
            return std::make_unique<UnsafeRetainCounter>();
        };
}

} // namespace ecs
