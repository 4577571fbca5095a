// The user interface's configuration asset: the control animation presets and the sound player the
// controls click with. `S` is the loaded instance, set once at start-up by the interface's
// initializer (tests set their own and reset it).
#pragma once

#include "engine/audio/audio_clip.hpp"
#include "ui/controls/ui_animation_presets.hpp"

#include <memory>

namespace ui {

/// Plays interface sounds; the game's sound service implements it.
class IUISoundPlayer {
public:
    virtual ~IUISoundPlayer() = default;
    virtual void Play(const engine::AudioClipPtr& clip) = 0;
};

class UIGlobals {
public:
    static constexpr const char* AssetName = "UIGlobals";
    /// The loaded instance; null until the initializer ran.
    static inline std::shared_ptr<UIGlobals> S;

    std::shared_ptr<IUISoundPlayer> SoundPlayer;
    UIAnimations _animations;

    const UIAnimations& Animations() const { return _animations; }
};

} // namespace ui
