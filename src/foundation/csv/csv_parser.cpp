#include "foundation/csv/csv_parser.hpp"

#include "runtime/errors.hpp"

#include <istream>

namespace foundation {

namespace {

constexpr char32_t kNotACodePoint = 0xFFFFFFFFu;

// The white space of the platform's character classification (Unicode spaces, separators and the
// ASCII control characters 9 to 13).
bool IsWhiteSpace(char32_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
           c == 0x3000;
}

void CheckAscii(char c, const char* name) {
    if (static_cast<unsigned char>(c) >= 0x80)
        throw runtime::ArgumentException("Must be an ASCII character", name);
}

} // namespace

CsvRecordReader::CsvRecordReader(std::shared_ptr<const std::string> content, char delimiter, char qualifier)
    : _content(std::move(content))
    , _delimiter(static_cast<unsigned char>(delimiter))
    , _qualifier(static_cast<unsigned char>(qualifier)) {}

CsvRecordReader::CsvRecordReader(std::istream& stream, char delimiter, char qualifier)
    : _stream(&stream)
    , _delimiter(static_cast<unsigned char>(delimiter))
    , _qualifier(static_cast<unsigned char>(qualifier)) {}

int CsvRecordReader::PeekByte() {
    if (_stream) {
        const auto c = _stream->peek();
        return c == std::istream::traits_type::eof() ? -1 : static_cast<unsigned char>(c);
    }
    return _pos < _content->size() ? static_cast<unsigned char>((*_content)[_pos]) : -1;
}

int CsvRecordReader::GetByte() {
    if (_stream) {
        const auto c = _stream->get();
        return c == std::istream::traits_type::eof() ? -1 : static_cast<unsigned char>(c);
    }
    return _pos < _content->size() ? static_cast<unsigned char>((*_content)[_pos++]) : -1;
}

// One character: a whole UTF-8 sequence, or a single byte that does not start a valid one (kept as it
// is, and never white space).
bool CsvRecordReader::ReadChar(Char& c) {
    const int lead = GetByte();
    if (lead < 0)
        return false;
    c.bytes[0] = static_cast<char>(lead);
    c.length = 1;
    if (lead < 0x80) {
        c.code = static_cast<char32_t>(lead);
        return true;
    }
    int expected;
    char32_t code;
    if (lead >= 0xC2 && lead <= 0xDF) {
        expected = 2;
        code = static_cast<char32_t>(lead & 0x1F);
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        expected = 3;
        code = static_cast<char32_t>(lead & 0x0F);
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        expected = 4;
        code = static_cast<char32_t>(lead & 0x07);
    } else {
        c.code = kNotACodePoint;
        return true;
    }
    while (c.length < expected) {
        const int next = PeekByte();
        if (next < 0 || (next & 0xC0) != 0x80)
            break;
        GetByte();
        c.bytes[c.length++] = static_cast<char>(next);
        code = (code << 6) | static_cast<char32_t>(next & 0x3F);
    }
    const bool complete = c.length == expected;
    const bool shortest =
        expected == 2 || (expected == 3 && code >= 0x800) || (expected == 4 && code >= 0x10000);
    c.code = complete && shortest ? code : kNotACodePoint;
    return true;
}

void CsvRecordReader::EndField() {
    _record.push_back(std::move(_field));
    _field.clear();
}

std::optional<CsvRecord> CsvRecordReader::Next() {
    if (_finished)
        return std::nullopt;
    Char c;
    while (ReadChar(c)) {
        bool lineEnd = c.code == U'\n';
        bool carriageReturn = false;
        if (c.code == U'\r' && PeekByte() == '\n') {
            GetByte();
            lineEnd = carriageReturn = true;
        }
        if (lineEnd) {
            if (_quoted) {
                if (carriageReturn)
                    _field += '\r';
                _field += '\n';
                continue;
            }
            if (!_record.empty() || !_field.empty())
                EndField();
            if (!_record.empty()) {
                CsvRecord record = std::move(_record);
                _record.clear();
                return record;
            }
            continue;
        }

        if (_field.empty() && !_quoted) {
            if (c.code == _qualifier)
                _quoted = true;
            else if (c.code == _delimiter)
                _record.emplace_back();
            else if (!IsWhiteSpace(c.code))
                Append(c);
        } else if (c.code == _delimiter) {
            if (_quoted)
                Append(c);
            else
                EndField();
        } else if (c.code == _qualifier && _quoted) {
            if (PeekByte() == static_cast<int>(_qualifier)) {
                GetByte();
                Append(c);
            } else {
                _quoted = false;
            }
        } else {
            Append(c);
        }
    }

    _finished = true;
    if (!_record.empty() || !_field.empty())
        EndField();
    if (_record.empty())
        return std::nullopt;
    CsvRecord record = std::move(_record);
    _record.clear();
    return record;
}

CsvRecords::iterator::iterator(std::shared_ptr<CsvRecordReader> reader)
    : _state(std::make_shared<State>(State{std::move(reader), std::nullopt})) {
    ++*this;
}

CsvRecords::iterator& CsvRecords::iterator::operator++() {
    _state->current = _state->reader->Next();
    return *this;
}

namespace CsvParser {

CsvRecords Parse(std::string content, char delimiter, char qualifier) {
    CheckAscii(delimiter, "delimiter");
    CheckAscii(qualifier, "qualifier");
    auto text = std::make_shared<const std::string>(std::move(content));
    return CsvRecords([text, delimiter, qualifier] {
        return std::make_shared<CsvRecordReader>(text, delimiter, qualifier);
    });
}

CsvRecords Parse(std::istream& reader, char delimiter, char qualifier) {
    CheckAscii(delimiter, "delimiter");
    CheckAscii(qualifier, "qualifier");
    std::istream* stream = &reader;
    return CsvRecords([stream, delimiter, qualifier] {
        return std::make_shared<CsvRecordReader>(*stream, delimiter, qualifier);
    });
}

CsvHeadAndTail ParseHeadAndTail(std::istream& reader, char delimiter, char qualifier) {
    return HeadAndTail(Parse(reader, delimiter, qualifier));
}

CsvHeadAndTail HeadAndTail(const CsvRecords& source) {
    std::shared_ptr<CsvRecordReader> reader = source.Start();
    std::optional<CsvRecord> head = reader->Next();
    return {std::move(head), EnumerateTail(std::move(reader))};
}

CsvRecords EnumerateTail(std::shared_ptr<CsvRecordReader> reader) {
    return CsvRecords([reader] { return reader; });
}

} // namespace CsvParser

} // namespace foundation
