/*
 * Tests the JSON parser and writer, mostly by feeding the output of one to the other and comparing
 * the trees. Besides values, the comparison covers member order and the difference between
 * integers and floats. The rest deals with limits: error positions, nesting depth, invalid UTF-8,
 * and random damage to a valid text.
 */
#include "runtime/errors.hpp"
#include "runtime/json/text.hpp"

#include <gtest/gtest.h>
#include <random>

namespace runtime::json {
namespace {

TEST(JsonText, KeepsOrderKindsAndExactIntegers) {
    auto v = Parse(R"({"z":1,"a":[true,null,2.5,"x"],"ticks":637134336000000000,"one":1.0,
                      "big":123456789012345678901234567890,"u":18446744073709551615,"neg":-9223372036854775808})");
    ASSERT_TRUE(v.IsObject());
    EXPECT_EQ(v.NameAt(0), "z");
    EXPECT_EQ(v.NameAt(1), "a");
    EXPECT_EQ(v.Find("ticks")->AsInt64(), 637134336000000000);
    // The kind follows the spelling, not the value: 1.0 is a Float and 1 is an Integer.
    EXPECT_EQ(v.Find("one")->Kind(), ValueKind::Float);
    EXPECT_EQ(v.Find("z")->Kind(), ValueKind::Integer);
    // Too large for 64 bits, so it is checked through its digits. The next value, 2^64 - 1, still
    // fits an unsigned integer.
    EXPECT_TRUE(v.Find("big")->IsBigInteger());
    EXPECT_EQ(v.Find("big")->IntegerDigits(), "123456789012345678901234567890");
    EXPECT_EQ(v.Find("u")->AsUInt64(), 18446744073709551615u);
    EXPECT_EQ(v.Find("neg")->AsInt64(), INT64_MIN);
    EXPECT_EQ(TokenName((*v.Find("a"))[2].Kind()), "Float");
    // Writing and reading back gives the same tree, member order and kinds included.
    EXPECT_EQ(Parse(Write(v)), v);
    EXPECT_EQ(Parse(Write(v, Formatting::Indented)), v);
}

TEST(JsonText, WritesCompactIndentedAndShortestFloats) {
    Value v = Value::Object();
    v.Add("f", Value::Float(0.1));
    // Widened to double, 0.1f is about 0.10000000149. Single keeps the shortest text that
    // identifies the float, which is 0.1.
    v.Add("s", Value::Single(0.1f));
    v.Add("whole", Value::Float(3));
    v.Add("text", Value::String("q\"\\\n\x01 Привет"));
    Value list = Value::Array();
    list.Append(Value::Integer(-5));
    v.Add("list", std::move(list));
    v.Add("empty", Value::Array());
    EXPECT_EQ(Write(v),
              R"({"f":0.1,"s":0.1,"whole":3.0,"text":"q\"\\\n\u0001 Привет","list":[-5],"empty":[]})");
    EXPECT_EQ(Write(v, Formatting::Indented).substr(0, 14), "{\n  \"f\": 0.1,\n");
    EXPECT_EQ(Parse(Write(Value::Float(1e300))).AsDouble(), 1e300);
    EXPECT_EQ(static_cast<float>(Parse(Write(Value::Single(3.4028235e38f))).AsDouble()), 3.4028235e38f);
    // The byte 0xFF can't occur in UTF-8, so the writer puts U+FFFD in its place, whose three
    // bytes are EF BF BD.
    EXPECT_EQ(Write(Value::String("bad\xFF")), "\"bad\xEF\xBF\xBD\"");
    // JSON has no spelling for NaN, so writing it must fail.
    EXPECT_THROW(Write(Value::Float(std::numeric_limits<double>::quiet_NaN())), JsonException);
}

TEST(JsonText, ErrorsNameLineAndColumn) {
    struct Case {
        const char* text;
        const char* where;
    };
    // Columns count from 1. Where the text ends too early, the position is one past its last
    // character: "[1, 2" has five characters and reports column 6.
    for (auto [text, where] :
         {Case{"{\"a\":1,\n  \"b\": }", "line 2, column 8"}, Case{"[1, 2", "line 1, column 6"},
          Case{"", "line 1, column 1"}, Case{"[1] x", "line 1, column 5"}, Case{"\"\xC3\"", "line 1"},
          Case{"{\"a\" 1}", "line 1, column 6"}}) {
        try {
            Parse(text);
            ADD_FAILURE() << "parsed: " << text;
        } catch (const JsonException& e) {
            EXPECT_NE(std::string(e.what()).find(where), std::string::npos) << e.what();
        }
    }
}

TEST(JsonText, DeepNestingIsRefusedAndDeepTreesDieQuietly) {
    std::string deep(100000, '[');
    try {
        Parse(deep);
        FAIL();
    } catch (const JsonException& e) {
        // The 513th bracket is the first one beyond the allowed depth, so parsing stops there
        // instead of walking all 100000.
        EXPECT_NE(std::string(e.what()).find("column 513"), std::string::npos) << e.what();
    }
    // Exactly at the limit, which must still be accepted.
    std::string ok = std::string(MaxDepth, '[') + std::string(MaxDepth, ']');
    EXPECT_NO_THROW(Parse(ok));
    // A tree built by hand may be deeper than the parser allows; destroying it must not recurse.
    Value root = Value::Array();
    // Each pass wraps the whole tree so far in a new array. Moving keeps a pass cheap, where
    // copying would repeat the entire depth.
    for (int i = 0; i < 200000; ++i) {
        Value outer = Value::Array();
        outer.Append(std::move(root));
        root = std::move(outer);
    }
    // The writer refuses such depth with an exception. The tree itself is destroyed when the test
    // returns.
    EXPECT_THROW(Write(root), JsonException);
}

TEST(JsonText, RandomMutationsNeverCrash) {
    const std::string seed =
        R"({"name":"Роза","n":[1,-2.5e3,true,false,null,{"k":"\u00e9\n"}],"big":99999999999999999999,"o":{}})";
    // A fixed seed makes each run produce the same sequence of mutations, so a failure can be
    // repeated.
    std::mt19937 rng(20240611);
    // The last three bytes are pieces of UTF-8 sequences, there to break the encoding. `sizeof
    // alphabet - 1` leaves out the terminating zero.
    const char alphabet[] = "{}[]\":,0123456789.eE+-tfnul\\ \xD0\xC3\x80";
    int parsed = 0;
    for (int round = 0; round < 4000; ++round) {
        std::string text = seed;
        int edits = 1 + static_cast<int>(rng() % 4);
        // The resize below can empty the text; the check then ends the edits before `rng() %
        // text.size()` would divide by zero.
        for (int e = 0; e < edits && !text.empty(); ++e) {
            std::size_t at = rng() % text.size();
            switch (rng() % 4) {
            case 0:
                text[at] = alphabet[rng() % (sizeof alphabet - 1)];
                break;
            case 1:
                text.insert(at, 1, alphabet[rng() % (sizeof alphabet - 1)]);
                break;
            case 2:
                text.erase(at, 1 + rng() % 3);
                break;
            default:
                text.resize(at);
            }
        }
        // Only JsonException counts as a refusal; another exception type would escape and fail the
        // test. Text that still parses must survive a round trip.
        try {
            Value v = Parse(text);
            ++parsed;
            EXPECT_EQ(Parse(Write(v)), v) << text;
        } catch (const JsonException&) {
        }
    }
    // Guards against a loop that passes merely because every mutated text was refused.
    EXPECT_GT(parsed, 0);
}

} // namespace
} // namespace runtime::json
