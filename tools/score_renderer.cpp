// score_renderer <name.score.json> --out <file.wav>
// Renders a score to a mono 16-bit 44.1 kHz WAV file.
#include "lib/files.hpp"
#include "lib/score.hpp"
#include "lib/tool_main.hpp"

#include <cstdio>
#include <filesystem>

namespace {

int Run(int argc, char** argv) {
    if (argc != 4 || std::string_view(argv[2]) != "--out") {
        std::fprintf(stderr, "usage: score_renderer <name.score.json> --out <file.wav>\n");
        return 2;
    }
    const std::filesystem::path source = argv[1];
    const auto score = tools::ParseScore(tools::ReadFile(source), source.filename().string());
    tools::WriteFile(argv[3], tools::EncodeWav(tools::RenderScore(score)));
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    return tools::RunTool("score_renderer", [&] { return Run(argc, argv); });
}
