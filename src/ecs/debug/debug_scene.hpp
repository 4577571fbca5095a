// The few scene-graph calls the debugging views need, so that the framework stays below the engine:
// the engine implements this interface, tests use a fake. Objects are handles; behaviours belong to
// the scene, which calls `Update` once a frame and `OnDestroy` when their object goes.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace ecs {

enum class HideFlags : std::uint8_t { None = 0, HideInHierarchy = 1, DontSave = 2, HideAndDontSave = 3 };

using DebugObject = int; ///< 0 is no object

class DebugBehaviour {
public:
    virtual ~DebugBehaviour() = default;
    virtual void Update() {}
    virtual void OnDestroy() {}
    DebugObject object() const { return _object; }

private:
    friend class IDebugScene;
    DebugObject _object = 0;
};

class IDebugScene {
public:
    virtual ~IDebugScene() = default;

    virtual DebugObject CreateObject(const std::string& name) = 0;
    /// At the end of the frame, or at once when `immediate`; behaviours get `OnDestroy` first.
    virtual void Destroy(DebugObject object, bool immediate) = 0;
    virtual std::string Name(DebugObject object) const = 0;
    virtual void SetName(DebugObject object, const std::string& name) = 0;
    virtual void SetParent(DebugObject child, DebugObject parent) = 0;
    virtual void SetActive(DebugObject object, bool active) = 0;
    virtual void SetHideFlags(DebugObject object, HideFlags flags) = 0;
    virtual void DontDestroyOnLoad(DebugObject object) = 0;
    /// Every live behaviour, in the order they were added.
    virtual std::vector<DebugBehaviour*> AllBehaviours() const = 0;
    virtual int frameCount() const = 0;
    virtual bool isPlaying() const = 0;
    virtual bool isEditor() const = 0;
    /// A monotonic clock for timing systems.
    virtual double ElapsedMilliseconds() const = 0;

    /// Hands the behaviour to the scene, on `object`.
    template <typename B>
    B& AddBehaviour(DebugObject object, std::unique_ptr<B> behaviour) {
        B& ref = *behaviour;
        behaviour->_object = object;
        Adopt(object, std::move(behaviour));
        return ref;
    }
    /// The live behaviours of kind B.
    template <typename B>
    std::vector<B*> FindBehaviours() const {
        std::vector<B*> out;
        for (auto* b : AllBehaviours())
            if (auto* hit = dynamic_cast<B*>(b))
                out.push_back(hit);
        return out;
    }

protected:
    virtual void Adopt(DebugObject object, std::unique_ptr<DebugBehaviour> behaviour) = 0;
};

namespace SceneObjectDestroyExtension {
/// Destroys the object, at once when the program is not playing.
inline void DestroySceneObject(IDebugScene& scene, DebugObject object) {
    scene.Destroy(object, !scene.isPlaying());
}
} // namespace SceneObjectDestroyExtension

} // namespace ecs
