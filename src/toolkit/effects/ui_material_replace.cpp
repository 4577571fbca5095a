/*
 * Swaps the materials of chosen graphics and keeps a record of each original so the swap can be
 * undone. SetReplaced rebuilds the exclusion cache, walks IterateObjects and records each graphic
 * before changing it; SetNormal plays the records back. The list of records is also the replaced
 * state that IsReplaced reports.
 */
#include "toolkit/effects/ui_material_replace.hpp"

#include "engine/scene/scene_object.hpp"
#include "engine/widgets/graphic.hpp"
#include "engine/widgets/label.hpp"
#include "toolkit/math/math_extensions.hpp"

#include <algorithm>

namespace toolkit {

bool UIMaterialReplace::IsExcluded(const engine::SceneObject& obj) const {
    for (const auto& e : _excludeObjects)
        if (e.Get() == &obj)
            return true;
    // SetReplaced fills the cache, so between calls it reflects the run-time exclusions of the
    // last replace.
    return std::find(_extraExcludedCache.begin(), _extraExcludedCache.end(), &obj) !=
           _extraExcludedCache.end();
}

std::vector<engine::Graphic*> UIMaterialReplace::IterateObjects() const {
    std::vector<engine::Graphic*> all;
    for (const ReplaceData& data : _objects) {
        engine::SceneObject* root = data.root.Get();
        // An excluded root drops its whole part, children included, whereas an excluded child
        // below drops only its own graphic.
        if (!root || IsExcluded(*root))
            continue;
        if (data.includeChildren) {
            for (engine::Graphic* g : root->GetComponentsInChildren<engine::Graphic>(true))
                if (!IsExcluded(g->Owner()))
                    all.push_back(g);
        } else if (auto* g = root->GetComponent<engine::Graphic>()) {
            all.push_back(g);
        }
    }
    return all;
}

void UIMaterialReplace::SetReplaced() {
    // Restoring first keeps effect materials from being recorded as originals.
    if (IsReplaced())
        SetNormal();
    _extraExcludedCache.clear();
    for (const auto& excluded : _extraExcludedObjects)
        if (auto* obj = excluded.Get())
            for (engine::Graphic* g : obj->GetComponentsInChildren<engine::Graphic>(true))
                _extraExcludedCache.push_back(&g->Owner());

    for (engine::Graphic* g : IterateObjects()) {
        bool seen = std::any_of(_replacedObjects.begin(), _replacedObjects.end(),
                                [g](const ReplacedInfo& r) { return r.obj.Get() == g; });
        if (seen)
            continue;
        if (dynamic_cast<engine::Label*>(g)) {
            if (!_textMaterial)
                continue;
            // Works on a copy, so the label's own material object stays unchanged for the restore.
            auto copy =
                std::make_shared<engine::Material>(g->GetMaterial() ? *g->GetMaterial() : engine::Material());
            copy->effect = _textMaterial->effect;
            ShaderUtils::CopyColorFrom(*copy, ColorId, *_textMaterial);
            ShaderUtils::CopyFloatFrom(*copy, SaturationId, *_textMaterial);
            _replacedObjects.push_back({g, g->GetMaterial()});
            g->SetMaterial(std::move(copy));
        } else {
            _replacedObjects.push_back({g, g->GetMaterial()});
            g->SetMaterial(_material);
        }
    }
}

void UIMaterialReplace::SetNormal() {
    if (_replacedObjects.empty())
        return;
    // The records are taken out first, so IsReplaced is already false while materials are handed
    // back.
    auto records = std::move(_replacedObjects);
    _replacedObjects.clear();
    for (auto& r : records)
        if (auto* g = r.obj.Get())
            g->SetMaterial(r.originalMat);
}

void UIMaterialReplace::SetObjectExcluded(engine::SceneObject& obj, bool excludeFromFx) {
    bool wasReplaced = IsReplaced();
    // Restores under the old exclusions and replaces under the new. When nothing was replaced,
    // just the list changes and the next SetReplaced reads it.
    if (wasReplaced)
        SetNormal();
    auto it = std::find_if(_extraExcludedObjects.begin(), _extraExcludedObjects.end(),
                           [&obj](const auto& r) { return r.Get() == &obj; });
    // A repeated call with the same flag leaves the list as it is, so an object is listed once.
    if (excludeFromFx && it == _extraExcludedObjects.end())
        _extraExcludedObjects.emplace_back(&obj);
    else if (!excludeFromFx && it != _extraExcludedObjects.end())
        _extraExcludedObjects.erase(it);
    if (wasReplaced)
        SetReplaced();
}

} // namespace toolkit
