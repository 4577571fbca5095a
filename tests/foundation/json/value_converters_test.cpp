/*
 * Tests converters that give ids, flag enums, big integers and dates a JSON form of their own.
 * GenericIdConverter is attached to the id type in the registry and so works with default
 * settings; the others are handed to a serializer through its settings, and without them flags and
 * big integers are plain numbers. Each test fills a scoped registry first, then checks the written
 * text, the way back and the errors for wrong tokens.
 */
#include "foundation/json/big_integer_converter.hpp"
#include "foundation/json/date_time_converter.hpp"
#include "foundation/json/flags_converter.hpp"
#include "foundation/json/generic_id_converter.hpp"
#include "runtime/json/serializer.hpp"
#include "runtime/numeric/big_integer.hpp"
#include "runtime/register_types.hpp"
#include "runtime/time/date_time.hpp"

#include <gtest/gtest.h>

namespace foundation {
namespace {

using runtime::BigInteger;
using runtime::json::JsonConverterAttribute;
using runtime::json::JsonSerializer;

struct ResourceId {
    ResourceId() = default;
    // The constructor refuses an empty string, so an empty id can only come from the default
    // constructor. A converter that reads "" has to go that way.
    explicit ResourceId(std::string id) {
        if (id.empty())
            throw runtime::ArgumentNullException("id");
        _id = std::move(id);
    }
    std::string _id;
    bool operator==(const ResourceId&) const = default;
};

enum class Perm : std::int32_t { None = 0, A = 1, B = 2, AB = 3, C = 4 };

void Register(runtime::TypeRegistry& r) {
    runtime::RegisterTypes(r);
    auto m = r.Module("Game");
    m.Struct<ResourceId>("Economy.GameResourceId")
        .Attr<JsonConverterAttribute>(std::make_shared<GenericIdConverter<ResourceId>>())
        .Field("_id", &ResourceId::_id);
    m.Enum<Perm>("Game.Perm")
        .Flags()
        .Value("None", Perm::None)
        .Value("A", Perm::A)
        .Value("B", Perm::B)
        .Value("AB", Perm::AB)
        .Value("C", Perm::C);
}

// Holds only the big integer and flags converters; the date converter needs a format and is set up
// in its own test.
JsonSerializer ProfileLike() {
    JsonSerializer::Settings settings;
    settings.converters = {std::make_shared<BigIntegerConverter>(), std::make_shared<FlagsConverter>()};
    return JsonSerializer(settings);
}

TEST(GenericIdConverter, PlainStringsAndTheEmptyIdAsNull) {
    runtime::ScopedTypeRegistry registry;
    Register(*registry);
    JsonSerializer s;
    EXPECT_EQ(s.Serialize(ResourceId()), "null");
    EXPECT_EQ(s.Serialize(ResourceId(" Soft ")), R"(" Soft ")");
    EXPECT_EQ(s.Deserialize<ResourceId>(R"(" Soft ")"), ResourceId(" Soft "));
    EXPECT_EQ(s.Deserialize<ResourceId>("null"), ResourceId());
    // Null and "" both read as the empty id, which is written as null, so an empty string does not
    // survive a round trip.
    EXPECT_EQ(s.Deserialize<ResourceId>(R"("")"), ResourceId());
    EXPECT_EQ(s.Serialize(std::vector<ResourceId>{ResourceId("Hard"), ResourceId()}), R"(["Hard",null])");
    try {
        s.Deserialize<ResourceId>("12");
        FAIL();
    } catch (const runtime::JsonException& e) {
        EXPECT_STREQ(e.what(), "Expected String but found Integer while reading Economy.GameResourceId");
    }
}

TEST(FlagsConverter, NamesInUnsignedOrderAndLenientReading) {
    runtime::ScopedTypeRegistry registry;
    Register(*registry);
    auto s = ProfileLike();
    // A member is written when all its bits are set in the value. None has no bits and is
    // therefore in every list, and 3 yields AB as well as A and B.
    EXPECT_EQ(s.Serialize(static_cast<Perm>(3)), R"(["None","A","B","AB"])");
    EXPECT_EQ(s.Serialize(Perm::None), R"(["None"])");
    EXPECT_EQ(s.Serialize(static_cast<Perm>(8 | 4)), R"(["None","C"])"); // uncovered bits are lost
    // Elements are combined bit by bit; unknown names and nulls are skipped.
    EXPECT_EQ(s.Deserialize<Perm>(R"(["A","Missing",null,"B"])"), Perm::AB);
    // An element may itself be a list or a number: "C, A" is 4 | 1 = 5, and with 2 that makes 7.
    EXPECT_EQ(s.Deserialize<Perm>(R"(["C, A","2"])"), static_cast<Perm>(7));
    EXPECT_EQ(s.Deserialize<Perm>("[]"), Perm::None);
    try {
        // Leniency ends at the array's elements: the value itself must be an array, and null is
        // refused.
        s.Deserialize<Perm>("null");
        FAIL();
    } catch (const runtime::JsonException& e) {
        EXPECT_STREQ(e.what(), "StartArray required but found Null");
    }
    // Without the converter (configuration settings) the enum is a number.
    EXPECT_EQ(JsonSerializer().Serialize(Perm::AB), "3");
}

TEST(BigIntegerConverter, Base64OfLittleEndianTwosComplement) {
    runtime::ScopedTypeRegistry registry;
    Register(*registry);
    auto s = ProfileLike();
    struct Case {
        std::int64_t value;
        const char* text;
    };
    // The pairs lie around the points where a further byte is needed. 128 takes the bytes 80 00,
    // because 80 alone means -128; in the same way -129 needs 7F FF, because 7F alone means 127.
    for (auto [value, text] :
         {Case{0, "AA=="}, Case{-1, "/w=="}, Case{127, "fw=="}, Case{128, "gAA="}, Case{255, "/wA="},
          Case{256, "AAE="}, Case{-128, "gA=="}, Case{-129, "f/8="}, Case{1000000, "QEIP"}}) {
        std::string json = "\"" + std::string(text) + "\"";
        EXPECT_EQ(s.Serialize(BigInteger(value)), json);
        EXPECT_EQ(s.Deserialize<BigInteger>(json), BigInteger(value)) << text;
    }
    // Beyond 64 bits: 2^64 is 00 x8 then 01.
    auto huge = BigInteger::Parse("18446744073709551616");
    EXPECT_EQ(s.Serialize(huge), R"("AAAAAAAAAAAB")");
    EXPECT_EQ(s.Deserialize<BigInteger>(R"("AAAAAAAAAAAB")"), huge);
    // An empty string and null both read as zero, although zero itself is written as one byte. A
    // JSON number is refused.
    EXPECT_EQ(s.Deserialize<BigInteger>(R"("")"), BigInteger(0));
    EXPECT_EQ(s.Deserialize<BigInteger>("null"), BigInteger(0));
    EXPECT_THROW(s.Deserialize<BigInteger>("5"), runtime::InvalidCastException);
    JsonSerializer::Settings decimal;
    // With true the converter writes decimal digits instead of Base64. The value is still a JSON
    // string, so readers that hold numbers as doubles do not round it.
    decimal.converters = {std::make_shared<BigIntegerConverter>(true)};
    JsonSerializer d(decimal);
    EXPECT_EQ(d.Serialize(BigInteger(-42)), R"("-42")");
    EXPECT_EQ(d.Deserialize<BigInteger>(R"("123456789012345678901234567890")"),
              BigInteger::Parse("123456789012345678901234567890"));
    // Without the converter (configuration files) the integer is a plain number.
    EXPECT_EQ(JsonSerializer().Serialize(huge), "18446744073709551616");
}

TEST(DateTimeConverter, TextInItsFormat) {
    runtime::ScopedTypeRegistry registry;
    Register(*registry);
    JsonSerializer::Settings settings;
    settings.converters = {std::make_shared<DateTimeConverter>("yyyy-MM-dd HH:mm")};
    JsonSerializer s(settings);
    // The format has no seconds, so the date has 0 there; any other second would be lost in the
    // text and the round trip would not compare equal.
    runtime::DateTime date(2024, 2, 29, 13, 5, 0);
    EXPECT_EQ(s.Serialize(date), R"("2024-02-29 13:05")");
    EXPECT_EQ(s.Deserialize<runtime::DateTime>(R"("2024-02-29 13:05")"), date);
    EXPECT_EQ(s.Deserialize<runtime::DateTime>("null"), runtime::DateTime());
    // Text in another format and a token of the wrong kind fail with different exceptions, while
    // null gives the default date.
    EXPECT_THROW(s.Deserialize<runtime::DateTime>(R"("29.02.2024")"), runtime::FormatException);
    EXPECT_THROW(s.Deserialize<runtime::DateTime>("5"), runtime::JsonException);
}

} // namespace
} // namespace foundation
