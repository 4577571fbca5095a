// Score files: small JSON scores rendered by simple synthesiser voices into 16-bit mono sound.
//
//   {
//     "tempo": 100, "beatsPerBar": 4,         beats per minute; beats in a bar (default 4)
//     "bars": 8,                              length of a loop; an effect ends after its last release
//     "loop": true,                           the end joins the start: sound past the end wraps round
//     "gain": 0.8,                            master level (default 0.8)
//     "instruments": {
//       "bell": {"wave": "sine", "attack": 0.005, "decay": 0.2, "sustain": 0.3, "release": 0.3,
//                "gain": 0.5, "lowpass": 4000, "slide": -12}
//     },
//     "patterns": {"tune": {"beats": 8, "notes": [[0, "C5", 1], [1, "E5", 0.5, 0.8]]}},
//     "tracks": [
//       {"instrument": "bell", "notes": [[0, "A4", 0.25]]},
//       {"instrument": "bell", "at": 0, "play": ["tune", {"pattern": "tune", "repeat": 2, "transpose": 5}]}
//     ]
//   }
// Waves: sine, triangle, square, saw, noise. Envelope times are seconds, sustain a level 0..1. A note is
// [beat, pitch, length in beats, velocity 0..1 (default 1)]; a pitch is a name such as "C4", "F#3",
// "Bb2" (A4 = 440 Hz) or a MIDI number. `slide` bends the pitch by that many semitones over the note;
// `lowpass` is a one-pole filter's cut-off in Hz. A track plays its `notes`, then the patterns of `play`
// one after another from beat `at`.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tools {

inline constexpr int SampleRate = 44100;

enum class Wave : std::uint8_t { Sine, Triangle, Square, Saw, Noise };

struct Instrument {
    Wave wave = Wave::Sine;
    double attack = 0.005;
    double decay = 0.1;
    double sustain = 0.7;
    double release = 0.1;
    double gain = 0.5;
    double lowpass = 0; ///< Hz; 0 is no filter
    double slide = 0;   ///< semitones over the note
};

struct ScoreNote {
    double beat = 0;
    double midi = 69;
    double beats = 1;
    double velocity = 1;
    std::size_t instrument = 0;
};

struct Score {
    double tempo = 120;
    int beatsPerBar = 4;
    int bars = 0;
    bool loop = false;
    double gain = 0.8;
    std::vector<Instrument> instruments;
    std::vector<ScoreNote> notes; ///< every note of every track, patterns expanded, in track order
};

/// Reads a score; `FormatException` naming `sourceName` and the field for any mistake.
Score ParseScore(std::string_view json, std::string_view sourceName);

/// The rendered samples at `SampleRate`. A loop lasts exactly its bars; an effect lasts until its last
/// release has ended.
std::vector<std::int16_t> RenderScore(const Score& score);

/// A mono 16-bit PCM WAV file of the samples.
std::string EncodeWav(const std::vector<std::int16_t>& samples, int sampleRate = SampleRate);

struct WavData {
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    std::vector<std::int16_t> samples;
};

/// Reads a 16-bit PCM WAV file; `FormatException` for anything else.
WavData DecodeWav(std::string_view bytes);

} // namespace tools
