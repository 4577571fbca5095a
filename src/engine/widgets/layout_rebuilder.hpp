// Runs the layout passes. A rebuild covers the rectangle and everything below it: sizes are
// gathered bottom-up, then rectangles set top-down, horizontal before vertical. Marked layouts are
// rebuilt once per frame at the end of the world's late update, before drawing; a frame where nothing
// was marked or changed lays nothing out.
#pragma once

namespace engine {

class RectTransform;
class World;

namespace LayoutRebuilder {

/// Lays out `rect` and its subtree now.
void ForceRebuildLayoutImmediate(RectTransform& rect);
/// Asks for the layout that `rect` belongs to (the outermost chain of layout groups above it) to be
/// rebuilt before the next drawing.
void MarkLayoutForRebuild(RectTransform& rect);
/// Rebuilds what was marked (the world's late update calls it).
void RebuildMarked(World& world);

} // namespace LayoutRebuilder

} // namespace engine
