/*
 * Checks a CSV parser that turns text or a stream into a lazy sequence of records, with the
 * delimiter and the quoting character chosen by the caller. All and Parse collect that sequence
 * into vectors, so that whole results can be compared. The tests go from a table of quoting rules
 * to how much of a stream is consumed and when, and end with generated and mutated input.
 */
#include "foundation/csv/csv_parser.hpp"
#include "runtime/errors.hpp"

#include <gtest/gtest.h>
#include <random>
#include <ranges>
#include <sstream>
#include <string>
#include <vector>

namespace foundation {
namespace {

using Records = std::vector<CsvRecord>;

// Checked at compile time, so the test does not build if the sequence loses what the ranges
// library asks of its iterators.
static_assert(std::ranges::input_range<CsvRecords>);

Records All(const CsvRecords& records) {
    Records all;
    // Records are moved out of the iterator, so its current record must not be read again before
    // the next step.
    for (auto& record : records)
        all.push_back(std::move(record));
    return all;
}

Records Parse(const std::string& text, char delimiter = ',', char qualifier = '\'') {
    return All(CsvParser::Parse(text, delimiter, qualifier));
}

TEST(CsvParser, SplitsFieldsAsTheQuotingRulesSay) {
    struct Case {
        const char* text;
        Records expected;
    };
    // Leading blanks are dropped but trailing ones stay. A quote opens a quoted field only at its
    // start, and text behind the closing quote is appended: 'ab'c gives abc. Lines that are blank
    // or hold just '' give no record, while a single delimiter gives two empty fields. An unclosed
    // quote runs to the end of the text.
    const Case cases[] = {
        {"a,,b", {{"a", "", "b"}}},
        {"a,\n", {{"a", ""}}},
        {",\n", {{"", ""}}},
        {"\n   \n\n", {}},
        {"", {}},
        {"'a,b',c", {{"a,b", "c"}}},
        {"'x''y'", {{"x'y"}}},
        {"'',x", {{"", "x"}}},
        {"''\nz", {{"z"}}},
        {"'a\nb',c", {{"a\nb", "c"}}},
        {"'a\r\nb'", {{"a\r\nb"}}},
        {"  x ,y", {{"x ", "y"}}},
        {"'a' ,b", {{"a ", "b"}}},
        {"'ab'c", {{"abc"}}},
        {"ab'c", {{"ab'c"}}},
        {"a,b\r\nc", {{"a", "b"}, {"c"}}},
        {"a\rb\n\rc", {{"a\rb"}, {"c"}}},
        {"'open\nstill, going", {{"open\nstill, going"}}},
        {"x\n\n\ny\n", {{"x"}, {"y"}}},
        {"\xC2\xA0\xE3\x80\x80v,\xD0\x9F\xD1\x80\xD0\xB8", {{"v", "\xD0\x9F\xD1\x80\xD0\xB8"}}},
        {"\xFF,\xE0\x80", {{"\xFF", "\xE0\x80"}}},
    };
    // The text is printed with its control characters escaped, so a failing case can be recognized
    // in the output.
    for (const Case& c : cases)
        EXPECT_EQ(Parse(c.text), c.expected) << testing::PrintToString(std::string(c.text));
}

TEST(CsvParser, TabDelimiterAndDoubleQuoteQualifier) {
    // A tab counts as a blank elsewhere but must split fields here. The last line, a lone tab,
    // therefore gives two empty fields.
    EXPECT_EQ(Parse("a\t b\t\"c\td\"\n\t\n", '\t', '"'), (Records{{"a", "b", "c\td"}, {"", ""}}));
}

TEST(CsvParser, RejectsCharactersThatAreNotASCII) {
    // Such a byte is just a piece of a UTF-8 character and cannot be compared as a whole one. The
    // call itself throws, before any record is asked for.
    EXPECT_THROW(CsvParser::Parse("x", '\xC3', '\''), runtime::ArgumentException);
    std::istringstream stream("x");
    EXPECT_THROW(CsvParser::Parse(stream, ',', '\x80'), runtime::ArgumentException);
}

TEST(CsvParser, TextFormRestartsAndStreamFormContinues) {
    // The string argument is gone after this line and the records are read later, so the sequence
    // must hold the text itself.
    const CsvRecords fromText = CsvParser::Parse(std::string("a\nb\nc"), ',', '\'');
    EXPECT_EQ(All(fromText), All(fromText));

    std::istringstream stream("a\nb\nc");
    const CsvRecords fromStream = CsvParser::Parse(stream, ',', '\'');
    EXPECT_EQ(*fromStream.begin(), CsvRecord{"a"}); // an abandoned enumeration reads only what it needs
    // Enumerations of a stream share its read position, so this one goes on behind "a" and leaves
    // nothing for the next.
    EXPECT_EQ(All(fromStream), (Records{{"b"}, {"c"}}));
    EXPECT_TRUE(All(fromStream).empty());
}

TEST(CsvParser, HeadAndTailReadsLazily) {
    std::istringstream stream("h1,h2\nr1\nr2,x\n");
    CsvHeadAndTail parts = CsvParser::ParseHeadAndTail(stream, ',', '\'');
    EXPECT_EQ(parts.Head, (CsvRecord{"h1", "h2"}));
    EXPECT_EQ(stream.tellg(), 6); // nothing of the tail is read yet
    auto it = parts.Tail.begin();
    EXPECT_EQ(*it, CsvRecord{"r1"});
    // The header line takes 6 bytes and "r1" with its newline 3 more, so reading stops right
    // behind the record's line end.
    EXPECT_EQ(stream.tellg(), 9);
    ++it;
    EXPECT_EQ(*it, (CsvRecord{"r2", "x"}));
    ++it;
    EXPECT_TRUE(it == parts.Tail.end());

    std::istringstream empty("");
    CsvHeadAndTail none = CsvParser::ParseHeadAndTail(empty, ',', '\'');
    // A missing head is an empty optional, which differs from a head without fields.
    EXPECT_FALSE(none.Head.has_value());
    EXPECT_TRUE(All(none.Tail).empty());

    // Here the underlying sequence starts over with each enumeration, so the tail has to skip the
    // head "k" itself.
    CsvHeadAndTail fromText = CsvParser::HeadAndTail(CsvParser::Parse(std::string("k\nv1\nv2"), ',', '\''));
    EXPECT_EQ(fromText.Head, CsvRecord{"k"});
    EXPECT_EQ(All(fromText.Tail), (Records{{"v1"}, {"v2"}}));
}

// Puts the field in quotes and doubles the quotes inside it: x'y becomes 'x''y'.
std::string Quote(const std::string& field) {
    std::string text = "'";
    for (const char ch : field) {
        text += ch;
        if (ch == '\'')
            text += '\'';
    }
    return text + "'";
}

// Random records written with every field quoted come back unchanged; mutated text never crashes and
// never yields an empty record.
TEST(CsvParser, RoundTripAndMutatedInput) {
    // The fixed seed repeats the same inputs on each run, so a failure can be reproduced.
    std::mt19937 random(13);
    const std::string alphabet[] = {"a", "b",  ",",        "'",        "\n",  "\r",
                                    " ", "\t", "\xD0\x96", "\xC2\xA0", "\xFF"};
    for (int k = 0; k < 2000; ++k) {
        Records records(random() % 4);
        for (auto& record : records) {
            // At least two fields, because a record with one empty field would be written as ''
            // and, as the table above shows, dropped on reading.
            record.resize(2 + random() % 3);
            for (auto& field : record)
                for (int n = random() % 5; n > 0; --n)
                    field += alphabet[random() % std::size(alphabet)];
        }
        std::string text;
        for (const auto& record : records) {
            for (std::size_t f = 0; f < record.size(); ++f)
                text += (f ? "," : "") + Quote(record[f]);
            text += random() % 2 ? "\n" : "\r\n";
        }
        ASSERT_EQ(Parse(text), records) << testing::PrintToString(text);

        // A deletion can use up the whole text, so emptiness is tested before each change;
        // otherwise the modulo below would divide by zero.
        for (int n = 1 + random() % 4; n > 0 && !text.empty(); --n) {
            const std::size_t at = random() % text.size();
            switch (random() % 3) {
            case 0:
                text.erase(at, 1 + random() % 3);
                break;
            case 1:
                text.insert(at, alphabet[random() % std::size(alphabet)]);
                break;
            default:
                text[at] = static_cast<char>(random());
                break;
            }
        }
        std::istringstream stream(text);
        for (const auto& record : CsvParser::Parse(stream, ',', '\''))
            EXPECT_FALSE(record.empty());
    }
}

} // namespace
} // namespace foundation
