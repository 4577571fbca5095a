/*
 * Tests sound at two levels: WAV files made by the content build are decoded and measured, and
 * small scores written inline are parsed and, for the loop, rendered on the spot. The first kind
 * needs the built audio to be in place under `Built` before the tests run. The remaining tests
 * cover the error messages of `ParseScore` and the WAV round trip.
 */
#include "lib/files.hpp"
#include "lib/score.hpp"
#include "runtime/errors.hpp"

#include <cmath>
#include <gtest/gtest.h>

namespace tools {
namespace {

const std::filesystem::path Source = PETAL_CONTENT_SOURCE;
const std::filesystem::path Built = PETAL_SAMPLE_CONTENT;

// The biggest jump between neighbouring samples, used as the yardstick for a loop's seam. It does
// not compare the last sample with the first, and gives 0 for fewer than two samples.
int LargestStep(const std::vector<std::int16_t>& samples) {
    int largest = 0;
    for (std::size_t i = 1; i < samples.size(); ++i) {
        largest = std::max(largest, std::abs(samples[i] - samples[i - 1]));
    }
    return largest;
}

TEST(Score, TheTapIsAShortSoundThatFadesToSilence) {
    const auto wav = DecodeWav(ReadFile(Built / "audio/tap.wav"));
    EXPECT_EQ(wav.channels, 1);
    EXPECT_EQ(wav.sampleRate, 44100);
    EXPECT_EQ(wav.bitsPerSample, 16);
    const double seconds = static_cast<double>(wav.samples.size()) / 44100;
    EXPECT_GT(seconds, 0.05);
    EXPECT_LT(seconds, 0.5);
    // Compares by magnitude, since the loudest sample may be a negative one.
    const int peak = std::abs(*std::max_element(wav.samples.begin(), wav.samples.end(),
                                                [](auto a, auto b) { return std::abs(a) < std::abs(b); }));
    EXPECT_GT(peak, 3000);
    // A last sample far from zero would be heard as a click when the sound stops.
    EXPECT_LT(std::abs(wav.samples.back()), 50);
}

TEST(Score, ALoopLastsItsBarsAndItsEndJoinsItsStart) {
    const auto wav = DecodeWav(ReadFile(Built / "audio/shop_loop.wav"));
    // 8 bars of 4 beats at 100 beats a minute.
    EXPECT_EQ(wav.samples.size(), static_cast<std::size_t>(8 * 4 * 0.6 * 44100));
    // When the loop restarts, the last sample is followed by the first. That jump may be no larger
    // than one already inside the music.
    const int seam = std::abs(wav.samples.front() - wav.samples.back());
    EXPECT_LE(seam, LargestStep(wav.samples));

    // A note held over the end wraps round: what sounds past the end is heard at the start.
    const auto score = ParseScore(R"({"tempo": 120, "bars": 1, "loop": true,
        "instruments": {"pad": {"wave": "sine", "attack": 0.01, "sustain": 1, "release": 0.01}},
        "tracks": [{"instrument": "pad", "notes": [[3, "A4", 2]]}]})",
                                  "wrap.score.json");
    const auto samples = RenderScore(score);
    // At 120 beats a minute the one bar of four beats lasts 2 s. The note starts on beat 3 and
    // lasts 2 beats, so its second half falls past the end and must be folded back without
    // lengthening the result.
    ASSERT_EQ(samples.size(), 44100u * 2);
    const std::vector<std::int16_t> seamView{samples.end() - 64, samples.end()};
    EXPECT_GT(LargestStep({samples.begin(), samples.begin() + 2000}), 500); // sounding at the start
    EXPECT_LE(std::abs(samples.front() - samples.back()), LargestStep(samples));
    EXPECT_EQ(samples[44100 / 4], 0); // silent between the wrapped tail and the next start
}

TEST(Score, PatternsRepeatAndTranspose) {
    const auto score = ParseScore(R"({"tempo": 60,
        "instruments": {"a": {"wave": "square"}, "b": {"wave": "noise"}},
        "patterns": {"p": {"beats": 2, "notes": [[0, "C4", 1], [1, 62, 0.5, 0.5]]}},
        "tracks": [{"instrument": "b", "notes": [[0, "Bb2", 1]]},
                   {"instrument": "a", "at": 4, "play": ["p", {"pattern": "p", "repeat": 2, "transpose": 12}]}]})",
                                  "p.score.json");
    // One note from the first track, two from the plain "p" and four from its two repeats. The
    // second track starts at beat 4 and the pattern is 2 beats long, so its plays begin at beats
    // 4, 6 and 8.
    ASSERT_EQ(score.notes.size(), 7u);
    EXPECT_EQ(score.notes[0].midi, 46);
    EXPECT_EQ(score.notes[0].instrument, 1u); // "b", the second instrument
    EXPECT_EQ(score.notes[1].beat, 4);
    EXPECT_EQ(score.notes[1].midi, 60);
    EXPECT_EQ(score.notes[2].midi, 62);
    EXPECT_EQ(score.notes[2].velocity, 0.5);
    EXPECT_EQ(score.notes[3].beat, 6);
    // "C4" is 60, raised by the transpose of 12.
    EXPECT_EQ(score.notes[3].midi, 72);
    // The last repeat begins at beat 8 and its second note sits 1 beat in.
    EXPECT_EQ(score.notes[6].beat, 9);
    EXPECT_EQ(score.notes[6].instrument, 0u);
}

TEST(Score, MistakesNameTheFileAndTheField) {
    const std::string voice = R"("instruments": {"a": {"wave": "sine"}})";
    // Some cases also have an empty "tracks", which is a mistake by itself, yet expect another
    // field: the wave, "bars" and "tempo" must be reported before it.
    const std::vector<std::pair<std::string, std::string>> cases{
        {R"({"instruments": {"a": {"wave": "sinus"}}, "tracks": []})", "instruments.a.wave"},
        {"{" + voice + R"(, "tracks": [{"instrument": "b", "notes": []}]})", "tracks[0].instrument"},
        {"{" + voice + R"(, "tracks": [{"instrument": "a", "notes": [[0, "H4", 1]]}]})",
         "tracks[0].notes[0]"},
        {"{" + voice + R"(, "tracks": [{"instrument": "a", "notes": [[0, "C4", 0]]}]})",
         "tracks[0].notes[0]"},
        {"{" + voice + R"(, "tracks": [{"instrument": "a", "play": ["none"]}]})", "tracks[0].play[0]"},
        {"{" + voice + R"(, "loop": true, "tracks": []})", "bars"},
        {"{" + voice + R"(, "tempo": 0, "tracks": []})", "tempo"},
        {"{" + voice + R"(, "tracks": []})", "tracks"},
    };
    for (const auto& [json, field] : cases) {
        SCOPED_TRACE(json);
        try {
            ParseScore(json, "tune.score.json");
            // Reached only when nothing was thrown; it records the failure and lets the remaining
            // cases run.
            ADD_FAILURE() << "accepted";
        } catch (const runtime::FormatException& error) {
            EXPECT_NE(std::string(error.what()).find("tune.score.json: " + field), std::string::npos)
                << error.what();
        }
    }
}

TEST(Wav, EncodesAndDecodesSixteenBitMono) {
    const std::vector<std::int16_t> samples{0, 1, -1, 32767, -32768, 1234};
    const auto bytes = EncodeWav(samples);
    // The header takes 44 bytes and each sample 2, so six samples give 56.
    EXPECT_EQ(bytes.size(), 44 + samples.size() * 2);
    EXPECT_EQ(bytes.substr(0, 4), "RIFF");
    EXPECT_EQ(DecodeWav(bytes).samples, samples);
    // Cutting 3 bytes leaves less data than the header announces, which must be refused and not
    // read as a shorter sound.
    EXPECT_THROW(DecodeWav(bytes.substr(0, bytes.size() - 3)), runtime::FormatException);
    EXPECT_THROW(DecodeWav("RIFX"), runtime::FormatException);
}

} // namespace
} // namespace tools
