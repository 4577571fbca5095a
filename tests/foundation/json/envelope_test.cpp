/*
 * Tests the JSON envelope that lets an object behind an interface be restored as its own class.
 * The converter sits on IReward as an attribute; on writing it puts a class key and the value into
 * a two-member object, and on reading it looks the key up among the registered implementations. A
 * key is the last two parts of the registered name, so these keys have to be unique, aliases
 * included. Each test registers its types in a scoped registry before it uses a serializer or a
 * resolver table.
 */
#include "foundation/json/abstract_converter.hpp"

#include <gtest/gtest.h>

namespace foundation {
namespace {

using runtime::json::JsonConverterAttribute;
using runtime::json::JsonSerializer;
using runtime::json::Parse;
using runtime::json::Value;

struct IReward {
    virtual ~IReward() = default;
};
// Amount starts at 5 so that a test can tell a member missing from the JSON from one that was
// read. Inner nests one envelope in another.
struct ChestReward final : IReward {
    int Amount = 5;
    std::shared_ptr<IReward> Inner;
};
struct EmptyReward final : IReward {};
struct Holder {
    std::shared_ptr<IReward> One;
    std::vector<std::shared_ptr<IReward>> Many;
    ChestReward Direct;
};
// Clash and Renamed are left out of Register; single tests add them under names chosen to collide
// or to carry an alias.
struct Clash final : IReward {};
struct Renamed final : IReward {};

// Only the interface has the converter attribute. Implementing classes get the envelope through
// it, even when a field such as Direct has the concrete type.
void Register(runtime::TypeRegistry& r) {
    auto m = r.Module("Game");
    m.Interface<IReward>("Finance.Models.IReward")
        .Attr<JsonConverterAttribute>(std::make_shared<DefaultAbstractConverter<IReward>>());
    m.Class<ChestReward>("Finance.Models.Reward.ChestReward")
        .Implements<IReward>()
        .Field("Amount", &ChestReward::Amount)
        .Field("Inner", &ChestReward::Inner);
    m.Class<EmptyReward>("Finance.Models.Reward.EmptyReward").Implements<IReward>();
    m.Class<Holder>("Game.Holder")
        .Field("One", &Holder::One)
        .Field("Many", &Holder::Many)
        .Field("Direct", &Holder::Direct);
}

// Turns a failure into its text for comparison. An action that does not throw gives "no error",
// which matches none of the expected texts.
std::string Message(const std::function<void()>& action) {
    try {
        action();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "no error";
}

TEST(Envelope, WritesByTheValuesOwnClassEverywhere) {
    runtime::ScopedTypeRegistry registry;
    Register(*registry);
    JsonSerializer s;
    Holder h;
    auto chest = std::make_shared<ChestReward>();
    chest->Amount = 7;
    chest->Inner = std::make_shared<EmptyReward>();
    h.One = chest;
    // A null pointer has no class to name, so it is written as a bare null without an envelope.
    h.Many = {nullptr, std::make_shared<EmptyReward>()};
    EXPECT_EQ(
        s.Serialize(h),
        R"({"One":{"t":"Reward.ChestReward","v":{"Amount":7,"Inner":{"t":"Reward.EmptyReward","v":{}}}},)"
        R"("Many":[null,{"t":"Reward.EmptyReward","v":{}}],)"
        R"("Direct":{"t":"Reward.ChestReward","v":{"Amount":5,"Inner":null}}})");
    // The document root is enveloped too.
    EXPECT_EQ(s.Serialize(EmptyReward{}), R"({"t":"Reward.EmptyReward","v":{}})");
}

TEST(Envelope, ReadsByPositionAndSkipsUnknownKeys) {
    runtime::ScopedTypeRegistry registry;
    Register(*registry);
    JsonSerializer s;
    // The first envelope uses the names "type" and "value" and the full class name: members are
    // taken by position, and a key may be long or short. Behind the unknown key in Many stands a
    // nested envelope, which has to be skipped whole for the next element to be read.
    auto h = s.Deserialize<Holder>(
        R"({"One":{"type":"Finance.Models.Reward.ChestReward","value":{"Amount":9,"Inner":{"t":"Reward.EmptyReward","v":{}}}},)"
        R"("Many":[{"t":"Reward.Gone","v":{"Inner":{"t":"Reward.ChestReward","v":{}}}},{"t":"Reward.ChestReward","v":{}}],)"
        R"("Direct":{"t":"Reward.ChestReward","v":{"Amount":1}}})");
    auto* chest = dynamic_cast<ChestReward*>(h.One.get());
    ASSERT_NE(chest, nullptr);
    EXPECT_EQ(chest->Amount, 9);
    EXPECT_NE(dynamic_cast<EmptyReward*>(chest->Inner.get()), nullptr);
    ASSERT_EQ(h.Many.size(), 2u);
    EXPECT_EQ(h.Many[0], nullptr); // unknown key: an empty element, the rest reads on
    ASSERT_NE(dynamic_cast<ChestReward*>(h.Many[1].get()), nullptr);
    EXPECT_EQ(dynamic_cast<ChestReward*>(h.Many[1].get())->Amount, 5); // constructor's value
    EXPECT_EQ(h.Direct.Amount, 1);

    auto root = s.Deserialize<std::shared_ptr<IReward>>(R"({"t":"Reward.EmptyReward","v":{}})");
    EXPECT_NE(dynamic_cast<EmptyReward*>(root.get()), nullptr);
    EXPECT_EQ(s.Deserialize<std::shared_ptr<IReward>>("null"), nullptr);
    // Keys are case-sensitive, so this one counts as unknown and gives null, not an error.
    EXPECT_EQ(s.Deserialize<std::shared_ptr<IReward>>(R"({"t":"reward.chestreward","v":{}})"), nullptr);

    using R = std::shared_ptr<IReward>;
    EXPECT_EQ(Message([&] { s.Deserialize<R>("[1]"); }), "StartObject required but found StartArray");
    EXPECT_EQ(Message([&] { s.Deserialize<R>(R"("Reward.ChestReward")"); }),
              "StartObject required but found String");
    // An unknown key is tolerated, but a wrong shape is not: a missing value, a third member or
    // the value placed before the key each throw.
    EXPECT_NE(Message([&] { s.Deserialize<R>(R"({"t":"Reward.ChestReward"})"); }).find("exactly two members"),
              std::string::npos);
    EXPECT_NE(Message([&] {
                  s.Deserialize<R>(R"({"t":"Reward.ChestReward","v":{},"x":1})");
              }).find("exactly two members"),
              std::string::npos);
    EXPECT_NE(Message([&] {
                  s.Deserialize<R>(R"({"v":{},"t":"Reward.ChestReward"})");
              }).find("Expected String but found StartObject"),
              std::string::npos);
    // A null key is an error of its own and is not treated as unknown.
    EXPECT_THROW(s.Deserialize<R>(R"({"t":null,"v":{}})"), runtime::ArgumentNullException);
}

TEST(Envelope, KeyTableErrorsAndAliases) {
    runtime::ScopedTypeRegistry registry;
    Register(*registry);
    // "Other.Stuff.Reward.ChestReward" shortens to "Reward.ChestReward", the key of the class
    // already registered. This breaks the whole table, so even EmptyReward, which has no clash,
    // cannot be written.
    registry->Module("Other").Class<Clash>("Other.Stuff.Reward.ChestReward").Implements<IReward>();
    JsonSerializer s;
    EXPECT_EQ(Message([&] { s.Serialize(EmptyReward{}); }),
              "Reward.ChestReward: All type names derived from 'Finance.Models.IReward' must be unique for "
              "use with "
              "DefaultTypeResolver<>!");
    // The table is not kept after a failure: every use fails the same way.
    EXPECT_THROW(s.Deserialize<std::shared_ptr<IReward>>(R"({"t":"Reward.EmptyReward","v":{}})"),
                 runtime::TypeLoadException);

    runtime::ScopedTypeRegistry second;
    Register(*second);
    second->Module("More")
        .Class<Renamed>("Finance.Models.Reward.NewChest")
        .Implements<IReward>()
        .Attr<JsonAbstractRenamedAttribute>("OldChest");
    DefaultTypeResolver<IReward> table(*second);
    // The alias has no dot and takes its prefix from the class, so it answers to both the short
    // and the full form. The class's current name goes on working beside it.
    EXPECT_EQ(table.GetType("Reward.OldChest"), &second->Get<Renamed>());
    EXPECT_EQ(table.GetType("Finance.Models.Reward.OldChest"), &second->Get<Renamed>());
    EXPECT_EQ(table.GetType("Reward.NewChest"), &second->Get<Renamed>());
    EXPECT_EQ(table.GetType("Reward.Missing"), nullptr);
    // Holder does not implement IReward, so it has no key. Writing it throws, whereas reading an
    // unknown key only returns null.
    EXPECT_EQ(Message([&] { table.WriteType(second->Get<Holder>()); }),
              "Cannot resolve className 'Game.Holder' while writing JSON");
}

TEST(Envelope, DuplicateAliasIsReported) {
    runtime::ScopedTypeRegistry registry;
    Register(*registry);
    auto m = registry->Module("More");
    // "Old" is completed to "Reward.Old" from its class. The second alias already has a dot and
    // stands as it is, so the two meet.
    m.Class<Clash>("A.Reward.First").Implements<IReward>().Attr<JsonAbstractRenamedAttribute>("Old");
    m.Class<Renamed>("B.Reward.Second")
        .Implements<IReward>()
        .Attr<JsonAbstractRenamedAttribute>("Reward.Old");
    EXPECT_EQ(Message([&] { DefaultTypeResolver<IReward> table(*registry); }),
              "Reward.Second: class name 'Reward.Old' already used as alias for class A.Reward.First");
}

} // namespace
} // namespace foundation
