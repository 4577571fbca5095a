// Builds one scene or template file from its text the way the game's scenes are built: every type
// the game registers is known, templates are the shipped interface and mission templates (addressed
// as the content build addresses them), and every sprite name gives a sprite without a texture. The
// built objects wake, then everything is destroyed with the world.

#include "engine/render/sprite.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/scene_file.hpp"
#include "engine/scene/scene_loader.hpp"
#include "engine/scene/world.hpp"
#include "fuzz_process.hpp"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#ifndef PETAL_CONTENT_SOURCE
#error "PETAL_CONTENT_SOURCE names the source content folder"
#endif

namespace {

class ShippedTemplates final : public engine::ISceneAssetResolver {
public:
    ShippedTemplates() {
        const std::string root = PETAL_CONTENT_SOURCE;
        Add(root + "/ui", "ui/");
        Add(root + "/mission", "mission/");
        Add(root + "/mission/items", "");
    }

    std::shared_ptr<const void> ResolveSprite(std::string_view name) override {
        auto sprite = std::make_shared<engine::Sprite>();
        sprite->name = std::string(name);
        sprite->rect = engine::Rect(0, 0, 64, 64);
        return sprite;
    }
    std::shared_ptr<const engine::SceneFile> ResolveTemplate(std::string_view name) override {
        auto it = _files.find(name);
        return it == _files.end() ? nullptr : it->second;
    }

private:
    void Add(const std::string& folder, const std::string& prefix) {
        for (const auto& e : std::filesystem::directory_iterator(folder)) {
            if (e.path().extension() != ".json" || !e.is_regular_file())
                continue;
            std::ifstream file(e.path());
            std::stringstream text;
            text << file.rdbuf();
            const std::string address = prefix + e.path().stem().string();
            _files.emplace(address, engine::SceneFile::Parse(address + ".json", text.str()));
        }
    }

    std::map<std::string, std::shared_ptr<const engine::SceneFile>, std::less<>> _files;
};

ShippedTemplates& Templates() {
    static ShippedTemplates templates;
    return templates;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Catalogue();
    Templates();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::World world(&fuzz::Catalogue());
    engine::SceneLoader loader(world, &Templates());
    auto& scene = world.CreateScene("Fuzz");
    world.SetActiveScene(scene);
    try {
        loader.Load("fuzz.json", std::string_view(reinterpret_cast<const char*>(data), size), &scene);
    } catch (const std::exception&) {
    }
    world.DestroyAllNow();
    return 0;
}
