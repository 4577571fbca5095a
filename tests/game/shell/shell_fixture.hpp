// The game's four contexts over a test registry: the core components plus a player marker.
#pragma once

#include "ecs/ecs.hpp"
#include "game/shell/api/ecs_contexts.hpp"
#include "game/shell/api/register_types.hpp"
#include "runtime/log.hpp"
#include "runtime/types/type_registry.hpp"

#include <gtest/gtest.h>
#include <memory>

namespace shell_test {

struct CPlayer final : ecs::IComponent {};
struct CLabel final : ecs::ValueComponent<int> {};
struct CLabelView final : ecs::ValueComponent<int> {};

// Gives a test fresh contexts over a registry of its own, and captures the log while it runs.
class ShellTest : public ::testing::Test {
protected:
    // Component types must be declared before the contexts are built; a derived fixture that adds
    // types has to rebuild them.
    ShellTest() {
        ecs::RegisterTypes(*registry);
        game::RegisterShellTypes(*registry);
        auto m = registry->Module("Tests.Shell");
        ecs::DeclareComponent<CPlayer>(m, "Tests.Shell.CPlayer").Attr<game::MissionCtx>();
        ecs::DeclareComponent<CLabel>(m, "Tests.Shell.CLabel").Attr<ecs::Shared>();
        ecs::DeclareComponent<CLabelView>(m, "Tests.Shell.CLabelView").Attr<game::VisualCtx>();
        contexts = std::make_unique<game::EcsContexts>();
    }
    // The contexts go before the shared instance, and both before the registry, a member that
    // outlives this body.
    ~ShellTest() override {
        contexts.reset();
        ecs::Contexts::DestroyInstance();
    }

    runtime::LogCapture log;
    runtime::ScopedTypeRegistry registry;
    std::unique_ptr<game::EcsContexts> contexts;
};

} // namespace shell_test
