// The whole game's types over a test registry, and the four contexts made from them.
#pragma once

#include "ecs/ecs.hpp"
#include "game/shell/api/ecs_contexts.hpp"
#include "main/catalogue.hpp"
#include "runtime/log.hpp"
#include "runtime/types/type_registry.hpp"

#include <gtest/gtest.h>
#include <memory>

namespace tutorial_test {

class TutorialTest : public ::testing::Test {
protected:
    TutorialTest() {
        petal::RegisterAllTypes(*registry);
        contexts = std::make_unique<game::EcsContexts>();
    }
    ~TutorialTest() override {
        contexts.reset();
        ecs::Contexts::DestroyInstance();
    }

    game::GameContext& Game() { return contexts->Game(); }

    runtime::LogCapture log;
    runtime::ScopedTypeRegistry registry;
    std::unique_ptr<game::EcsContexts> contexts;
};

} // namespace tutorial_test
