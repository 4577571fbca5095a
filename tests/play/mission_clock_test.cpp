// The mission's clock against the game's: a countdown in the mission moves by the frames' game time,
// once per frame, whatever the screens and scopes above it do.
#include "engine/scene/time.hpp"
#include "engine/scene/world.hpp"
#include "game/shell/api/core_components.hpp"
#include "game/shell/api/ecs_contexts.hpp"
#include "game/shell/api/timer_extensions.hpp"
#include "screens_fixture.hpp"

namespace {

class MissionClockTest : public play::ScreensFixture {};

TEST_F(MissionClockTest, AMissionCountdownRunsAtGameTime) {
    ASSERT_TRUE(InHub({.seed = 5, .drawing = false}));
    ASSERT_TRUE(IntoMission());
    auto& mission = App().Resolve<game::IEcsContexts>()->Mission();
    ecs::Entity& limit = mission.CreateEntity();
    game::CTimerEntityExtensions::Add<game::CTimeoutTimer>(limit, 100, 100, std::nullopt, false);

    double elapsed = 0;
    for (int frame = 0; frame < 10 * 60; ++frame) {
        ASSERT_EQ(host->Step(1), 1);
        elapsed += host->GetWorld().GetTime().deltaTime;
    }
    ASSERT_GT(elapsed, 5.0) << "the mission hardly ran";
    // The timer was added after this frame's tick, so it starts counting on the next one.
    EXPECT_NEAR(100.0 - limit.Get<game::CTimeoutTimer>()->Current, elapsed, 1.0 / 60 + 1e-3);
}

} // namespace
