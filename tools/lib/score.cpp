/*
 * Turns a JSON score into sound samples and converts samples to and from WAV bytes. Parsing checks
 * ranges and resolves names, leaving one flat list of notes with absolute beats and instrument
 * indexes. Rendering relies on those checks: it divides by tempo and note length and indexes the
 * instruments directly. It synthesises the notes one by one into a shared buffer of doubles, and
 * only the finished mix is clamped and rounded to 16 bits. The WAV writer and reader use a
 * matching pair of little-endian helpers.
 */
#include "lib/score.hpp"

#include "runtime/errors.hpp"
#include "runtime/json/text.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <map>
#include <numbers>

namespace tools {

namespace json = runtime::json;

namespace {

// Holds the source name for the whole parse, so that the checks and the parsing functions that
// receive it report errors in one form.
class Reader {
public:
    explicit Reader(std::string_view sourceName)
        : _source(sourceName) {}

    // Messages read "source: field: message". Because this never returns, callers can dereference
    // a pointer straight after the null check that leads here.
    [[noreturn]] void Fail(std::string_view field, std::string_view message) const {
        throw runtime::FormatException(_source + ": " + std::string(field) + ": " + std::string(message));
    }

    // Both limits are inclusive, and a missing field gives the fallback without testing it against
    // them. `field` is the path of the enclosing object: "instruments.bell" and "attack" are
    // reported as "instruments.bell.attack", while an empty path, used for the root, leaves just
    // the name.
    double Number(const json::Value& object, std::string_view name, double fallback, const std::string& field,
                  double min, double max) const {
        const auto* value = object.Find(name);
        if (value == nullptr) {
            return fallback;
        }
        if (!value->IsNumber() || value->AsDouble() < min || value->AsDouble() > max) {
            Fail(field.empty() ? std::string(name) : field + "." + std::string(name),
                 "expected a number from " + json::Write(json::Value::Float(min)) + " to " +
                     json::Write(json::Value::Float(max)));
        }
        return value->AsDouble();
    }

    // Gives a MIDI note number as a double, so a numeric pitch may lie between two semitones.
    // Names consist of a capital letter, an optional '#' or 'b', and an octave from -1 to 9.
    double Pitch(const json::Value& value, const std::string& field) const {
        if (value.IsNumber()) {
            return value.AsDouble();
        }
        if (!value.IsString() || value.AsString().size() < 2) {
            Fail(field, "expected a pitch such as \"C4\" or a MIDI number");
        }
        const std::string& text = value.AsString();
        // Semitones above C, indexed by letter starting at A. A and B hold the largest values
        // because the octave number changes at C, which puts A4 above C4.
        static constexpr int Steps[] = {9, 11, 0, 2, 4, 5, 7}; // A B C D E F G
        const char letter = text[0];
        if (letter < 'A' || letter > 'G') {
            Fail(field, "unknown pitch '" + text + "'");
        }
        int semitone = Steps[letter - 'A'];
        std::size_t at = 1;
        // The accidental may step past the octave without wrapping: "Cb4" becomes 60 - 1 = 59, the
        // same as "B3".
        if (text[at] == '#') {
            ++semitone;
            ++at;
        } else if (text[at] == 'b') {
            --semitone;
            ++at;
        }
        int octave = 0;
        const char* first = text.data() + at;
        const char* last = text.data() + text.size();
        auto [end, error] = std::from_chars(first, last, octave);
        // The number must reach the end of the text, so "C4x" fails, and so does "C#", which has
        // no octave. A minus sign is accepted, which makes "C-1" MIDI note 0.
        if (error != std::errc() || end != last || first == last || octave < -1 || octave > 9) {
            Fail(field, "unknown pitch '" + text + "'");
        }
        // "A4" gives 12 * (4 + 1) + 9 = 69.
        return 12.0 * (octave + 1) + semitone;
    }

private:
    std::string _source;
};

// The match is exact and case-sensitive, so "Sine" is rejected. The message spells out the
// accepted names and has to grow along with the map.
Wave ParseWave(const std::string& name, const Reader& reader, const std::string& field) {
    static const std::map<std::string, Wave> waves{{"sine", Wave::Sine},
                                                   {"triangle", Wave::Triangle},
                                                   {"square", Wave::Square},
                                                   {"saw", Wave::Saw},
                                                   {"noise", Wave::Noise}};
    const auto found = waves.find(name);
    if (found == waves.end()) {
        reader.Fail(field, "unknown wave '" + name + "' (sine, triangle, square, saw or noise)");
    }
    return found->second;
}

// Serves both patterns and tracks. The beats stay relative to the list's own start, and
// `instrument` keeps its default until `ParseScore` places the note on a track.
std::vector<ScoreNote> ReadNotes(const json::Value& list, const std::string& field, const Reader& reader) {
    if (!list.IsArray()) {
        reader.Fail(field, "expected a list of notes");
    }
    std::vector<ScoreNote> notes;
    for (std::size_t i = 0; i < list.Size(); ++i) {
        const auto noteField = field + "[" + std::to_string(i) + "]";
        const auto& item = list[i];
        // The size is tested before the items are indexed. The pitch in item 1 is left to
        // `Reader::Pitch`, since it may be a name or a number.
        if (!item.IsArray() || item.Size() < 3 || item.Size() > 4 || !item[0].IsNumber() ||
            !item[2].IsNumber()) {
            reader.Fail(noteField, "expected [beat, pitch, beats] or [beat, pitch, beats, velocity]");
        }
        ScoreNote note;
        note.beat = item[0].AsDouble();
        note.midi = reader.Pitch(item[1], noteField);
        note.beats = item[2].AsDouble();
        // The length must be above 0 because `RenderScore` divides by the note's duration to
        // follow the slide.
        if (note.beat < 0 || !(note.beats > 0)) {
            reader.Fail(noteField, "a note starts at a beat of 0 or later and lasts more than 0 beats");
        }
        if (item.Size() == 4) {
            if (!item[3].IsNumber() || item[3].AsDouble() < 0 || item[3].AsDouble() > 1) {
                reader.Fail(noteField, "the velocity is a number from 0 to 1");
            }
            note.velocity = item[3].AsDouble();
        }
        notes.push_back(note);
    }
    return notes;
}

// A named group of notes that tracks can place repeatedly. `beats` is the distance to whatever
// plays next and is not tied to the notes, so a note may sound beyond it.
struct Pattern {
    double beats = 0;
    std::vector<ScoreNote> notes;
};

// One raw sample for a phase from 0 up to but not including 1. Square and saw stay within 0.8 of
// zero, while the others use the full range. Noise ignores the phase and advances `noise` instead,
// so the caller must keep that variable from sample to sample.
double Oscillate(Wave wave, double phase, std::uint32_t& noise) {
    switch (wave) {
    case Wave::Sine:
        return std::sin(2 * std::numbers::pi * phase);
    case Wave::Triangle:
        // Rises from -1 at phase 0 to 1 at 0.5 and falls back again; phase 0.25 gives 1 - 4 * 0.25
        // = 0.
        return 1 - 4 * std::abs(phase - 0.5);
    case Wave::Square:
        return phase < 0.5 ? 0.8 : -0.8;
    case Wave::Saw:
        return 0.8 * (2 * phase - 1);
    case Wave::Noise:
        // Unsigned overflow wraps, which keeps the sequence well defined. Dropping the low 8 bits
        // leaves 0 to 16777215, and dividing by 8388608 and subtracting 1 maps that to -1 up to
        // just below 1.
        noise = noise * 1664525u + 1013904223u;
        return static_cast<double>(noise >> 8) / 8388608.0 - 1.0;
    }
    return 0;
}

// The level at `t` seconds after the note starts, where `gate` is the moment it is let go. `held`
// gives the attack, decay and sustain curve, and the release fades from wherever that curve stands
// at the gate.
double Envelope(const Instrument& instrument, double t, double gate) {
    auto held = [&](double at) {
        if (at < instrument.attack) {
            return at / instrument.attack;
        }
        const double intoDecay = at - instrument.attack;
        if (intoDecay < instrument.decay) {
            return 1 - (1 - instrument.sustain) * intoDecay / instrument.decay;
        }
        return instrument.sustain;
    };
    if (t < gate) {
        return held(t);
    }
    const double intoRelease = t - gate;
    if (intoRelease >= instrument.release) {
        return 0;
    }
    // Starting from `held(gate)` rather than the sustain level avoids a jump when a note ends
    // during its attack or decay. With attack 0.1, gate 0.05 and release 0.2 the fade starts at
    // 0.5, and at t = 0.15 the level is 0.5 * (1 - 0.1 / 0.2) = 0.25.
    return held(gate) * (1 - intoRelease / instrument.release);
}

// Appends the low `size` bytes, least significant first, as WAV requires: 44100 in 2 bytes is
// 0x44, 0xAC.
void Put(std::string& bytes, std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i) {
        bytes += static_cast<char>((value >> (8 * i)) & 0xFF);
    }
}

// The inverse of `Put`: reads `size` bytes at `at`, least significant first, and throws if they
// would run past the end.
std::uint32_t Get(std::string_view bytes, std::size_t at, int size) {
    if (at + size > bytes.size()) {
        throw runtime::FormatException("The WAV file is truncated.");
    }
    std::uint32_t value = 0;
    for (int i = 0; i < size; ++i) {
        // Going through `unsigned char` matters where `char` is signed: a byte of 0x80 or more
        // would otherwise be sign-extended and set all the higher bits.
        value |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
    }
    return value;
}

} // namespace

// Instruments and patterns are read before the tracks, whatever their order in the text, because
// each track resolves its names as it is read. Patterns do not survive the parse; only their
// placed copies do.
Score ParseScore(std::string_view text, std::string_view sourceName) {
    const Reader reader(sourceName);
    json::Value root;
    try {
        root = json::Parse(text);
    } catch (const runtime::JsonException& error) {
        reader.Fail("text", error.what());
    }
    if (!root.IsObject()) {
        reader.Fail("root", "expected an object");
    }
    Score score;
    score.tempo = reader.Number(root, "tempo", 120, "", 20, 400);
    score.beatsPerBar = static_cast<int>(reader.Number(root, "beatsPerBar", 4, "", 1, 16));
    score.bars = static_cast<int>(reader.Number(root, "bars", 0, "", 0, 1000));
    score.gain = reader.Number(root, "gain", 0.8, "", 0, 4);
    if (const auto* loop = root.Find("loop")) {
        if (loop->Kind() != json::ValueKind::Boolean) {
            reader.Fail("loop", "expected true or false");
        }
        score.loop = loop->AsBoolean();
    }
    // Without bars a loop would have a length of 0 samples, and `RenderScore` takes positions
    // modulo that length.
    if (score.loop && score.bars == 0) {
        reader.Fail("bars", "a loop needs its length in bars");
    }

    // Maps names to positions in `score.instruments`. Notes store the position, so that list must
    // not be reordered later.
    std::map<std::string, std::size_t> instrumentIndex;
    const auto* instruments = root.Find("instruments");
    if (instruments == nullptr || !instruments->IsObject() || instruments->Size() == 0) {
        reader.Fail("instruments", "expected an object of instruments");
    }
    for (std::size_t i = 0; i < instruments->Size(); ++i) {
        const auto field = "instruments." + instruments->NameAt(i);
        const auto& item = instruments->Items()[i];
        if (!item.IsObject()) {
            reader.Fail(field, "expected an object");
        }
        Instrument instrument;
        const auto* wave = item.Find("wave");
        if (wave == nullptr || !wave->IsString()) {
            reader.Fail(field + ".wave", "expected the name of a wave");
        }
        instrument.wave = ParseWave(wave->AsString(), reader, field + ".wave");
        // The fallbacks are the defaults declared in `Instrument`. The lower limit of 0.0005
        // seconds is about 22 samples at 44100 Hz, so attack and release ramp over several samples
        // instead of jumping.
        instrument.attack = reader.Number(item, "attack", instrument.attack, field, 0.0005, 10);
        instrument.decay = reader.Number(item, "decay", instrument.decay, field, 0.0005, 10);
        instrument.sustain = reader.Number(item, "sustain", instrument.sustain, field, 0, 1);
        instrument.release = reader.Number(item, "release", instrument.release, field, 0.0005, 10);
        instrument.gain = reader.Number(item, "gain", instrument.gain, field, 0, 4);
        instrument.lowpass = reader.Number(item, "lowpass", 0, field, 0, 20000);
        instrument.slide = reader.Number(item, "slide", 0, field, -48, 48);
        // Taken before the instrument is appended, so the current size is the index it is about to
        // receive.
        instrumentIndex[instruments->NameAt(i)] = score.instruments.size();
        score.instruments.push_back(instrument);
    }

    std::map<std::string, Pattern> patterns;
    if (const auto* list = root.Find("patterns")) {
        if (!list->IsObject()) {
            reader.Fail("patterns", "expected an object of patterns");
        }
        for (std::size_t i = 0; i < list->Size(); ++i) {
            const auto field = "patterns." + list->NameAt(i);
            const auto& item = list->Items()[i];
            const auto* notes = item.Find("notes");
            if (!item.IsObject() || notes == nullptr) {
                reader.Fail(field, "expected {\"beats\": ..., \"notes\": [...]}");
            }
            Pattern pattern;
            pattern.beats = reader.Number(item, "beats", 0, field, 0, 100000);
            pattern.notes = ReadNotes(*notes, field + ".notes", reader);
            // The fallback of 0 doubles as the mark for a missing length, so leaving it out and
            // writing 0 give the same error.
            if (pattern.beats == 0) {
                reader.Fail(field + ".beats", "a pattern needs its length in beats");
            }
            patterns[list->NameAt(i)] = std::move(pattern);
        }
    }

    const auto* tracks = root.Find("tracks");
    if (tracks == nullptr || !tracks->IsArray()) {
        reader.Fail("tracks", "expected a list of tracks");
    }
    for (std::size_t t = 0; t < tracks->Size(); ++t) {
        const auto field = "tracks[" + std::to_string(t) + "]";
        const auto& track = (*tracks)[t];
        const auto* name = track.Find("instrument");
        if (!track.IsObject() || name == nullptr || !name->IsString()) {
            reader.Fail(field + ".instrument", "expected the name of an instrument");
        }
        const auto instrument = instrumentIndex.find(name->AsString());
        if (instrument == instrumentIndex.end()) {
            reader.Fail(field + ".instrument", "no instrument named '" + name->AsString() + "'");
        }
        // Works on a copy, so that a pattern can be placed again unchanged. The copy gets its
        // absolute beat, its transposed pitch and the instrument of the current track.
        auto add = [&](const ScoreNote& note, double offset, double transpose) {
            ScoreNote placed = note;
            placed.beat += offset;
            placed.midi += transpose;
            placed.instrument = instrument->second;
            score.notes.push_back(placed);
        };
        if (const auto* notes = track.Find("notes")) {
            for (const auto& note : ReadNotes(*notes, field + ".notes", reader)) {
                add(note, 0, 0);
            }
        }
        // `at` moves only the `play` sequence; the track's own notes were added with offset 0. The
        // cursor carries on from step to step, so patterns follow one another without gaps.
        double cursor = reader.Number(track, "at", 0, field, 0, 100000);
        if (const auto* play = track.Find("play")) {
            if (!play->IsArray()) {
                reader.Fail(field + ".play", "expected a list of pattern names");
            }
            for (std::size_t p = 0; p < play->Size(); ++p) {
                const auto playField = field + ".play[" + std::to_string(p) + "]";
                const auto& step = (*play)[p];
                // A plain string is short for an object holding just `pattern`; it plays once and
                // untransposed.
                const json::Value* patternName = step.IsString() ? &step : step.Find("pattern");
                if (patternName == nullptr || !patternName->IsString()) {
                    reader.Fail(playField, "expected a pattern name or {\"pattern\": ...}");
                }
                const auto pattern = patterns.find(patternName->AsString());
                if (pattern == patterns.end()) {
                    reader.Fail(playField, "no pattern named '" + patternName->AsString() + "'");
                }
                const int repeat =
                    step.IsObject() ? static_cast<int>(reader.Number(step, "repeat", 1, playField, 1, 1000))
                                    : 1;
                const double transpose =
                    step.IsObject() ? reader.Number(step, "transpose", 0, playField, -48, 48) : 0;
                // With the cursor at 4, an 8-beat pattern repeated twice is placed at beats 4 and
                // 12 and leaves the cursor at 20.
                for (int r = 0; r < repeat; ++r) {
                    for (const auto& note : pattern->second.notes) {
                        add(note, cursor, transpose);
                    }
                    cursor += pattern->second.beats;
                }
            }
        }
    }
    // The notes alone determine how long a score without a loop lasts, so an empty list would give
    // it no samples at all.
    if (score.notes.empty()) {
        reader.Fail("tracks", "the score plays no note");
    }
    return score;
}

// Adds every note into one buffer and converts it at the end. Phase, filter and noise state belong
// to a single note, so overlapping notes influence each other only through the sum.
std::vector<std::int16_t> RenderScore(const Score& score) {
    const double secondsPerBeat = 60.0 / score.tempo;
    std::size_t length = 0;
    if (score.loop) {
        // 8 bars of 4 beats at tempo 100 last 32 * 0.6 = 19.2 seconds, or 846720 samples.
        length = static_cast<std::size_t>(
            std::llround(score.bars * score.beatsPerBar * secondsPerBeat * SampleRate));
    } else {
        for (const auto& note : score.notes) {
            const auto& instrument = score.instruments[note.instrument];
            const double end = (note.beat + note.beats) * secondsPerBeat + instrument.release;
            // Below, a note's start is rounded and its sample count is rounded up separately,
            // which together can pass the rounded-up end by one sample; the extra 1 leaves room
            // for it.
            length = std::max(length, static_cast<std::size_t>(std::ceil(end * SampleRate)) + 1);
        }
    }
    std::vector<double> mix(length, 0.0);
    for (std::size_t n = 0; n < score.notes.size(); ++n) {
        const auto& note = score.notes[n];
        const auto& instrument = score.instruments[note.instrument];
        const double gate = note.beats * secondsPerBeat;
        const auto start = static_cast<std::size_t>(std::llround(note.beat * secondsPerBeat * SampleRate));
        const auto count = static_cast<std::size_t>(std::ceil((gate + instrument.release) * SampleRate));
        // MIDI note 69 is 440 Hz, and every 12 semitones double the frequency, so note 57 is 220
        // Hz.
        const double baseHz = 440.0 * std::pow(2.0, (note.midi - 69) / 12.0);
        // The share of the distance to the new input that the filter covers per sample. At 1.0 the
        // output equals the input, which switches the filter off.
        const double filter = instrument.lowpass > 0
                                  ? 1 - std::exp(-2 * std::numbers::pi * instrument.lowpass / SampleRate)
                                  : 1.0;
        // The seed depends only on the note's place in the list, so rendering the same score again
        // repeats the same noise while separate notes do not share one sequence.
        std::uint32_t noise = 0x9E3779B9u ^ static_cast<std::uint32_t>(n * 2654435761u);
        double phase = 0;
        double filtered = 0;
        for (std::size_t i = 0; i < count; ++i) {
            const double t = static_cast<double>(i) / SampleRate;
            // The slide is complete when the gate ends and holds through the release. With a slide
            // of -12 the pitch is 6 semitones down halfway and an octave down at the gate.
            const double progress = std::min(1.0, t / gate);
            const double hz = baseHz * std::pow(2.0, instrument.slide * progress / 12.0);
            const double raw = Oscillate(instrument.wave, phase, noise);
            // The phase is accumulated instead of computed from `t`, so a sliding frequency bends
            // the wave without breaks. Removing the whole part keeps it in the range `Oscillate`
            // expects.
            phase += hz / SampleRate;
            phase -= std::floor(phase);
            filtered += filter * (raw - filtered);
            const double value = filtered * Envelope(instrument, t, gate) * instrument.gain * note.velocity;
            std::size_t at = start + i;
            if (score.loop) {
                // Tails past the end are added to the beginning, going round as often as needed:
                // in a loop of 1000 samples, a note starting at 990 writes its sample 15 to
                // position 5.
                at %= length;
            } else if (at >= length) {
                break;
            }
            mix[at] += value;
        }
    }
    std::vector<std::int16_t> samples(length);
    for (std::size_t i = 0; i < length; ++i) {
        // Clamping happens after the master gain, so voices may sum beyond 1 on the way. Scaling
        // by 32767 maps the limits to 32767 and -32767, both of which fit 16 bits.
        const double value = std::clamp(mix[i] * score.gain, -1.0, 1.0);
        samples[i] = static_cast<std::int16_t>(std::lround(value * 32767));
    }
    return samples;
}

std::string EncodeWav(const std::vector<std::int16_t>& samples, int sampleRate) {
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::string bytes;
    bytes.reserve(44 + dataBytes);
    bytes += "RIFF";
    // This size leaves out the 8 bytes of "RIFF" and the size itself, hence 36 of the 44 header
    // bytes plus the data.
    Put(bytes, 36 + dataBytes, 4);
    bytes += "WAVEfmt ";
    Put(bytes, 16, 4);
    Put(bytes, 1, 2); // PCM
    Put(bytes, 1, 2); // mono
    Put(bytes, static_cast<std::uint32_t>(sampleRate), 4);
    // Bytes per second, followed by bytes per frame and bits per sample. One mono 16-bit sample
    // takes 2 bytes, so 44100 Hz gives 88200.
    Put(bytes, static_cast<std::uint32_t>(sampleRate * 2), 4);
    Put(bytes, 2, 2);
    Put(bytes, 16, 2);
    bytes += "data";
    Put(bytes, dataBytes, 4);
    for (auto sample : samples) {
        // The cast keeps the two's-complement bits: -2 becomes 0xFFFE and is written as FE FF.
        Put(bytes, static_cast<std::uint16_t>(sample), 2);
    }
    return bytes;
}

// Walks the chunks, skips those it does not know and returns at the first "data" chunk, which must
// come after "fmt ". The channel count and rate are passed on as found, and samples of several
// channels stay interleaved.
WavData DecodeWav(std::string_view bytes) {
    if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE") {
        throw runtime::FormatException("Not a WAV file.");
    }
    WavData wav;
    bool haveFormat = false;
    std::size_t at = 12;
    // A chunk header takes 8 bytes; fewer than that at the end stop the walk.
    while (at + 8 <= bytes.size()) {
        const auto id = bytes.substr(at, 4);
        const auto size = Get(bytes, at + 4, 4);
        const auto body = at + 8;
        if (id == "fmt ") {
            // Offsets into the chunk: format code at 0, channels at 2, sample rate at 4 and bits
            // per sample at 14. The byte rate and frame size between them are not read.
            if (Get(bytes, body, 2) != 1) {
                throw runtime::FormatException("The WAV file is not PCM.");
            }
            wav.channels = static_cast<int>(Get(bytes, body + 2, 2));
            wav.sampleRate = static_cast<int>(Get(bytes, body + 4, 4));
            wav.bitsPerSample = static_cast<int>(Get(bytes, body + 14, 2));
            haveFormat = true;
        } else if (id == "data") {
            if (!haveFormat || wav.bitsPerSample != 16) {
                throw runtime::FormatException("The WAV file is not 16-bit PCM.");
            }
            Get(bytes, body, static_cast<int>(std::min<std::uint32_t>(size, 1)));
            if (body + size > bytes.size()) {
                throw runtime::FormatException("The WAV file is truncated.");
            }
            wav.samples.resize(size / 2);
            for (std::size_t i = 0; i < wav.samples.size(); ++i) {
                wav.samples[i] = static_cast<std::int16_t>(Get(bytes, body + 2 * i, 2));
            }
            return wav;
        }
        // Chunks are padded to an even length, and the padding is not part of `size`: a chunk of 5
        // bytes takes 8 + 5 + 1 = 14.
        at = body + size + (size & 1);
    }
    throw runtime::FormatException("The WAV file has no data.");
}

} // namespace tools
