// The system's copy of the game's typeface, opened once for all text tests.
#pragma once

#include "engine/text/font_set.hpp"

namespace engine::testing {

inline const FontSet& SystemFonts() {
    static const FontSet fonts = FontSet::Load(FontFiles::FindSystem());
    return fonts;
}

} // namespace engine::testing
