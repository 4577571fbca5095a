/*
 * Turns a `Value` tree into JSON text, compact or indented. A `Writer` gathers the output in one
 * string: `Write` picks the form by kind, and `Container` calls back into `Write` for its
 * children, so the call stack follows the nesting of the tree, up to `MaxDepth`. A non-finite
 * number or too deep a tree throws, and the text built so far is dropped with the writer.
 */
#include "runtime/errors.hpp"
#include "runtime/json/text.hpp"

#include <charconv>
#include <cmath>

namespace runtime::json {

namespace {

/// Length of the valid UTF-8 sequence at `s[i]`, or 0 when it is not one.
std::size_t SequenceLength(std::string_view s, std::size_t i) {
    auto b = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char c = b(i);
    std::size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
    // `b` checks no bounds, so this test must precede the reads below: a sequence cut off by the
    // end of the text gives 0.
    if (n == 0 || i + n > s.size())
        return 0;
    for (std::size_t k = 1; k < n; ++k)
        if ((b(i + k) & 0xC0) != 0x80)
            return 0;
    if (n == 2 && c < 0xC2)
        return 0; // overlong
    if (n == 3) {
        // The last byte's six bits are left out because the bounds are decided without them: E0 80
        // gives 0, below 0x800, and ED A0 gives 0xD800, a surrogate.
        unsigned cp = ((c & 0x0Fu) << 12) | ((b(i + 1) & 0x3Fu) << 6);
        if (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF))
            return 0; // overlong or surrogate
    }
    if (n == 4) {
        // Two bytes settle the range: F0 80 gives 0, which fits a shorter form, and F4 90 gives
        // 0x110000, past the last code point.
        unsigned cp = ((c & 0x07u) << 18) | ((b(i + 1) & 0x3Fu) << 12);
        if (cp < 0x10000 || cp > 0x10FFFF)
            return 0;
    }
    return n;
}

class Writer {
public:
    explicit Writer(bool indented)
        : _indented(indented) {}

    void Write(const Value& v, int depth) {
        switch (v.Kind()) {
        case ValueKind::Null:
            _out += "null";
            break;
        case ValueKind::Boolean:
            _out += v.AsBoolean() ? "true" : "false";
            break;
        case ValueKind::Integer:
            _out += v.IntegerDigits();
            break;
        case ValueKind::Float:
            Number(v);
            break;
        case ValueKind::String:
            Text(v.AsString());
            break;
        case ValueKind::Array:
        case ValueKind::Object:
            // Only containers add a level. The root container is level 1, so `MaxDepth` nested
            // containers pass and one more throws.
            Container(v, depth + 1);
            break;
        }
    }

    std::string Take() { return std::move(_out); }

private:
    void Number(const Value& v) {
        double d = v.AsDouble();
        if (!std::isfinite(d))
            throw JsonException("Cannot write the non-finite number " + v.ScalarText() + " as JSON");
        char buffer[32];
        // Narrowing a single loses nothing, as it came from a `float`, and gives its own shortest
        // digits: 0.1f is written 0.1, not 0.10000000149011612.
        auto r = v.IsSingle() ? std::to_chars(buffer, buffer + sizeof buffer, static_cast<float>(d))
                              : std::to_chars(buffer, buffer + sizeof buffer, d);
        std::string_view digits(buffer, static_cast<std::size_t>(r.ptr - buffer));
        _out += digits;
        // Keeps a Float distinct from an Integer: 3.0 prints as "3" and becomes "3.0", while
        // "1e+22" is already marked by its exponent.
        if (digits.find_first_of(".e") == std::string_view::npos)
            _out += ".0";
    }

    void Text(std::string_view s) {
        static constexpr char hex[] = "0123456789abcdef";
        _out += '"';
        for (std::size_t i = 0; i < s.size();) {
            auto c = static_cast<unsigned char>(s[i]);
            if (c >= 0x80) {
                std::size_t n = SequenceLength(s, i);
                if (n == 0) {
                    // A bad byte becomes U+FFFD and only that one byte is skipped, so a valid
                    // character right after it is kept.
                    _out += "\xEF\xBF\xBD";
                    ++i;
                } else {
                    _out.append(s.substr(i, n));
                    i += n;
                }
                continue;
            }
            ++i;
            switch (c) {
            case '"':
                _out += "\\\"";
                break;
            case '\\':
                _out += "\\\\";
                break;
            case '\n':
                _out += "\\n";
                break;
            case '\r':
                _out += "\\r";
                break;
            case '\t':
                _out += "\\t";
                break;
            case '\b':
                _out += "\\b";
                break;
            case '\f':
                _out += "\\f";
                break;
            default:
                if (c < 0x20) {
                    _out += "\\u00";
                    _out += hex[c >> 4];
                    _out += hex[c & 0xF];
                } else {
                    _out += static_cast<char>(c);
                }
            }
        }
        _out += '"';
    }

    void Container(const Value& v, int depth) {
        if (depth > MaxDepth)
            throw JsonException("Cannot write JSON nested deeper than " + std::to_string(MaxDepth) +
                                " levels");
        bool object = v.IsObject();
        _out += object ? '{' : '[';
        auto items = v.Items();
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (i)
                _out += ',';
            NewLine(depth);
            if (object) {
                Text(v.NameAt(i));
                _out += _indented ? ": " : ":";
            }
            Write(items[i], depth);
        }
        // An empty container stays "[]" or "{}". Otherwise the closing bracket lines up with the
        // line that opened it, one level out from the items.
        if (!items.empty())
            NewLine(depth - 1);
        _out += object ? '}' : ']';
    }

    void NewLine(int depth) {
        if (!_indented)
            return;
        _out += '\n';
        _out.append(static_cast<std::size_t>(depth) * 2, ' ');
    }

    bool _indented;
    std::string _out;
};

} // namespace

std::string Write(const Value& value, Formatting formatting) {
    Writer w(formatting == Formatting::Indented);
    w.Write(value, 0);
    return w.Take();
}

} // namespace runtime::json
