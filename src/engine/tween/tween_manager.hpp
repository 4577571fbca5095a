// Owns every tween of an application and advances them. The application makes one and calls
// `Update(deltaTime, unscaledDeltaTime)` once per frame; tweens made during an update (by a callback,
// say) start advancing on the next one, and tweens killed during it are removed when it ends, so
// callbacks may start and kill tweens freely. A callback that throws is logged at error level and the
// update goes on.
//
// Transform tweens take their transform as target: destroying the object kills them quietly.
// Absolute rotations turn the short way round on each axis; relative ones turn by exactly the amount
// given (so an endless incremental `RotateBy` spins for ever).
//
// The library writes its own lines (a callback that failed, a list grown past its capacity) to the
// process log: errors as errors, warnings as warnings, unless a log hook takes them first.
//
// Cost: `Update` is linear in the number of tweens and allocates nothing once warm; making a tween
// allocates the tween and its driver.
#pragma once

#include "engine/math/color.hpp"
#include "engine/math/vector.hpp"
#include "engine/tween/tween.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Transform;
class RectTransform;
class IColorTarget;

struct ShakeOptions {
    float strength = 1;    ///< the largest offset, in each direction shaken
    int vibrato = 10;      ///< direction changes per second
    float randomness = 90; ///< 0..180: how far each new direction may stray from the opposite of the last
    bool fadeOut = true;   ///< the offset shrinks to nothing by the end
    std::uint64_t seed = 0x5eed;
};

/// The kinds of line the library writes about itself.
enum class TweenLogType : std::uint8_t { Warning, Error };
/// Sees each of the library's lines first; true means it dealt with the line and the library writes
/// nothing of it.
using TweenLogHook = std::function<bool(TweenLogType type, std::string_view text)>;

class TweenManager {
public:
    TweenManager();
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    /// Reserves room for that many tweens, so a busy scene does not grow the list mid-frame. Going past
    /// it doubles the capacity, with a warning.
    void SetCapacity(int tweens);
    int Capacity() const { return _capacity; }
    /// Replaces the hook (an empty one removes it).
    void SetLogHook(TweenLogHook hook) { _logHook = std::move(hook); }
    void Update(float deltaTime, float unscaledDeltaTime);

    // ---- values ----
    /// A float read by `getter` and written by `setter` (fill amounts, camera sizes, volumes).
    TweenHandle To(std::function<float()> getter, std::function<void(float)> setter, float end,
                   float duration);
    /// A plain number from `from` to `to`, handed to `onValue` each update.
    TweenHandle Value(float from, float to, float duration, std::function<void(float)> onValue);
    /// Nothing but time: runs `callback` once `seconds` have passed (as its completion).
    TweenHandle DelayedCall(float seconds, std::function<void()> callback, bool unscaledTime = false);
    /// A custom driver.
    TweenHandle Custom(std::unique_ptr<ITweenDriver> driver, float duration);

    // ---- transforms ----
    TweenHandle Move(Transform& t, Vector3 end, float duration);
    TweenHandle MoveX(Transform& t, float end, float duration);
    TweenHandle MoveY(Transform& t, float end, float duration);
    TweenHandle LocalMove(Transform& t, Vector3 end, float duration);
    TweenHandle LocalMoveX(Transform& t, float end, float duration);
    TweenHandle LocalMoveY(Transform& t, float end, float duration);
    TweenHandle AnchorPos(RectTransform& t, Vector2 end, float duration);
    TweenHandle AnchorPosX(RectTransform& t, float end, float duration);
    TweenHandle AnchorPosY(RectTransform& t, float end, float duration);
    TweenHandle SizeDelta(RectTransform& t, Vector2 end, float duration);
    TweenHandle Scale(Transform& t, float end, float duration);
    TweenHandle Scale(Transform& t, Vector3 end, float duration);
    /// Local Euler angles in degrees, to an absolute value.
    TweenHandle Rotate(Transform& t, Vector3 endDegrees, float duration);
    /// Local Euler angles in degrees, by an amount.
    TweenHandle RotateBy(Transform& t, Vector3 byDegrees, float duration);
    /// Shakes the local position around where it is when the shake starts and puts it back at the
    /// end. Linear ease.
    TweenHandle ShakePosition(Transform& t, float duration, const ShakeOptions& options = {});
    TweenHandle ShakePosition(Transform& t, float duration, Vector3 strength, const ShakeOptions& options);

    // ---- colours ----
    TweenHandle Color(IColorTarget& target, const engine::Color& end, float duration);
    TweenHandle Fade(IColorTarget& target, float endAlpha, float duration);

    // ---- control ----
    /// Kills (or completes) every active tween of `target`; returns how many.
    int KillTweensOf(const Object& target, bool complete = false);
    int KillTweensOf(const void* id, bool complete = false);
    int KillAll(bool complete = false);
    /// Active tweens, including those made during the current update.
    int ActiveCount() const;

private:
    friend class TweenHandle;
    TweenHandle Add(std::unique_ptr<ITweenDriver> driver, float duration, const void* target,
                    std::shared_ptr<ObjectLife> life);
    TweenHandle AddTransform(Transform& t, std::unique_ptr<ITweenDriver> driver, float duration);
    void Advance(Tween& tween, float deltaTime, float unscaledDeltaTime);
    void Goto(Tween& tween, bool toEnd);
    void Finish(Tween& tween);
    void EndKilled(Tween& tween, bool callbacks);
    void Invoke(const std::function<void()>& callback);
    void Write(TweenLogType type, const std::string& text);
    int KillWhere(const void* key, bool complete);

    std::vector<std::shared_ptr<Tween>> _tweens;
    std::vector<std::shared_ptr<Tween>> _added;
    bool _updating = false;
    int _capacity = 0;
    TweenLogHook _logHook;
};

} // namespace engine
