/*
 * Checks that dates, time spans and big integers are stored in JSON as bare integers with no digit
 * lost, and that tokens of another kind or out of range are refused. Saved groups one of each for
 * the round trip. The last test replaces the default form of TimeSpan through the settings.
 */
#include "runtime/json/serializer.hpp"
#include "runtime/numeric/big_integer.hpp"
#include "runtime/register_types.hpp"
#include "runtime/time/date_time.hpp"
#include "runtime/time/time_span.hpp"

#include <gtest/gtest.h>

namespace runtime {
namespace {

using json::JsonSerializer;

struct Saved {
    DateTime at;
    TimeSpan left;
    BigInteger coins;
};

// RegisterTypes brings in the runtime's own types, among them the three that Saved uses for its
// fields.
void Register(TypeRegistry& r) {
    RegisterTypes(r);
    r.Module("Game")
        .Class<Saved>("Game.Saved")
        .Field("at", &Saved::at)
        .Field("left", &Saved::left)
        .Field("coins", &Saved::coins);
}

TEST(ValueTypeForms, TicksAndDigitsExactly) {
    ScopedTypeRegistry registry;
    Register(*registry);
    // Lookup by name ignores case and yields the very same TypeInfo as lookup by type.
    EXPECT_EQ(registry->FindByName("system.numerics.biginteger"), &registry->Get<BigInteger>());
    EXPECT_EQ(registry->Get<DateTime>().FullName(), "System.DateTime");
    EXPECT_EQ(registry->Get<TimeSpan>().FullName(), "System.TimeSpan");

    JsonSerializer s;
    // The largest date and an odd tick count: a double would round both.
    Saved saved{DateTime(DateTime::MaxTicks), TimeSpan(-9'007'199'254'740'993),
                BigInteger::Parse("-123456789012345678901234567890")};
    std::string text = s.Serialize(saved);
    EXPECT_EQ(text, R"({"at":3155378975999999999,"left":-9007199254740993,)"
                    R"("coins":-123456789012345678901234567890})");
    Saved back = s.Deserialize<Saved>(text);
    EXPECT_EQ(back.at, saved.at);
    EXPECT_EQ(back.left, saved.left);
    EXPECT_EQ(back.coins, saved.coins);
    EXPECT_EQ(s.Deserialize<BigInteger>("42"), BigInteger(42));
}

TEST(ValueTypeForms, WrongTokensFail) {
    ScopedTypeRegistry registry;
    Register(*registry);
    JsonSerializer s;
    // In turn: a fraction, a string, null, and an integer too large for 64 bits.
    for (const char* bad : {"1.5", "\"5\"", "null", "3155378975999999999999"})
        EXPECT_THROW(s.Deserialize<TimeSpan>(bad), JsonException) << bad;
    EXPECT_THROW(s.Deserialize<DateTime>("-1"), JsonException);
    // One tick past the largest date, 3155378975999999999.
    EXPECT_THROW(s.Deserialize<DateTime>("3155378976000000000"), JsonException);
    // A fraction part makes the token a float, so it is refused even though its value is whole.
    EXPECT_THROW(s.Deserialize<BigInteger>("2.0"), JsonException);
    EXPECT_THROW(s.Deserialize<BigInteger>("\"7\""), JsonException);
}

// A converter in the settings takes the place of a type's default form.
class TextSpan final : public json::JsonConverter {
public:
    // Matches on the C++ type id, so the converter can be built without having a registry at hand.
    bool CanConvert(const TypeInfo& type) const override { return type.Id() == typeid(TimeSpan); }
    json::Value Write(const void* v, const TypeInfo&, const JsonSerializer&) const override {
        return json::Value::String(static_cast<const TimeSpan*>(v)->ToString());
    }
    void Read(const json::Value&, const json::JsonReadTarget&, const JsonSerializer&) const override {}
};

TEST(ValueTypeForms, SettingsConvertersComeFirst) {
    ScopedTypeRegistry registry;
    Register(*registry);
    JsonSerializer::Settings settings;
    settings.converters = {std::make_shared<TextSpan>()};
    EXPECT_EQ(JsonSerializer(settings).Serialize(TimeSpan(0, 1, 2, 3)), R"("01:02:03")");
    // 1 h 2 min 3 s is 3723 seconds, and at 10,000,000 ticks per second that makes 37230000000.
    EXPECT_EQ(JsonSerializer().Serialize(TimeSpan(0, 1, 2, 3)), "37230000000");
}

} // namespace
} // namespace runtime
