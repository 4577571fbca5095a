// The user interface's per-world frame work, run at the end of the world's late update whatever is
// active: animated views step, layout groups that changed are marked, and marked layouts rebuild.
#pragma once

#include "engine/scene/object.hpp"
#include "runtime/event.hpp"

#include <vector>

namespace engine {

class AnimatedView;
class LayoutGroup;
class RectTransform;
class World;

class UiFrame {
public:
    /// The world's instance, hooked into its late update on first use.
    static UiFrame& Of(World& world);

    void AddView(AnimatedView& view);
    void AddGroup(LayoutGroup& group);
    void MarkRoot(RectTransform& root);

    /// One frame of work (views, then layouts); the world's late update calls it.
    void Run();
    void StepViews();
    /// Marks the groups that changed, then rebuilds every marked layout once.
    void RebuildLayouts();

private:
    runtime::Connection _hook;
    std::vector<Ref<AnimatedView>> _views;
    std::vector<Ref<LayoutGroup>> _groups;
    std::vector<Ref<RectTransform>> _marked;
    std::vector<Ref<RectTransform>> _rebuilding;
};

} // namespace engine
