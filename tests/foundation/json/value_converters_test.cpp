#include "foundation/json/big_integer_converter.hpp"
#include "foundation/json/flags_converter.hpp"
#include "foundation/json/generic_id_converter.hpp"
#include "runtime/json/serializer.hpp"

#include <gtest/gtest.h>

namespace foundation {
namespace {

using runtime::json::JsonConverterAttribute;
using runtime::json::JsonSerializer;

struct ResourceId {
    ResourceId() = default;
    explicit ResourceId(std::string id) {
        if (id.empty())
            throw runtime::ArgumentNullException("id");
        _id = std::move(id);
    }
    std::string _id;
    bool operator==(const ResourceId&) const = default;
};

enum class Perm : std::int32_t { None = 0, A = 1, B = 2, AB = 3, C = 4 };

// Stand-in for the big integer: 64 bits are enough for the table of forms.
struct Big {
    std::int64_t v = 0;
};

std::string Base64(std::span<const std::uint8_t> bytes) {
    static const char* abc = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        std::uint32_t n = bytes[i] << 16 | (i + 1 < bytes.size() ? bytes[i + 1] << 8 : 0) |
                          (i + 2 < bytes.size() ? bytes[i + 2] : 0);
        out += abc[n >> 18 & 63];
        out += abc[n >> 12 & 63];
        out += i + 1 < bytes.size() ? abc[n >> 6 & 63] : '=';
        out += i + 2 < bytes.size() ? abc[n & 63] : '=';
    }
    return out;
}
std::vector<std::uint8_t> Unbase64(std::string_view text) {
    static const std::string abc = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::vector<std::uint8_t> out;
    std::uint32_t n = 0;
    int bits = 0;
    for (char c : text) {
        if (c == '=')
            break;
        n = n << 6 | static_cast<std::uint32_t>(abc.find(c));
        if ((bits += 6) >= 8)
            out.push_back(static_cast<std::uint8_t>(n >> (bits -= 8)));
    }
    return out;
}

BigIntegerForm BigForm() {
    BigIntegerForm f;
    f.type = typeid(Big);
    f.toBytes = [](const void* p) {
        std::int64_t v = static_cast<const Big*>(p)->v;
        std::vector<std::uint8_t> bytes;
        do {
            bytes.push_back(static_cast<std::uint8_t>(v & 0xFF));
            v >>= 8;
        } while (!((v == 0 && !(bytes.back() & 0x80)) || (v == -1 && (bytes.back() & 0x80))));
        return bytes;
    };
    f.fromBytes = [](void* p, std::span<const std::uint8_t> bytes) {
        std::int64_t v = bytes.empty() || !(bytes.back() & 0x80) ? 0 : -1;
        for (std::size_t i = bytes.size(); i-- > 0;)
            v = static_cast<std::int64_t>(static_cast<std::uint64_t>(v) << 8 | bytes[i]);
        static_cast<Big*>(p)->v = v;
    };
    f.toDecimal = [](const void* p) { return std::to_string(static_cast<const Big*>(p)->v); };
    f.fromDecimal = [](void* p, std::string_view t) { static_cast<Big*>(p)->v = std::stoll(std::string(t)); };
    f.encode = Base64;
    f.decode = Unbase64;
    return f;
}

void Register(runtime::TypeRegistry& r) {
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
    m.Struct<Big>("System.Numerics.BigInteger");
}

JsonSerializer ProfileLike() {
    JsonSerializer::Settings settings;
    settings.converters = {std::make_shared<BigIntegerConverter>(BigForm()),
                           std::make_shared<FlagsConverter>()};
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
    EXPECT_EQ(s.Serialize(static_cast<Perm>(3)), R"(["None","A","B","AB"])");
    EXPECT_EQ(s.Serialize(Perm::None), R"(["None"])");
    EXPECT_EQ(s.Serialize(static_cast<Perm>(8 | 4)), R"(["None","C"])"); // uncovered bits are lost
    EXPECT_EQ(s.Deserialize<Perm>(R"(["A","Missing",null,"B"])"), Perm::AB);
    EXPECT_EQ(s.Deserialize<Perm>(R"(["C, A","2"])"), static_cast<Perm>(7));
    EXPECT_EQ(s.Deserialize<Perm>("[]"), Perm::None);
    try {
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
    for (auto [value, text] :
         {Case{0, "AA=="}, Case{-1, "/w=="}, Case{127, "fw=="}, Case{128, "gAA="}, Case{255, "/wA="},
          Case{256, "AAE="}, Case{-128, "gA=="}, Case{-129, "f/8="}, Case{1000000, "QEIP"}}) {
        std::string json = "\"" + std::string(text) + "\"";
        EXPECT_EQ(s.Serialize(Big{value}), json);
        EXPECT_EQ(s.Deserialize<Big>(json).v, value) << text;
    }
    EXPECT_EQ(s.Deserialize<Big>(R"("")").v, 0);
    EXPECT_EQ(s.Deserialize<Big>("null").v, 0);
    EXPECT_THROW(s.Deserialize<Big>("5"), runtime::InvalidCastException);
    JsonSerializer::Settings decimal;
    decimal.converters = {std::make_shared<BigIntegerConverter>(BigForm(), true)};
    JsonSerializer d(decimal);
    EXPECT_EQ(d.Serialize(Big{-42}), R"("-42")");
    EXPECT_EQ(d.Deserialize<Big>(R"("123")").v, 123);
}

} // namespace
} // namespace foundation
