// Gives every graphic in chosen parts of a hierarchy an effect material (greyed-out items) and later
// their own materials back. Labels get a copy of their own material with the text effect and its
// "_Color" and "_Saturation"; without a text material they are left alone. Each graphic is recorded
// and replaced once per `SetReplaced`, however the chosen parts overlap. Destroying the component
// gives the materials back.
#pragma once

#include "engine/render/material.hpp"
#include "engine/scene/component.hpp"

#include <memory>
#include <vector>

namespace engine {
class Graphic;
class SceneObject;
} // namespace engine

namespace toolkit {

class UIMaterialReplace final : public engine::Behaviour {
public:
    struct ReplaceData {
        engine::Ref<engine::SceneObject> root;
        bool includeChildren = false;
    };
    static constexpr const char* ColorId = "_Color";
    static constexpr const char* SaturationId = "_Saturation";

    std::vector<ReplaceData> _objects;
    /// These objects only (not their children) are never touched.
    std::vector<engine::Ref<engine::SceneObject>> _excludeObjects;
    std::shared_ptr<const engine::Material> _material;
    /// Null: labels keep their material.
    std::shared_ptr<const engine::Material> _textMaterial;

    /// Replaces afresh (restoring first when already replaced).
    void SetReplaced();
    /// Gives back the recorded materials to the graphics still alive.
    void SetNormal();
    void SetReplaced(bool replace) { replace ? SetReplaced() : SetNormal(); }
    bool IsReplaced() const { return !_replacedObjects.empty(); }
    /// Excludes the object's whole subtree at run time (or includes it again); takes effect at once.
    void SetObjectExcluded(engine::SceneObject& obj, bool excludeFromFx);
    /// The graphics a replace would touch, in order (an overlapping part may repeat one).
    std::vector<engine::Graphic*> IterateObjects() const;
    bool IsExcluded(const engine::SceneObject& obj) const;

protected:
    void OnDestroy() override { SetNormal(); }

private:
    struct ReplacedInfo {
        engine::Ref<engine::Graphic> obj;
        std::shared_ptr<const engine::Material> originalMat;
    };
    std::vector<ReplacedInfo> _replacedObjects;
    std::vector<engine::Ref<engine::SceneObject>> _extraExcludedObjects;
    std::vector<const engine::SceneObject*> _extraExcludedCache;
};

} // namespace toolkit
