/*
 * Checks the text and binary forms of vectors, colours and rotations. The JSON tests share one
 * serializer set up with the vector converters and compare the exact text written, the values read
 * back, and both messages of a failed read: the outer one with the type and the offending token,
 * the inner one with the expected shape. The binary test stands apart and uses a writer and a
 * reader, where values must be read in the order they were written because the stream holds
 * nothing but their components.
 */
#include "engine/math/color.hpp"
#include "engine/math/quaternion.hpp"
#include "engine/register_types.hpp"
#include "runtime/json/serializer.hpp"
#include "toolkit/io/bin_serialization_vector_extensions.hpp"
#include "toolkit/json/vector_converters.hpp"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace toolkit {
namespace {

using engine::Vector2;
using engine::Vector3;

// The members are public because the failure table takes the address of Failure<T> through this
// class's name. C++ refuses that for a protected member when the code sits in a derived class,
// which is what TEST_F creates.
class VectorConvertersTest : public ::testing::Test {
public:
    // The registry member is already built when this body runs, and the engine types are in it
    // before a test first uses the serializer.
    VectorConvertersTest() { engine::RegisterTypes(*registry); }

    template <typename T>
    std::string Write(const T& value) {
        return serializer.Serialize(value);
    }
    template <typename T>
    T Read(std::string_view text) {
        return serializer.Deserialize<T>(text);
    }
    /// The outer and inner messages of a failed read.
    template <typename T>
    std::pair<std::string, std::string> Failure(std::string_view text) {
        try {
            (void)Read<T>(text);
        } catch (const runtime::FormatException& e) {
            std::string inner;
            try {
                // Rethrowing is the standard way to reach the exception behind an exception_ptr. A
                // null pointer must not be rethrown, so a failure without an inner exception
                // yields an empty inner text.
                if (e.Inner())
                    std::rethrow_exception(e.Inner());
            } catch (const std::exception& i) {
                inner = i.what();
            }
            return {e.what(), inner};
        }
        // Reached when the read succeeds. The failure is recorded without ending the test, and the
        // empty pair lets the caller go on to its next case.
        ADD_FAILURE() << "no FormatException for " << text;
        return {};
    }

    // Declared before the serializer so that it is built first and destroyed last.
    runtime::ScopedTypeRegistry registry;
    runtime::json::JsonSerializer serializer{{.converters = VectorConverters()}};
};

TEST_F(VectorConvertersTest, WritesShortFloatsAndReadsNumbersOfAnyKind) {
    EXPECT_EQ(Write(Vector3{}), "[0.0,0.0,0.0]");
    EXPECT_EQ(Write(engine::Vector4{0.5f, 0, 1, 1}), "[0.5,0.0,1.0,1.0]");
    // 0.1f is written with the shortest digits that read back as the same float, not as
    // 0.10000000149, while whole numbers keep a ".0".
    EXPECT_EQ(Write(Vector2{0.1f, -2.25f}), "[0.1,-2.25]");
    EXPECT_EQ(Read<Vector3>("[1, 2, 3]"), (Vector3{1, 2, 3}));
    EXPECT_EQ(Read<Vector2>("[1.5, -2]"), (Vector2{1.5f, -2}));
    const float inf = std::numeric_limits<float>::infinity();
    // JSON has no number for these three values, so they travel as strings.
    EXPECT_EQ(Write(Vector3{NAN, inf, -inf}), R"(["NaN","Infinity","-Infinity"])");
    auto back = Read<Vector3>(R"(["NaN","Infinity","-Infinity"])");
    // NaN compares unequal to itself, so an equality check could not pass here.
    EXPECT_TRUE(std::isnan(back.x));
    EXPECT_EQ(back.y, inf);
    EXPECT_EQ(back.z, -inf);
}

TEST_F(VectorConvertersTest, ReadFailuresCarryTheExactMessages) {
    // The member pointer lets one table drive reads of different types, as each instantiation of
    // Failure has the same signature.
    struct Case {
        const char* text;
        std::pair<std::string, std::string> (VectorConvertersTest::*read)(std::string_view);
        const char* outer;
        const char* inner;
    };
    // The messages are compared to the letter, down to the spaces. An array or object token shows
    // as '', while a scalar such as 5 or true shows its text. After "found" there are two spaces
    // when an array has the wrong length and one when the token is no array.
    const Case cases[] = {
        {"[1, 2]", &VectorConvertersTest::Failure<Vector3>, "Error parsing Vector3 from ''",
         "Wrong data for Vector3 type in a json, expected [x, y, z] but found  ''"},
        {"[1, 2, 3, 4]", &VectorConvertersTest::Failure<Vector3>, "Error parsing Vector3 from ''",
         "Wrong data for Vector3 type in a json, expected [x, y, z] but found  ''"},
        {R"({"x": 1, "y": 2, "z": 3})", &VectorConvertersTest::Failure<Vector3>,
         "Error parsing Vector3 from ''",
         "Wrong data for Vector3 type in a json, expected [x, y, z] but found ''"},
        {"5", &VectorConvertersTest::Failure<Vector3>, "Error parsing Vector3 from '5'",
         "Wrong data for Vector3 type in a json, expected [x, y, z] but found '5'"},
        {"[]", &VectorConvertersTest::Failure<Vector2>, "Error parsing Vector2 from ''",
         "Wrong data for Vector2 type in a json, expected [x, y] but found  ''"},
        {"[]", &VectorConvertersTest::Failure<engine::Vector4>, "Error parsing Vector4 from ''",
         "Wrong data for Vector4 type in a json, expected [x, y, z, w] but found  ''"},
        {"[]", &VectorConvertersTest::Failure<engine::Quaternion>, "Error parsing Quaternion from ''",
         "Wrong data for Quaternion type in a json, expected [y, p, r] but found  ''"},
        {"true", &VectorConvertersTest::Failure<engine::Quaternion>, "Error parsing Quaternion from 'true'",
         "Wrong data for Quaternion type in a json, expected [y, p, r] but found 'true'"},
        {"[255, 0, 0]", &VectorConvertersTest::Failure<engine::Color>, "Error parsing Color from ''",
         "Wrong data for Color type in a json, expected [r, g, b, a] or '#RRGGBB' or '#RRGGBBAA'"},
        {R"("nope")", &VectorConvertersTest::Failure<engine::Color>, "Error parsing Color from 'nope'",
         "Wrong data for Color type in a json, expected [r, g, b, a] or '#RRGGBB' or '#RRGGBBAA'"},
    };
    for (const auto& c : cases) {
        auto [outer, inner] = (this->*c.read)(c.text);
        EXPECT_EQ(outer, c.outer) << c.text;
        EXPECT_EQ(inner, c.inner) << c.text;
    }
    // an element that is no float fails through the parse error with that element as the token
    EXPECT_EQ(Failure<Vector2>(R"([1, "x"])").first, "Error parsing Vector2 from 'x'");
    // A null element has no text, so the token in the message is empty.
    EXPECT_EQ(Failure<Vector2>("[1, null]").first, "Error parsing Vector2 from ''");
    // Components are bytes, and 256 is the first value above their range.
    EXPECT_EQ(Failure<engine::Color>("[256, 0, 0, 0]").first, "Error parsing Color from '256'");
    EXPECT_EQ(Failure<engine::Color>("{}").first, "Error parsing Color from ''");
}

// Components 0..1 are stored as 0..255. Text with six hex digits leaves alpha at 1; with eight,
// the last pair is alpha, and 80 in hex is 128, giving 128 / 255.
TEST_F(VectorConvertersTest, ColoursAreBytesOrHtmlText) {
    EXPECT_EQ(Write(engine::Color(1, 0, 0, 1)), "[255,0,0,255]");
    EXPECT_EQ(Read<engine::Color>("[255, 0, 0, 255]"), engine::Color(1, 0, 0, 1));
    EXPECT_EQ(Read<engine::Color>(R"("#FF0000")"), engine::Color(1, 0, 0, 1));
    EXPECT_EQ(Read<engine::Color>(R"("#FF000080")").a, 128 / 255.0f);
}

TEST_F(VectorConvertersTest, RotationsAreEulerAngles) {
    EXPECT_EQ(Write(engine::Quaternion::Identity()), "[0.0,0.0,0.0]");
    auto q = Read<engine::Quaternion>("[90, 0, 0]");
    auto e = q.EulerAngles();
    EXPECT_NEAR(e.x, 90, 1e-3);
    EXPECT_NEAR(e.y, 0, 1e-3);
    EXPECT_NEAR(e.z, 0, 1e-3);
    // Checks the turn itself, independently of EulerAngles: 90 degrees about x carries the y axis
    // onto z.
    EXPECT_NEAR((q * Vector3{0, 1, 0}).z, 1, 1e-5) << "a turn about x";
}

TEST(BinSerializationVectorExtensionsTest, LittleEndianComponentsInOrder) {
    namespace B = BinSerializationVectorExtensions;
    BinaryWriter writer;
    B::Write(writer, engine::Color32{255, 128, 0, 64});
    B::Write(writer, engine::Vector3Int{1, -1, 2});
    B::Write(writer, Vector2{1.5f, -2});
    B::Write(writer, engine::Color(0.25f, 0.5f, 0.75f, 1));
    // The four colour bytes come first, then 1, -1 and 2 as 32-bit integers with the low byte in
    // front; -1 is four bytes of FF.
    const std::vector<std::uint8_t> head{0xFF, 0x80, 0x00, 0x40, 1, 0, 0, 0,
                                         0xFF, 0xFF, 0xFF, 0xFF, 2, 0, 0, 0};
    // The total is 40 bytes. This has to stop the test on a mismatch, because the comparison below
    // would run past the end of a shorter buffer.
    ASSERT_EQ(writer.Bytes().size(), 4u + 12 + 8 + 16);
    EXPECT_TRUE(std::equal(head.begin(), head.end(), writer.Bytes().begin()));

    BinaryReader reader(writer.Bytes());
    EXPECT_EQ(B::ReadColor32(reader), (engine::Color32{255, 128, 0, 64}));
    EXPECT_EQ(B::ReadVector3Int(reader), (engine::Vector3Int{1, -1, 2}));
    EXPECT_EQ(B::ReadVector2(reader), (Vector2{1.5f, -2}));
    EXPECT_EQ(B::ReadColor(reader), engine::Color(0.25f, 0.5f, 0.75f, 1));
    // The four reads above have used up the 40 bytes, so one more must throw rather than return
    // zeros.
    EXPECT_THROW(B::ReadVector2Int(reader), EndOfStreamException);
}

} // namespace
} // namespace toolkit
