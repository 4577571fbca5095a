// Binds, in a location's container, the tutorial's scene views found among the loaded scenes (the
// arrow, the bubble, the dialog and the black screen; each is left out with a warning when the scenes
// lack it), the dialog and black screens with their mediators, and gives the input overlay the
// location's world camera.
#pragma once

namespace runtime::di {
class Container;
}

namespace game {

void InstallTutorialViewBindings(runtime::di::Container& container);

} // namespace game
