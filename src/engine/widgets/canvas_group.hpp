// A group setting for everything below an object: its alpha multiplies the colours of every graphic
// below (groups above multiply in too, up to one that ignores its parents), and its flags tell the
// pointer input whether the controls below react and whether they stop pointer rays at all.
#pragma once

#include "engine/scene/component.hpp"

namespace engine {

class CanvasGroup final : public Behaviour {
public:
    float Alpha() const { return _alpha; }
    /// Clamped to 0..1; redraws the canvas.
    void SetAlpha(float alpha);
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    /// The product of the enabled groups' alphas on `t` and above, stopping after one that ignores
    /// its parents. O(depth).
    static float EffectiveAlpha(const Transform& t);
    /// False when an enabled group on `t` or above (within the same rule) is not interactable.
    static bool IsInteractable(const Transform& t);
    /// False when an enabled group on `t` or above (within the same rule) does not block raycasts.
    static bool BlocksRaycasts(const Transform& t);

    static void Reflect(runtime::ClassBuilder<CanvasGroup>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Redraw();
    float _alpha = 1;
};

} // namespace engine
