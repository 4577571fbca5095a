// Laying out a 200-letter paragraph: measuring only, with quads from a warm atlas, and shrink to fit.
#include "engine/text/font_set.hpp"
#include "engine/text/glyph_atlas.hpp"
#include "engine/text/text_generator.hpp"

#include <benchmark/benchmark.h>

namespace {

using namespace engine;

// The text mixes plain words with a colour tag and a sprite tag, so layout meets markup as well as
// letters.
const std::string Paragraph =
    "Roses, tulips and daisies wait in the cold room. Serve every customer before their patience runs "
    "out, and <color=#FF8000>bonus</color> tips fill the jar. Earn <sprite name=soft>250 more to open the "
    "next shop by the sea.";

// The order of members matters: generator is constructed from fonts, so fonts must be declared
// above it.
struct Fixture {
    FontSet fonts = FontSet::Load(FontFiles::FindSystem());
    GlyphAtlas atlas{1024};
    TextGenerator generator{fonts};
    TextSettings settings;
    Rect rect{0, 0, 420, 240};
};

// The fonts are loaded once, on the first call, and the atlas keeps its glyphs from one benchmark
// to the next.
Fixture& Shared() {
    static Fixture fixture;
    return fixture;
}

void BM_LayoutParagraph(benchmark::State& state) {
    auto& f = Shared();
    for (auto _ : state)
        benchmark::DoNotOptimize(f.generator.Layout(Paragraph, f.rect, f.settings));
}
BENCHMARK(BM_LayoutParagraph);

void BM_GenerateParagraph(benchmark::State& state) {
    auto& f = Shared();
    // An untimed first pass puts the paragraph's glyphs into the atlas.
    f.generator.Generate(Paragraph, f.rect, f.settings, f.atlas);
    for (auto _ : state)
        benchmark::DoNotOptimize(f.generator.Generate(Paragraph, f.rect, f.settings, f.atlas));
}
BENCHMARK(BM_GenerateParagraph);

void BM_ShrinkParagraphToFit(benchmark::State& state) {
    auto& f = Shared();
    // A copy, so that automatic sizing does not leak into the other benchmarks through the shared
    // fixture.
    TextSettings settings = f.settings;
    settings.autoSize = true;
    for (auto _ : state)
        benchmark::DoNotOptimize(f.generator.Layout(Paragraph, f.rect, settings));
}
BENCHMARK(BM_ShrinkParagraphToFit);

} // namespace
