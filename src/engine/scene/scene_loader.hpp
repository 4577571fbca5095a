// Builds scene objects from scene and template files (format: scene_file.hpp, docs/scene-files.md).
//
// A build happens in two passes: first every object, transform and component of the file (and of the
// templates it uses) is made, then the designer-set fields are written through the type registry and
// the JSON mapping (so references may point forwards). The roots stay inactive while this happens and
// take their own active flag at the end, so no behaviour wakes before every reference of the file is
// set; waking then goes root by root, each object's components in order, then its children.
//
// Every mistake is a `SceneFileException` naming the file, the object and the field; objects already
// made for a failed build are destroyed at the end of the frame (they never woke).
//
// Cost: one pass over the JSON per pass, a path lookup per reference, and a registry lookup per
// component type and field.
#pragma once

#include "engine/scene/scene_file.hpp"
#include "runtime/tasks/task.hpp"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace runtime {
class FrameScheduler;
namespace json {
class JsonSerializer;
}
} // namespace runtime

namespace engine {

class Scene;
class SceneObject;
class Transform;
class World;

class SceneLoader {
public:
    /// `assets` serves sprites and templates named by files (null: a file that names one fails);
    /// `frames` serves `LoadSceneAsync` (null: it fails). Both must outlive the loader.
    explicit SceneLoader(World& world, ISceneAssetResolver* assets = nullptr,
                         runtime::FrameScheduler* frames = nullptr);
    ~SceneLoader();
    SceneLoader(const SceneLoader&) = delete;
    SceneLoader& operator=(const SceneLoader&) = delete;

    /// Builds the roots of `file` (a scene's roots, or a template's one root) as roots of `scene`, or of
    /// the active scene when null. Returns them in file order.
    std::vector<SceneObject*> Load(const SceneFile& file, Scene* scene = nullptr);
    /// The same from text; `fileName` names the file in messages.
    std::vector<SceneObject*> Load(std::string fileName, std::string_view text, Scene* scene = nullptr);
    /// Builds the roots of `file` at the end of `parent`'s children.
    std::vector<SceneObject*> LoadUnder(const SceneFile& file, Transform& parent);

    /// A new copy of the template `file` (exactly one root) under `parent`, or as a root of the active
    /// scene when null.
    SceneObject& Instantiate(const SceneFile& file, Transform* parent = nullptr);
    /// The same for a template by name, through the asset resolver.
    SceneObject& Instantiate(std::string_view templateName, Transform* parent = nullptr);

    /// Waits for the next frame, then builds the scene file `name` (through the asset resolver) as a new
    /// scene called `name`. Replacing (not `additive`): every loaded scene but the persistent one is
    /// unloaded first and the new scene becomes the active one. Raises `World::SceneLoaded` at the end.
    runtime::Task<> LoadSceneAsync(std::string name, bool additive = false);

    World& GetWorld() const { return _world; }

private:
    class Build;
    std::vector<SceneObject*> Run(const SceneFile& file, Scene* scene, Transform* parent);

    World& _world;
    ISceneAssetResolver* _assets;
    runtime::FrameScheduler* _frames;
    struct Converters;
    std::unique_ptr<Converters> _converters;
    std::unique_ptr<runtime::json::JsonSerializer> _serializer;
};

} // namespace engine
