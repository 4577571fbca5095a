// The translations the loaded scenes draw with, for the monetization features' bindings.
#pragma once

namespace engine {
class Localization;
}
namespace runtime::di {
class Container;
}

namespace game {

/// The localization of the world's text services; null when the container binds no world or the
/// world has no texts.
const engine::Localization* WorldTexts(runtime::di::Container& container);

} // namespace game
