// Icons that arrive later: a sprite of the "Persistent" assets is loaded without waiting and handed
// over when it arrives, unless the scope it was started in has ended (the showing that asked for it).
// A failed load, or an empty name, leaves the picture as it was.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace app {
class IAssetProvider;
}
namespace engine {
struct Sprite;
}
namespace runtime {
class TaskScope;
}

namespace game {

using SpriteSink = std::function<void(std::shared_ptr<engine::Sprite>)>;

void LoadIconInto(runtime::TaskScope& scope, app::IAssetProvider& assets, std::string name, SpriteSink apply);

} // namespace game
