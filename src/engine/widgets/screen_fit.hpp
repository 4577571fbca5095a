// Fits what depends on the screen's size to a screen of so many pixels: every active camera's target
// size, and every active root canvas drawn on the screen (its scaler first, then its rectangle). The
// frame loop runs it each frame before the world's update, drawn or not, so layouts and hit tests see
// the screen's size; drawing runs it again for the size it draws at. Writes only what differs.
// Walks the whole hierarchy: cost grows with the number of objects.
#pragma once

#include "engine/math/vector.hpp"

namespace engine {

class World;

void FitToScreen(World& world, Vector2 screenPixels);

} // namespace engine
