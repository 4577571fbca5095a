/*
 * Runs the configuration first, then notifies listeners even without one.
 */
#include "game/shell/quality/render_globals.hpp"

namespace game {

void RenderGlobals::Apply() {
    if (Config)
        Config->Apply();
    AfterApply.Raise();
}

} // namespace game
