// The only user of the third-party parser: its event interface builds our own tree.
#include "runtime/errors.hpp"
#include "runtime/json/text.hpp"

#include <cmath>
#include <nlohmann/json.hpp>

namespace runtime::json {

namespace {

using Sax = nlohmann::json_sax<nlohmann::ordered_json>;

struct Position {
    std::size_t line = 1;
    std::size_t column = 1;
};

/// Line and column (in code points, from 1) of the byte at `offset`.
Position PositionOf(std::string_view text, std::size_t offset) {
    Position p;
    // An offset past the end is treated as the end of the text, which suits errors about truncated
    // input.
    offset = std::min(offset, text.size());
    for (std::size_t i = 0; i < offset; ++i) {
        auto c = static_cast<unsigned char>(text[i]);
        if (c == '\n') {
            ++p.line;
            p.column = 1;
        } else if ((c & 0xC0) != 0x80) {
            // UTF-8 continuation bytes have the form 10xxxxxx and add no column, so the two bytes
            // of "é" count once.
            ++p.column;
        }
    }
    return p;
}

/// The offset of the bracket that opens nesting level `MaxDepth + 1`.
std::size_t TooDeepOffset(std::string_view text) {
    // Scans the text again because Open learns only that the limit was passed, not where. Brackets
    // inside strings must not count, and skipping the character after a backslash keeps an escaped
    // quote from ending the string early.
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > MaxDepth)
                return i;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return text.size();
}

[[noreturn]] void Fail(std::string_view text, std::size_t offset, const std::string& reason) {
    auto p = PositionOf(text, offset);
    throw JsonException("Invalid JSON at line " + std::to_string(p.line) + ", column " +
                        std::to_string(p.column) + ": " + reason);
}

// Receives the parser's events and assembles the tree. A handler that returns false stops the
// parse, and the public fields then tell Parse why; `root` is complete only when parsing
// succeeded.
class TreeBuilder final : public Sax {
public:
    Value root;
    bool tooDeep = false;
    std::string badNumber;
    std::string error;
    std::size_t errorOffset = 0;

    bool null() override { return Put(Value()); }
    bool boolean(bool v) override { return Put(Value::Boolean(v)); }
    bool number_integer(std::int64_t v) override { return Put(Value::Integer(v)); }
    bool number_unsigned(std::uint64_t v) override { return Put(Value::UnsignedInteger(v)); }
    bool number_float(double v, const std::string& literal) override {
        // The parser also reports integers too large for 64 bits as floats. Keeping the literal
        // preserves their digits: 18446744073709551617 as a double would become
        // 18446744073709551616.
        if (literal.find_first_of(".eE") == std::string::npos)
            return Put(Value::IntegerText(literal)); // an integer beyond 64 bits
        if (!std::isfinite(v)) {
            badNumber = literal;
            return false;
        }
        return Put(Value::Float(v));
    }
    bool string(std::string& v) override { return Put(Value::String(std::move(v))); }
    bool binary(nlohmann::ordered_json::binary_t&) override { return false; }
    bool start_object(std::size_t) override { return Open(Value::Object()); }
    bool key(std::string& name) override {
        _keys.push_back(std::move(name));
        return true;
    }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(Value::Array()); }
    bool end_array() override { return Close(); }
    bool parse_error(std::size_t position, const std::string&,
                     const nlohmann::detail::exception& ex) override {
        // The library's text reads "[json.exception.parse_error.101] parse error at line 1, column 2:
        // reason"; keep the reason only, the position is ours.
        std::string what = ex.what();
        auto colon = what.find(": ");
        error = colon == std::string::npos ? what : what.substr(colon + 2);
        // Turns the parser's position, counted from 1, into an offset from 0, so position 5
        // becomes 4. Zero is kept as it is, since subtracting from it would wrap around.
        errorOffset = position > 0 ? position - 1 : 0;
        return false;
    }

private:
    // Attaches a finished value to the innermost open container, or makes it the root when none is
    // open. In {"a":{"b":1}}, the 1 takes the name "b"; when the inner object closes, it takes
    // "a".
    bool Put(Value v) {
        if (_open.empty()) {
            root = std::move(v);
        } else if (_open.back().IsObject()) {
            _open.back().Add(std::move(_keys.back()), std::move(v));
            _keys.pop_back();
        } else {
            _open.back().Append(std::move(v));
        }
        return true;
    }
    bool Open(Value container) {
        // Checked before the push, so 512 containers may be open at once and the 513th is refused.
        if (static_cast<int>(_open.size()) >= MaxDepth) {
            tooDeep = true;
            return false;
        }
        _open.push_back(std::move(container));
        return true;
    }
    bool Close() {
        Value done = std::move(_open.back());
        // Popped before Put runs, so that Put sees the parent as the innermost container and not
        // the one just closed.
        _open.pop_back();
        return Put(std::move(done));
    }

    // Containers not yet closed, outermost first; each joins its parent only when it closes.
    // `_keys` holds the names still waiting for their values.
    std::vector<Value> _open;
    std::vector<std::string> _keys;
};

} // namespace

Value Parse(std::string_view text) {
    TreeBuilder builder;
    bool ok = nlohmann::ordered_json::sax_parse(text.begin(), text.end(), &builder);
    if (ok)
        return std::move(builder.root);
    // The causes are tested one by one because a handler's own refusal is not reported through
    // `parse_error`, which leaves `error` empty in that case.
    if (builder.tooDeep)
        Fail(text, TooDeepOffset(text), "nesting deeper than " + std::to_string(MaxDepth) + " levels");
    if (!builder.badNumber.empty())
        throw JsonException("Invalid JSON: number out of range: " + builder.badNumber);
    if (!builder.error.empty())
        Fail(text, builder.errorOffset, builder.error);
    throw JsonException("Invalid JSON");
}

} // namespace runtime::json
