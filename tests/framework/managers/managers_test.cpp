/*
 * Drives a manager container and single managers through init and uninit and compares the
 * resulting calls with an expected sequence. The fixture owns one string log; the container and
 * the managers hold a reference to it and append a line in their hooks, so the order across
 * objects can be read from a single vector. The test's manager types are entered in a scoped
 * registry first, because the expected error texts contain registered type names. Tests then start
 * a cycle on the container or directly on a manager, and check the log and the IsInited flags.
 */
#include "framework/managers/base_managers_container.hpp"
#include "framework/managers/register_manager_types.hpp"
#include "runtime/types/type_registry.hpp"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace framework {
namespace {

class NamedManager : public BaseManager {
public:
    // The log is held by reference, so the vector must outlive the manager. The name only labels
    // log lines and plays no part in lookup.
    NamedManager(std::string name, std::vector<std::string>& log)
        : _name(std::move(name))
        , _log(log) {}
    // Must be set before StartInit. Init writes its log line before it reads this flag, so a
    // failing manager still shows up in the log.
    bool failInit = false;

protected:
    void Init() override {
        _log.push_back("init " + _name);
        if (failInit)
            throw std::runtime_error("init failed");
    }
    void Uninit() override { _log.push_back("uninit " + _name); }

    std::string _name;
    std::vector<std::string>& _log;
};

// AudioManager and ViewManager are siblings: neither casts to the other, so one container can hold
// both, while a lookup by NamedManager matches either.
class AudioManager final : public NamedManager {
    using NamedManager::NamedManager;
};
class ViewManager final : public NamedManager {
    using NamedManager::NamedManager;
};

class TestContainer final : public BaseManagersContainer {
public:
    explicit TestContainer(std::vector<std::string>& log)
        : _log(log) {}

protected:
    void PreInit() override { _log.push_back("pre-init"); }
    void PostInit() override { _log.push_back("post-init"); }
    void PreUninit() override { _log.push_back("pre-uninit"); }
    void PostUninit() override { _log.push_back("post-uninit"); }

private:
    std::vector<std::string>& _log;
};

class ManagersTest : public ::testing::Test {
protected:
    ManagersTest() {
        RegisterManagerTypes(*_registry);
        auto m = _registry->Module("Framework.Tests");
        m.Class<NamedManager>("Framework.Tests.NamedManager").Base<BaseManager>();
        m.Class<AudioManager>("Framework.Tests.AudioManager").Base<NamedManager>();
        m.Class<ViewManager>("Framework.Tests.ViewManager").Base<NamedManager>();
    }

    // Members are destroyed in reverse order, so the registry outlives the container, and the log
    // outlives the container that refers to it.
    runtime::ScopedTypeRegistry _registry;
    std::vector<std::string> log;
    TestContainer container{log};
};

TEST_F(ManagersTest, InitAndUninitRunInRegistrationOrder) {
    auto a = std::make_shared<NamedManager>("A", log);
    container.RegisterManager(a);
    container.RegisterManager(std::make_shared<AudioManager>("B", log));
    container.RegisterManager(std::make_shared<ViewManager>("C", log));

    std::vector<int> priorities;
    for (const auto& [key, settings] : container.Registrations())
        priorities.push_back(settings.Priority);
    // No priority was passed in, so the container numbers registrations itself, counting up from
    // 1.
    EXPECT_EQ(priorities, (std::vector<int>{1, 2, 3}));

    int completed = 0;
    auto c = container.OnInitCompleted.Subscribe([&] { ++completed; });
    container.StartInit();
    EXPECT_TRUE(container.IsInited());
    EXPECT_TRUE(a->IsInited());
    EXPECT_EQ(completed, 1);

    container.StartUninit();
    // Uninit walks the managers in the same order as init, not in reverse.
    EXPECT_EQ(log,
              (std::vector<std::string>{"pre-init", "init A", "init B", "init C", "post-init", "pre-uninit",
                                        "uninit A", "uninit B", "uninit C", "post-uninit"}));
    EXPECT_FALSE(container.IsInited());
    EXPECT_FALSE(a->IsInited());
}

TEST_F(ManagersTest, UninitChainDoesNotStayAttachedToItsManagers) {
    auto a = std::make_shared<NamedManager>("A", log);
    container.RegisterManager(a);
    container.StartInit();
    container.StartUninit();
    log.clear();

    // A's own second cycle must not run the container's old continuation (and its PostUninit) again.
    a->StartInit();
    a->StartUninit();
    EXPECT_EQ(log, (std::vector<std::string>{"init A", "uninit A"}));
    EXPECT_EQ(a->OnUninitCompleted.Count(), 0u);

    container.StartInit();
    container.StartUninit();
    // The log was cleared after the first container cycle and A's own cycle adds no "post-uninit",
    // so this one entry belongs to the second container cycle.
    EXPECT_EQ(std::count(log.begin(), log.end(), "post-uninit"), 1);
}

TEST_F(ManagersTest, DoubleStepsAreRefusedWithTheRuntimeTypeName) {
    AudioManager audio("A", log);
    EXPECT_THROW(
        {
            try {
                audio.StartUninit();
            } catch (const runtime::Exception& e) {
                EXPECT_STREQ(e.what(), "Manager Framework.Tests.AudioManager, already uninited");
                // The text is checked inside the macro's statement; rethrowing lets EXPECT_THROW
                // see the exception as well.
                throw;
            }
        },
        runtime::Exception);
    audio.StartInit();
    try {
        audio.StartInit();
        FAIL();
    } catch (const runtime::Exception& e) {
        EXPECT_STREQ(e.what(), "Manager Framework.Tests.AudioManager, already inited");
    }
    // The refused second StartInit threw before reaching Init, so the log holds a single line.
    EXPECT_EQ(log, (std::vector<std::string>{"init A"}));
}

TEST_F(ManagersTest, LookupAndRegistrationFollowTheTypeTest) {
    auto first = std::make_shared<AudioManager>("A", log);
    auto second = std::make_shared<ViewManager>("B", log);
    container.RegisterManager(first);
    container.RegisterManager(second);
    EXPECT_EQ(container.GetManager<NamedManager>(), first); // the key is not consulted
    EXPECT_EQ(container.GetManager<ViewManager>(), second);
    EXPECT_EQ(container.GetManagers().size(), 2u);

    try {
        container.RegisterManager(std::make_shared<AudioManager>("C", log));
        FAIL();
    } catch (const runtime::Exception& e) {
        EXPECT_STREQ(e.what(),
                     "Can't add manager Framework.Tests.AudioManager to manager's container, because "
                     "it's already has manager, that can be cast to AudioManager");
    }
    // Naming the base type as key does not get round the check, since the managers already held
    // can be cast to BaseManager.
    EXPECT_THROW(container.RegisterManager<BaseManager>(std::make_shared<AudioManager>("D", log)),
                 runtime::Exception);
    try {
        container.RegisterManager(std::shared_ptr<ViewManager>());
        FAIL();
    } catch (const runtime::NullReferenceException& e) {
        EXPECT_STREQ(e.what(), "Can't add null manager to Manager Container");
    }
    EXPECT_EQ(container.GetManagers().size(), 2u);

    container.ClearManagers();
    EXPECT_EQ(container.GetManager<NamedManager>(), nullptr);
    log.clear();
    // With no managers left, the container still runs its own hooks around an empty walk.
    container.StartInit();
    EXPECT_EQ(log, (std::vector<std::string>{"pre-init", "post-init"}));
}

TEST_F(ManagersTest, FailingInitStopsTheWalk) {
    auto a = std::make_shared<NamedManager>("A", log);
    auto b = std::make_shared<AudioManager>("B", log);
    auto c = std::make_shared<ViewManager>("C", log);
    b->failInit = true;
    container.RegisterManager(a);
    container.RegisterManager(b);
    container.RegisterManager(c);
    EXPECT_THROW(container.StartInit(), std::runtime_error);
    EXPECT_TRUE(a->IsInited());
    EXPECT_FALSE(b->IsInited());
    EXPECT_FALSE(c->IsInited());
    EXPECT_FALSE(container.IsInited());
    // B logs and then throws. The exception leaves StartInit at once, so C is not reached and
    // "post-init" is missing, while A, done before the failure, is not rolled back.
    EXPECT_EQ(log, (std::vector<std::string>{"pre-init", "init A", "init B"}));
}

} // namespace
} // namespace framework
