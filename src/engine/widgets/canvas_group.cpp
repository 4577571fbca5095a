/*
 * Answers alpha, interactability and raycast questions by walking from a transform to its root
 * each time. Nothing is cached, so a group that is switched off or moved counts differently at the
 * very next query. Changing the alpha or the enabled state marks the canvas changed, while the
 * flags are plain fields that take effect when next read.
 */
#include "engine/widgets/canvas_group.hpp"

#include "engine/scene/scene_object.hpp"
#include "engine/widgets/canvas.hpp"
#include "runtime/types/type_registry.hpp"

#include <algorithm>

namespace engine {

namespace {

/// Visits the enabled groups from `t` upwards, stopping after one that ignores its parents or when
/// `visit` returns false.
template <typename Visit>
void ForEachGroup(const Transform& t, Visit visit) {
    for (const Transform* at = &t; at; at = at->Parent())
        for (const auto& component : at->Owner().Components()) {
            auto* group = dynamic_cast<CanvasGroup*>(component.get());
            if (!group)
                continue;
            if (!group->Enabled())
                continue;
            if (!visit(*group) || group->ignoreParentGroups)
                return;
        }
}

} // namespace

void CanvasGroup::SetAlpha(float alpha) {
    alpha = std::clamp(alpha, 0.0f, 1.0f);
    // Compared after clamping, so setting 1.5 on a group already at 1 redraws nothing.
    if (alpha == _alpha)
        return;
    _alpha = alpha;
    Redraw();
}

void CanvasGroup::Redraw() {
    Canvas::MarkChangedAbove(GetTransform());
}

void CanvasGroup::OnEnable() {
    Redraw();
}
void CanvasGroup::OnDisable() {
    Redraw();
}

// Groups of 0.5 and 0.8 give 0.4; if the nearer one, 0.5, ignores its parents, the walk ends there
// and gives 0.5.
float CanvasGroup::EffectiveAlpha(const Transform& t) {
    float alpha = 1;
    ForEachGroup(t, [&](const CanvasGroup& g) {
        alpha *= g._alpha;
        return true;
    });
    return alpha;
}

bool CanvasGroup::IsInteractable(const Transform& t) {
    bool result = true;
    // The assignment is also the visitor's answer: the first false ends the walk and stays as the
    // result.
    ForEachGroup(t, [&](const CanvasGroup& g) { return result = g.interactable; });
    return result;
}

bool CanvasGroup::BlocksRaycasts(const Transform& t) {
    bool result = true;
    ForEachGroup(t, [&](const CanvasGroup& g) { return result = g.blocksRaycasts; });
    return result;
}

void CanvasGroup::Reflect(runtime::ClassBuilder<CanvasGroup>& t) {
    t.Property("alpha", &CanvasGroup::Alpha, &CanvasGroup::SetAlpha)
        .Field("interactable", &CanvasGroup::interactable)
        .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
        .Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
}

} // namespace engine
