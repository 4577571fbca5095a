#include "app/persistence/json_globals.hpp"
#include "engine/math/color.hpp"
#include "engine/math/quaternion.hpp"
#include "engine/math/vector.hpp"
#include "engine/register_types.hpp"
#include "profile_fixture.hpp"
#include "runtime/errors.hpp"

#include <gtest/gtest.h>

namespace app {
namespace {

struct ProfileMath : test::ProfileRegistry {
    ProfileMath() { engine::RegisterTypes(*registry); }
    JsonGlobals globals;
};

// The profile stores the engine's math values in their compact array forms, colours as bytes.
TEST(JsonGlobalsTest, ProfileWritesMathValuesAsArrays) {
    ProfileMath p;
    const auto& s = p.globals.Serializer();
    EXPECT_EQ(s.Serialize(engine::Vector2{1.5f, -2}), "[1.5,-2.0]");
    EXPECT_EQ(s.Serialize(engine::Vector3{1, 2, 3}), "[1.0,2.0,3.0]");
    EXPECT_EQ(s.Serialize(engine::Vector4{0, 0, 0, 1}), "[0.0,0.0,0.0,1.0]");
    EXPECT_EQ(s.Serialize(engine::Color{1, 0, 0, 1}), "[255,0,0,255]");
    EXPECT_EQ(s.Serialize(engine::Quaternion::Euler(0, 90, 0)), "[0.0,90.0,0.0]");

    EXPECT_EQ(s.Deserialize<engine::Color>("\"#FF0000\"").r, 1.0f);
    EXPECT_EQ(s.Deserialize<engine::Vector2>("[3,4]").y, 4.0f);
    // The profile's rules are strict where the scene files' are lenient.
    EXPECT_THROW(s.Deserialize<engine::Vector3>("[1,2]"), runtime::FormatException);
    EXPECT_THROW(s.Deserialize<engine::Color>("[255,0,0]"), runtime::FormatException);
}

} // namespace
} // namespace app
