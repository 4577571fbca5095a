// The soft restart: tears the running game down to an empty scene and loads the start scene again,
// in place, without ending the process. The restart runs as a routine on `DebugRoutineProcessor`:
//
//   1. the quit action; "EmptyScene" replaces every loaded scene; wait until it is ready
//   2. every active object goes (see `DeleteAllSceneObjects`); tweens are cleared; the framework's log
//      manager is destroyed; bundles are unloaded with their objects; unused assets are released and
//      waited for
//   3. one frame
//   4. the keep-list and the quit action are forgotten and "StartScene" is loaded
//
// Process-wide state: the keep-list, the quit action and the services; `Reset` clears all three.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {
class World;
}

namespace framework {

class IRestartServices;

namespace GameRestarter {

inline constexpr const char* EmptySceneName = "EmptyScene";
inline constexpr const char* StartSceneName = "StartScene";

/// Replaces the keep-list (names of objects the restart leaves alone) and the quit action.
void Initialize(std::vector<std::string> keepList, std::function<void()> quitAction);
/// The world and the game services the restart works on; both must outlive any restart.
void SetServices(engine::World& world, IRestartServices& services);

/// Starts the restart; without services `runtime::InvalidOperationException`.
void RestartGame();

/// Destroys, at the end of the frame, every active object of every loaded scene (those kept across
/// loads too) whose name is not in the keep-list. The restart's own host always stays.
void DeleteAllSceneObjects(engine::World& world);

const std::vector<std::string>& KeepList();
bool HasQuitAction();
void Reset();

} // namespace GameRestarter
} // namespace framework
