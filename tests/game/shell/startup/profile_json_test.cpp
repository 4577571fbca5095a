// The profile's JSON settings as the game builds them: the engine's vectors and rotations have their
// saved forms, and colours keep the profile's own form.
#include "app/persistence/json_globals.hpp"
#include "engine/math/color.hpp"
#include "engine/math/quaternion.hpp"
#include "engine/math/vector.hpp"
#include "engine/register_types.hpp"
#include "game/shell/startup/save_profile_module.hpp"
#include "runtime/types/type_registry.hpp"

#include <gtest/gtest.h>

namespace {

TEST(ProfileJson, VectorsRotationsAndColoursHaveTheirSavedForms) {
    runtime::ScopedTypeRegistry registry;
    engine::RegisterTypes(*registry);
    const app::JsonGlobals globals(game::ProfileJsonConverters(), &*registry);
    const auto& json = globals.Serializer();
    EXPECT_EQ(json.Serialize(engine::Vector2{1, 2}), "[1.0,2.0]");
    EXPECT_EQ(json.Serialize(engine::Vector3{1, 2, 3.5f}), "[1.0,2.0,3.5]");
    EXPECT_EQ(json.Serialize(engine::Vector4{0, 0, 0, 1}), "[0.0,0.0,0.0,1.0]");
    EXPECT_EQ(json.Serialize(engine::Quaternion{}), "[0.0,0.0,0.0]");
    EXPECT_EQ(json.Deserialize<engine::Vector3>("[4, 5, 6]"), (engine::Vector3{4, 5, 6}));
    EXPECT_EQ(json.Serialize(engine::Color{1, 0, 0, 1}), "[255,0,0,255]");
}

} // namespace
