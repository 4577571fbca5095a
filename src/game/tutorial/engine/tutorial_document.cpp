/*
 * Parses the tutorial's JSON text into a TutorialConfig and lists the ids of its tutorial steps.
 * Reading has a fixed order: populate the object, reject null chapters and nodes, then resolve the
 * links, so callers get a graph without empty entries. The id loader fetches the text as an asset
 * and goes through the same function, so it fails on the same malformed documents.
 */
#include "game/tutorial/engine/tutorial_document.hpp"

#include "game/tutorial/api/tutorial_graph.hpp"
#include "runtime/errors.hpp"
#include "runtime/json/serializer.hpp"

namespace game {

std::shared_ptr<TutorialConfig> ReadTutorialDocument(std::string_view text, std::string_view name) {
    const runtime::json::JsonSerializer serializer;
    auto config = std::make_shared<TutorialConfig>();
    try {
        serializer.Populate(runtime::json::Parse(text), *config);
    } catch (const std::exception& e) {
        // The inner message is kept behind the document name, so callers handle one exception type
        // for malformed text.
        throw runtime::FormatException(std::string(name) + ": not a tutorial document: " + e.what());
    }
    for (std::size_t c = 0; c < config->_chapters.size(); ++c) {
        const auto& chapter = config->_chapters[c];
        if (!chapter)
            throw runtime::FormatException(std::string(name) + ": chapter " + std::to_string(c) +
                                           " is empty");
        for (std::size_t n = 0; n < chapter->_nodes.size(); ++n)
            if (!chapter->_nodes[n])
                throw runtime::FormatException(std::string(name) + ": chapter '" + chapter->_name +
                                               "', node " + std::to_string(n) + " has an unknown type");
    }
    // Kept outside the try block so that a wiring error leaves with its own type, not as a
    // FormatException.
    config->Resolve();
    return config;
}

} // namespace game

#include "app/assets/asset_provider.hpp"
#include "engine/assets/asset_system.hpp"
#include "game/tutorial/api/tutorial_controller.hpp"
#include "game/tutorial/api/tutorial_step_ids.hpp"

namespace game {

runtime::Task<std::vector<std::string>> LoadTutorialStepIdsAsync(app::IAssetProvider& assets) {
    auto text = co_await assets.LoadAsync<engine::TextAsset>(
        std::string(ITutorialController::TutorialConfigKey), std::string(app::AssetCategory::Persistent));
    const auto config = ReadTutorialDocument(text->text, ITutorialController::TutorialConfigKey);
    // Ids keep document order, and an id used by two steps is listed twice.
    std::vector<std::string> ids;
    for (const auto& chapter : config->TutorialChapters())
        for (const auto& step : chapter->EnumerateStepNodes())
            if (step->Tutorial() && !step->Id().empty())
                ids.push_back(step->Id());
    co_return ids;
}

} // namespace game
