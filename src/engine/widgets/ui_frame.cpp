/*
 * Runs a world's interface work once per late update: views step first, then changed layout groups
 * are marked and the marked roots rebuilt. Views, groups and roots are held as Refs that can go
 * empty, so entries are tested or purged before use. Adding one that is already listed does
 * nothing.
 */
#include "engine/widgets/ui_frame.hpp"

#include "engine/scene/rect_transform.hpp"
#include "engine/scene/world.hpp"
#include "engine/widgets/animated_view.hpp"
#include "engine/widgets/layout_group.hpp"
#include "engine/widgets/layout_rebuilder.hpp"
#include "runtime/log.hpp"

#include <algorithm>
#include <exception>

namespace engine {

UiFrame& UiFrame::Of(World& world) {
    UiFrame& frame = world.Extension<UiFrame>();
    // Subscribes only while unconnected; a second subscription would run the whole frame's work
    // twice.
    if (!frame._hook.Connected())
        frame._hook = world.LateUpdated.Subscribe([&frame] { frame.Run(); });
    return frame;
}

void UiFrame::AddView(AnimatedView& view) {
    for (auto& v : _views)
        if (v.Get() == &view)
            return;
    _views.emplace_back(view);
}

void UiFrame::AddGroup(LayoutGroup& group) {
    for (auto& g : _groups)
        if (g.Get() == &group)
            return;
    _groups.emplace_back(group);
}

void UiFrame::MarkRoot(RectTransform& root) {
    for (auto& r : _marked)
        if (r.Get() == &root)
            return;
    _marked.emplace_back(root);
}

void UiFrame::Run() {
    // Views go first so that layout changes they cause are rebuilt in the same frame.
    StepViews();
    RebuildLayouts();
}

void UiFrame::StepViews() {
    std::erase_if(_views, [](const Ref<AnimatedView>& v) { return !v; });
    // The count is fixed up front, so views added during a Step wait for the next frame. Access is
    // by index because such an addition may reallocate the vector.
    const std::size_t count = _views.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Looked up again for each entry, as an earlier Step may have destroyed this view after
        // the purge above.
        AnimatedView* view = _views[i].Get();
        if (!view)
            continue;
        // Caught per view, so one failing view is logged and the rest still step.
        try {
            view->Step();
        } catch (const std::exception& e) {
            runtime::Log::Error(view->GetTransform().Path() + ": AnimatedView: " + e.what());
        }
    }
}

void UiFrame::RebuildLayouts() {
    // The loop below uses each group without a null test and relies on this purge.
    std::erase_if(_groups, [](const Ref<LayoutGroup>& g) { return !g; });
    for (auto& g : _groups)
        if (LayoutGroup* group = g.Get(); group->IsActiveAndEnabled() && group->ChangedSinceLastLook())
            group->SetDirty();
    if (_marked.empty())
        return;
    // Swapping empties the list being filled, so a root marked during the rebuild is kept for the
    // next run and does not disturb this loop.
    _rebuilding.swap(_marked);
    for (auto& r : _rebuilding) {
        RectTransform* root = r.Get();
        if (!root || !root->Owner().ActiveInHierarchy())
            continue;
        try {
            LayoutRebuilder::ForceRebuildLayoutImmediate(*root);
        } catch (const std::exception& e) {
            runtime::Log::Error(root->Path() + ": layout: " + e.what());
        }
    }
    _rebuilding.clear();
    // What the rebuild itself resized is laid out already; do not look at it again next frame.
    for (auto& g : _groups)
        if (LayoutGroup* group = g.Get(); group->IsActiveAndEnabled())
            group->ChangedSinceLastLook();
}

} // namespace engine
