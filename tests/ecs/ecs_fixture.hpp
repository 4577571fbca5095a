// Components and a context shared by the framework's tests.
#pragma once

#include "ecs/ecs.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace ecs_test {

// EcsTest adds the types from here to CPausedComponent to its catalogue in this same order. Tests
// lean on the resulting indices: the error texts in entity_test.cpp name CA at index 0 and CB at
// index 1, so a new component belongs at the end.
struct CA : ecs::IComponent {};
struct CB : ecs::IComponent {};
struct CC : ecs::IComponent {};
struct CTimer : ecs::ValueComponent<float> {};
struct CCount : ecs::ValueComponent<int> {};
struct CName : ecs::ValueComponent<std::string> {};
struct CLong : ecs::ValueComponent<std::int64_t> {};
struct CTarget : ecs::EntityRefComponent {};
struct CDict : ecs::DictionaryComponent<std::string, int> {};
struct CScore : ecs::ValueComponent<int>, ecs::IUnique {};
struct CPausedComponent : ecs::IComponent, ecs::IUnique {};
// Known to the type registry but not added to the catalogue, so that asking the context for it
// fails. Tests of ComponentIsNotInContextException depend on it staying out.
struct CNotInContext : ecs::IComponent {};

/// Implements every hook and records what the framework did to it.
struct CHooked : ecs::IComponent, ecs::IModifiable, ecs::IResetable, ecs::IEntityIdRef {
    bool mod = false;
    // Starts at -1 so that an id nobody assigned differs from the 0 found after a removal.
    int id = -1;
    int resets = 0;
    int payload = 0;
    bool modified() const override { return mod; }
    void modified(bool v) override { mod = v; }
    // Only counts. payload is left as it was, which lets a test see that a pooled instance keeps
    // its contents.
    void Reset() override { ++resets; }
    int entityId() const override { return id; }
    void entityId(int v) override { id = v; }
};

class EcsTest : public ::testing::Test {
protected:
    EcsTest() {
        ecs::RegisterTypes(*registry);
        // A separate module gives the type a registered name, which the error text prints, without
        // making it part of "Tests".
        registry->Module("Tests.Other").Class<CNotInContext>("Tests.CNotInContext");
        ecs::ComponentCatalogue catalogue(*registry, "Tests");
        catalogue.Add<CA>("Tests.CA")
            .Add<CB>("Tests.CB")
            .Add<CC>("Tests.CC")
            .Add<CTimer>("Tests.CTimer")
            .Add<CCount>("Tests.CCount")
            .Add<CName>("Tests.CName")
            .Add<CLong>("Tests.CLong")
            .Add<CTarget>("Tests.CTarget")
            .Add<CDict>("Tests.CDict")
            .Add<CScore>("Tests.CScore")
            .Add<CPausedComponent>("Tests.CPausedComponent")
            .Add<CHooked>("Tests.CHooked");
        info = catalogue.Build("Game");
        context = std::make_unique<ecs::Context>(info);
    }

    int Idx(int i) const { return i; }
    template <typename T>
    int IndexOf() const {
        return ecs::ComponentIndex<T>::FindIn(info.get());
    }

    // Members are destroyed in reverse order: the context goes first, then the info it was built
    // from, then the registry.
    runtime::ScopedTypeRegistry registry;
    std::shared_ptr<const ecs::ContextInfo> info;
    std::unique_ptr<ecs::Context> context;
};

/// Records entity and group events as short texts ("added CA", "G1 removed e3"...).
struct EventLog {
    std::vector<std::string> lines;
    runtime::ConnectionSet connections;

    void Watch(ecs::Entity& e) {
        // The handlers capture this, so a log must stay at the same address while its
        // subscriptions live.
        connections += e.OnComponentAdded.Subscribe([this](ecs::Entity& en, int i, const ecs::ComponentPtr&) {
            lines.push_back("added " + en.contextInfo().componentNames()[i]);
        });
        connections +=
            e.OnComponentRemoved.Subscribe([this](ecs::Entity& en, int i, const ecs::ComponentPtr&) {
                lines.push_back("removed " + en.contextInfo().componentNames()[i]);
            });
        connections += e.OnComponentReplaced.Subscribe(
            [this](ecs::Entity& en, int i, const ecs::ComponentPtr& a, const ecs::ComponentPtr& b) {
                // Compares instances, not values. The same pointer on both sides reads as
                // "modified", and so does null on both sides, which is what committing an absent
                // component gives.
                lines.push_back(std::string(a == b ? "modified " : "replaced ") +
                                en.contextInfo().componentNames()[i]);
            });
    }
    void Watch(ecs::Group& g, const std::string& name) {
        connections += g.OnEntityAdded.Subscribe(
            [this, name](ecs::Group&, ecs::Entity& e, int, const ecs::ComponentPtr&) {
                // Entities are named by creation index, which starts at 1 in a new context, so the
                // first one shows as "e1".
                lines.push_back(name + " added e" + std::to_string(e.creationIndex()));
            });
        connections += g.OnEntityRemoved.Subscribe(
            [this, name](ecs::Group&, ecs::Entity& e, int, const ecs::ComponentPtr&) {
                lines.push_back(name + " removed e" + std::to_string(e.creationIndex()));
            });
        connections +=
            g.OnEntityUpdated.Subscribe([this, name](ecs::Group&, ecs::Entity& e, int,
                                                     const ecs::ComponentPtr&, const ecs::ComponentPtr&) {
                lines.push_back(name + " updated e" + std::to_string(e.creationIndex()));
            });
    }
    // Leaves the log empty, so a test step sees just the events raised since the previous call.
    std::vector<std::string> Take() { return std::exchange(lines, {}); }
};

inline std::vector<int> CreationIndices(const ecs::EntityArray& entities) {
    std::vector<int> out;
    for (auto* e : entities)
        out.push_back(e->creationIndex());
    return out;
}

} // namespace ecs_test
