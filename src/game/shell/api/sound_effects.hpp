// The mission's short effects by name, and the player that plays them through the sound service.
#pragma once

#include <array>
#include <string_view>

namespace game {

/// The names (asset addresses) of the game's effects. `All` lists every one, so that each is loaded
/// once at start-up and the content check can find each in the build. A new effect is a score
/// `content/audio/<name>.score.json`, a name here and its place in `All`. Scene data that names an
/// effect (a station animator's `WorkSound`) names one of `All`: no other is loaded.
namespace SoundFx {
inline constexpr std::string_view Tap = "audio/tap";
inline constexpr std::string_view Deny = "audio/deny";
inline constexpr std::string_view PickUp = "audio/pick_up";
inline constexpr std::string_view Deliver = "audio/deliver";
inline constexpr std::string_view Coins = "audio/coins";
inline constexpr std::string_view Spoil = "audio/spoil";
inline constexpr std::string_view Water = "audio/water";
inline constexpr std::string_view Cut = "audio/cut";
inline constexpr std::string_view Ribbon = "audio/ribbon";
inline constexpr std::string_view Wrap = "audio/wrap";
inline constexpr std::string_view CustomerArrive = "audio/customer_arrive";
inline constexpr std::string_view CustomerAngry = "audio/customer_angry";
inline constexpr std::string_view Win = "audio/win";
inline constexpr std::string_view Lose = "audio/lose";
inline constexpr std::string_view Booster = "audio/booster";
inline constexpr std::string_view TimerWarning = "audio/timer_warning";
inline constexpr std::string_view Reward = "audio/reward";

inline constexpr std::array<std::string_view, 17> All{
    Tap,  Deny,           PickUp,        Deliver, Coins, Spoil,   Water,        Cut,   Ribbon,
    Wrap, CustomerArrive, CustomerAngry, Win,     Lose,  Booster, TimerWarning, Reward};
} // namespace SoundFx

class ISoundEffects {
public:
    virtual ~ISoundEffects() = default;

    /// Plays the effect of that name once at `volume` (0..1, times the effects volume) and normal pitch.
    /// A name that is not loaded plays nothing and is logged once as a warning. Main thread only.
    virtual void Play(std::string_view name, float volume = 1.0f) = 0;
};

} // namespace game
