// The location's part of the developer console: its two variables, and the actions registered through
// it leaving with the location.
#include "app/native/debug_console.hpp"
#include "game/location/module/cheats_game_installer.hpp"
#include "runtime/di/container.hpp"

#include <gtest/gtest.h>

namespace location_test {
namespace {

TEST(CheatsGameInstaller, DefinesItsVariablesAndTakesItsActionsAwayWithTheLocation) {
    runtime::di::Container app;
    app.Bind<app::DebugConsole>().AsSingle();
    app.Finish();
    auto console = app.Resolve<app::DebugConsole>();
    game::CheatsGameInstaller cheats;
    {
        auto location = app.CreateChild();
        cheats.Bind(*location);
        location->Finish();
        EXPECT_EQ(location->Resolve<game::CheatsGameInstaller>().get(), &cheats);
        EXPECT_EQ(console->Variable("#ID"), "");
        EXPECT_EQ(cheats.Amount(), "10000");
        console->Execute("set #ID BankGems");
        cheats.RegisterAction("give", "gives #Amount of #ID", [&](const std::vector<std::string>&) {
            return "gave " + cheats.Amount() + " of " + cheats.Id();
        });
        EXPECT_EQ(console->Execute("give"), "gave 10000 of BankGems");
        EXPECT_EQ(cheats.ActionNames(), std::vector<std::string>{"give"});
    }
    EXPECT_FALSE(console->HasAction("give")) << "the location's actions go with it";
    EXPECT_TRUE(cheats.ActionNames().empty());
    EXPECT_EQ(console->Variable("#ID"), "BankGems") << "values last the run";

    // Without a console there is nothing to register with.
    game::CheatsGameInstaller quiet; // outlives the container it is bound in
    runtime::di::Container bare;
    quiet.Bind(bare);
    quiet.RegisterAction("give", "", [](const std::vector<std::string>&) { return std::string(); });
    EXPECT_TRUE(quiet.ActionNames().empty());
    EXPECT_EQ(quiet.Amount(), "10000");
}

} // namespace
} // namespace location_test
