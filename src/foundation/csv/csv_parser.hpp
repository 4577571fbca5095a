// Splits delimited text (comma- or tab-separated exports) into records of field texts, lazily, one
// record per step.
#pragma once

#include <cstddef>
#include <functional>
#include <iosfwd>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace foundation {

/// One record: its fields in order; an empty field is the empty text. Never empty itself.
using CsvRecord = std::vector<std::string>;

/// One walk over delimited UTF-8 text: holds the quote flag, the record and the field being built.
///
/// Rules, for delimiter D and qualifier Q: a line feed, or a carriage return followed by a line feed,
/// ends the record (inside quotes it is kept in the field); a line without fields gives no record. At
/// the start of a field Q opens quotes, D adds an empty field and white space is dropped; elsewhere D
/// ends the field unless quoted, QQ inside quotes stands for one Q, a lone Q closes the quotes, and
/// everything else (a Q in mid-field included) is field text. Text behind a closing quote joins the
/// field; trailing white space stays. The end of the text ends the last record; an open quote is
/// closed silently. Nothing is an error.
class CsvRecordReader {
public:
    /// Over text that the reader keeps a share of.
    CsvRecordReader(std::shared_ptr<const std::string> content, char delimiter, char qualifier);
    /// Over a stream the caller owns and keeps alive; reading starts at its current position.
    CsvRecordReader(std::istream& stream, char delimiter, char qualifier);

    /// Reads on until the next record is complete; none once the text has ended. Stream read errors
    /// pass through.
    std::optional<CsvRecord> Next();

private:
    struct Char {
        char32_t code;
        char bytes[4];
        int length;
    };

    int PeekByte();
    int GetByte();
    bool ReadChar(Char& c);
    void Append(const Char& c) { _field.append(c.bytes, static_cast<std::size_t>(c.length)); }
    void EndField();

    std::shared_ptr<const std::string> _content;
    std::size_t _pos = 0;
    std::istream* _stream = nullptr;
    char32_t _delimiter;
    char32_t _qualifier;
    bool _quoted = false;
    bool _finished = false;
    CsvRecord _record;
    std::string _field;
};

/// A lazy sequence of records. Each `begin()` starts an enumeration (`Start()`); records are read only
/// as the iterator advances, and each is the consumer's to keep (`std::move(*it)` is fine).
class CsvRecords {
public:
    class iterator {
    public:
        using value_type = CsvRecord;
        using difference_type = std::ptrdiff_t;
        using reference = CsvRecord&;
        using iterator_concept = std::input_iterator_tag;

        iterator() = default;
        explicit iterator(std::shared_ptr<CsvRecordReader> reader);

        CsvRecord& operator*() const { return *_state->current; }
        CsvRecord* operator->() const { return &*_state->current; }
        iterator& operator++();
        void operator++(int) { ++*this; }
        friend bool operator==(const iterator& it, std::default_sentinel_t) {
            return !it._state || !it._state->current;
        }

    private:
        struct State {
            std::shared_ptr<CsvRecordReader> reader;
            std::optional<CsvRecord> current;
        };
        std::shared_ptr<State> _state;
    };

    explicit CsvRecords(std::function<std::shared_ptr<CsvRecordReader>()> start)
        : _start(std::move(start)) {}

    /// A new enumeration: from the beginning for text, from the current position for a stream, and
    /// from where the given reader stands for a tail.
    std::shared_ptr<CsvRecordReader> Start() const { return _start(); }
    iterator begin() const { return iterator(Start()); }
    std::default_sentinel_t end() const { return {}; }

private:
    std::function<std::shared_ptr<CsvRecordReader>()> _start;
};

/// The first record, when there is one, and the records behind it (read as they are walked).
struct CsvHeadAndTail {
    std::optional<CsvRecord> Head;
    CsvRecords Tail;
};

namespace CsvParser {

/// Records of the text (the sequence keeps its own copy); every enumeration starts from the beginning.
/// Delimiter and qualifier must be ASCII characters (else `ArgumentException`).
CsvRecords Parse(std::string content, char delimiter, char qualifier);
/// Records read from the stream, which must outlive the walk and is never closed; enumerating again
/// goes on from the stream's current position.
CsvRecords Parse(std::istream& reader, char delimiter, char qualifier);
/// `HeadAndTail` of the stream form: reads the first record now, the rest on demand.
CsvHeadAndTail ParseHeadAndTail(std::istream& reader, char delimiter, char qualifier);

/// Starts an enumeration of `source` and advances it once: its first record (none for an empty
/// sequence) and the rest as a lazy tail.
CsvHeadAndTail HeadAndTail(const CsvRecords& source);
/// A sequence that, at each step, advances the given reader and yields its record; it never rewinds
/// and is meant to be walked once.
CsvRecords EnumerateTail(std::shared_ptr<CsvRecordReader> reader);

} // namespace CsvParser

} // namespace foundation
