/*
 * Drives the JSON serializer through types described in a registry: round trips, populating an
 * existing object, converter precedence and caching. Each test opens a ScopedTypeRegistry and
 * calls Register on it before serializing, since member names, their order and the type names in
 * error messages come from there. Record covers the plain member shapes, while Holder and Tag are
 * for converters. Comparing whole strings makes the tests sensitive to member order and number
 * format.
 */
#include "runtime/json/serializer.hpp"

#include <gtest/gtest.h>

namespace runtime::json {
namespace {

// Values are written as their numbers, also when used as map keys, so Green becomes 2 or the key
// "2". Reading accepts the name too, in any case: "green" gives Green.
enum class Color : std::int32_t { Red = 1, Green = 2 };

struct Item {
    std::string Name;
    double Weight = 0;
    bool operator==(const Item&) const = default;
};

struct RecordBase {
    virtual ~RecordBase() = default;
    int Version = 1;
};

// Has one member for each shape the serializer must handle: a 64-bit integer, a list, an optional,
// a shared pointer, maps keyed by string and by enum, an enum and an unsigned value. Version comes
// from the base class.
struct Record final : RecordBase {
    std::int64_t Ticks = 0;
    std::vector<Item> Items;
    std::optional<int> Count;
    std::shared_ptr<Item> Best;
    OrderedMap<std::string, int> Scores;
    OrderedMap<Color, float> ByColor;
    Color Tint = Color::Red;
    std::uint64_t Mask = 0;
    // Not registered as a field; JSON sees it only through the "Hidden" property, which multiplies
    // by ten on writing and divides by ten on reading.
    int hidden = 0;
};

// A value type with a converter of its own, marked on an interface it implements.
struct ITagged {
    virtual ~ITagged() = default;
};
struct Tag final : ITagged {
    Tag() = default;
    explicit Tag(std::string text)
        : Text(std::move(text)) {}
    std::string Text;
    bool operator==(const Tag& other) const { return Text == other.Text; }
};
// Writes a Tag as one string with "#" in front instead of as an object. It is attached to ITagged,
// and Tag picks it up by implementing that interface.
class TagConverter final : public JsonConverter {
public:
    // Accepts every type, so it relies on being reached only through the mark on ITagged. The
    // casts below are valid only while Tag is the one registered type with that interface.
    bool CanConvert(const TypeInfo&) const override { return true; }
    Value Write(const void* value, const TypeInfo&, const JsonSerializer&) const override {
        return Value::String("#" + static_cast<const Tag*>(value)->Text);
    }
    void Read(const Value& json, const JsonReadTarget& target, const JsonSerializer&) const override {
        // Drops the first character without looking at it, so "#x" is read as "x".
        static_cast<Tag*>(target.Storage())->Text = json.AsString().substr(1);
    }
};
// A settings converter for doubles, to see the order of precedence.
class DoubleAsText final : public JsonConverter {
public:
    explicit DoubleAsText(const TypeInfo& type)
        : _type(&type) {}
    // Compares addresses, so this converter matches only the TypeInfo of the registry its
    // constructor argument came from.
    bool CanConvert(const TypeInfo& type) const override { return &type == _type; }
    Value Write(const void* value, const TypeInfo&, const JsonSerializer&) const override {
        // The cast to int drops the fraction and gives "12"; std::to_string on the double itself
        // would give "12.000000".
        return Value::String(std::to_string(static_cast<int>(*static_cast<const double*>(value))));
    }
    void Read(const Value& json, const JsonReadTarget& target, const JsonSerializer&) const override {
        *static_cast<double*>(target.Storage()) = std::stod(json.AsString());
    }

private:
    const TypeInfo* _type;
};
struct Holder {
    Tag Label;
    std::vector<Tag> Tags;
    double Amount = 0;
};

// The order of the Field calls is the order of the members in the JSON text, with base class
// members first. Reordering them breaks the expected strings below.
void Register(TypeRegistry& r) {
    auto m = r.Module("Test.Json");
    m.Enum<Color>("Test.Color").Value("Red", Color::Red).Value("Green", Color::Green);
    m.Struct<Item>("Test.Item").Field("Name", &Item::Name).Field("Weight", &Item::Weight);
    m.Class<RecordBase>("Test.RecordBase").Field("Version", &RecordBase::Version);
    m.Class<Record>("Test.Record")
        .Base<RecordBase>()
        .Field("Ticks", &Record::Ticks)
        .Field("Items", &Record::Items)
        .Field("Count", &Record::Count)
        .Field("Best", &Record::Best)
        .Field("Scores", &Record::Scores)
        .Field("ByColor", &Record::ByColor)
        .Field("Tint", &Record::Tint)
        .Field("Mask", &Record::Mask)
        .Property(
            "Hidden", [](const Record& x) { return x.hidden * 10; },
            [](Record& x, int v) { x.hidden = v / 10; });
    m.Interface<ITagged>("Test.ITagged").Attr<JsonConverterAttribute>(std::make_shared<TagConverter>());
    m.Struct<Tag>("Test.Tag").Implements<ITagged>().Field("Text", &Tag::Text);
    m.Class<Holder>("Test.Holder")
        .Field("Label", &Holder::Label)
        .Field("Tags", &Holder::Tags)
        .Field("Amount", &Holder::Amount);
}

TEST(JsonSerializer, RoundTripsAClassThroughTheRegistry) {
    ScopedTypeRegistry registry;
    Register(*registry);
    Record r;
    r.Version = 3;
    // Above 2^53, so a pass through double would lose the final digits.
    r.Ticks = 637134336000000123;
    r.Items = {{"rose", 1.5}, {"tulip", 0}};
    r.Best = std::make_shared<Item>(Item{"lily", 2});
    // Inserted as "b" then "a" to show that maps keep insertion order and are not sorted.
    r.Scores.Set("b", 2);
    r.Scores.Set("a", 1);
    r.ByColor.Set(Color::Green, 0.5f);
    r.Tint = Color::Green;
    r.Mask = UINT64_MAX;
    r.hidden = 4;

    JsonSerializer s;
    std::string text = s.Serialize(r);
    // Whole doubles keep a fraction (0.0, 2.0), which lets them read back as floats. The empty
    // optional is written as null, and hidden = 4 appears as 40.
    EXPECT_EQ(
        text,
        R"({"Version":3,"Ticks":637134336000000123,"Items":[{"Name":"rose","Weight":1.5},)"
        R"({"Name":"tulip","Weight":0.0}],"Count":null,"Best":{"Name":"lily","Weight":2.0},)"
        R"("Scores":{"b":2,"a":1},"ByColor":{"2":0.5},"Tint":2,"Mask":18446744073709551615,"Hidden":40})");
    auto back = s.Deserialize<Record>(text);
    EXPECT_EQ(back.Version, 3);
    EXPECT_EQ(back.Ticks, r.Ticks);
    EXPECT_EQ(back.Items, r.Items);
    EXPECT_FALSE(back.Count);
    ASSERT_TRUE(back.Best);
    EXPECT_EQ(*back.Best, *r.Best);
    EXPECT_EQ(back.Scores, r.Scores);
    EXPECT_EQ(back.ByColor, r.ByColor);
    EXPECT_EQ(back.Tint, Color::Green);
    EXPECT_EQ(back.Mask, UINT64_MAX);
    EXPECT_EQ(back.hidden, 4);

    JsonSerializer::Settings settings;
    settings.omitNullMembers = true;
    JsonSerializer omitting(settings);
    // Both members are null in a default Record, so neither may appear in the tree at all.
    EXPECT_EQ(omitting.Write(Record{}).Find("Count"), nullptr);
    EXPECT_EQ(omitting.Write(Record{}).Find("Best"), nullptr);
}

TEST(JsonSerializer, PopulatesSkipsUnknownMembersAndReportsMismatches) {
    ScopedTypeRegistry registry;
    Register(*registry);
    JsonSerializer s;
    Record r;
    // Set beforehand to show that Populate leaves members alone when the JSON doesn't mention
    // them.
    r.Ticks = 9;
    r.Items = {{"kept", 1}};
    s.Populate(Parse(R"({"Unknown":{"deep":[1,2]},"Tint":"green","Version":7})"), r);
    EXPECT_EQ(r.Version, 7);
    EXPECT_EQ(r.Ticks, 9);
    EXPECT_EQ(r.Items.size(), 1u);
    EXPECT_EQ(r.Tint, Color::Green);

    struct Case {
        const char* json;
        const char* message;
    };
    // Each text breaks one rule: wrong kind, a fraction for an integer, a value above the 32-bit
    // maximum of 2147483647, an object for a list, and a list for the class itself. The message
    // names the type being read, not the member.
    for (auto [json, message] : {
             Case{R"({"Ticks":"x"})", "Expected Integer but found String while reading System.Int64"},
             Case{R"({"Version":1.5})", "Expected Integer but found Float while reading System.Int32"},
             Case{R"({"Version":3000000000})", "Integer 3000000000 is out of range for System.Int32"},
             Case{R"({"Items":{}})",
                  "Expected StartArray but found StartObject while reading List<Test.Item>"},
             Case{R"([1])", "Expected StartObject but found StartArray while reading Test.Record"},
         }) {
        try {
            s.Deserialize<Record>(json);
            ADD_FAILURE() << json;
        } catch (const JsonException& e) {
            EXPECT_STREQ(e.what(), message);
        }
    }
}

TEST(JsonSerializer, ConverterPrecedenceAndPlainWriting) {
    ScopedTypeRegistry registry;
    Register(*registry);
    auto& doubleType = registry->Get<double>();
    JsonSerializer::Settings settings;
    settings.converters = {std::make_shared<DoubleAsText>(doubleType)};
    JsonSerializer s(settings);
    Holder h;
    h.Label.Text = "a";
    h.Tags = {Tag("b")};
    h.Amount = 12;
    // The interface's mark wins for Tag; the settings' converter applies to doubles.
    EXPECT_EQ(s.Serialize(h), R"({"Label":"#a","Tags":["#b"],"Amount":"12"})");
    auto back = s.Deserialize<Holder>(R"({"Label":"#x","Tags":["#y","#z"],"Amount":"7"})");
    EXPECT_EQ(back.Label.Text, "x");
    ASSERT_EQ(back.Tags.size(), 2u);
    EXPECT_EQ(back.Tags[1].Text, "z");
    EXPECT_EQ(back.Amount, 7);
    // Plain writing skips the converter of the value as a whole.
    EXPECT_EQ(Write(s.WritePlain(&h.Label, registry->Get<Tag>())), R"({"Text":"a"})");
    // The reading counterpart of WritePlain: it fills the registered fields directly, so "raw"
    // arrives whole, without the converter cutting off its first character.
    Tag t;
    s.PopulateMembers(Parse(R"({"Text":"raw"})"), &t, registry->Get<Tag>());
    EXPECT_EQ(t.Text, "raw");
}

TEST(JsonSerializer, CachesFollowANewRegistry) {
    struct Pad {};
    // Created outside the loop so that it outlives the first registry. Anything it cached there
    // must not be used in the second round, where Pad is registered ahead of Item and the type
    // indexes differ.
    JsonSerializer s;
    for (int round = 0; round < 2; ++round) {
        ScopedTypeRegistry registry;
        if (round == 1)
            registry->Module("Padding").Struct<Pad>("Other.Pad"); // shifts every later type index
        Register(*registry);
        Item item{"x", 1};
        EXPECT_EQ(s.Serialize(item), R"({"Name":"x","Weight":1.0})");
    }
}

} // namespace
} // namespace runtime::json
