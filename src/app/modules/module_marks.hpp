// Markers a module class carries in the type registry (a marker on a base class counts for the class):
//
//     m.Class<MissionModuleInstaller>("Game.Mission.MissionModuleInstaller")
//         .Implements<IModuleInstaller>()
//         .Attr<DynamicModule>()
//         .Attr<ExecuteAfter>(typeid(PlayLocationModuleInstaller));
#pragma once

#include "runtime/types/attribute.hpp"

#include <functional>
#include <memory>
#include <typeindex>

namespace runtime::di {
class Container;
}

namespace app {

class StaticModule final : public runtime::Attribute {};
class DynamicModule final : public runtime::Attribute {};
/// The class is skipped, with a warning.
class DisabledModule final : public runtime::Attribute {};

/// The module runs after the named module, which must be of the same scope and contract.
class ExecuteAfter final : public runtime::Attribute {
public:
    explicit ExecuteAfter(std::type_index module)
        : Module(module) {}
    std::type_index Module;
};

/// How the container builds an initializer with its constructor arguments. `ContainerFactory::Of<T>()`
/// gives the factory of a class with an `Inject` list (or a default constructor).
class ContainerFactory final : public runtime::Attribute {
public:
    using Make = std::function<std::shared_ptr<void>(runtime::di::Container&)>;
    explicit ContainerFactory(Make make)
        : Create(std::move(make)) {}
    bool Inherited() const override { return false; }

    template <typename T>
    static ContainerFactory Of();

    Make Create;
};

} // namespace app

#include "runtime/di/container.hpp"

namespace app {

template <typename T>
ContainerFactory ContainerFactory::Of() {
    return ContainerFactory(
        [](runtime::di::Container& c) -> std::shared_ptr<void> { return c.Instantiate<T>(); });
}

} // namespace app
