// The waits that a routine of the routine manager yields in place of the engine's own instructions.
#pragma once

#include "engine/routines/routine.hpp"

#include <functional>
#include <utility>

namespace framework {

/// Resume after this many seconds, scaled by default or unscaled.
class RoutineWaitForSeconds final : public engine::RoutineYield {
public:
    explicit RoutineWaitForSeconds(double seconds, bool unscaled = false)
        : _seconds(seconds)
        , _unscaled(unscaled) {}
    double Seconds() const { return _seconds; }
    bool Unscaled() const { return _unscaled; }

private:
    double _seconds;
    bool _unscaled;
};

/// Resume after this many seconds or as soon as `until` answers true, whichever comes first.
class RoutineWaitForSecondsOrUntil final : public engine::RoutineYield {
public:
    RoutineWaitForSecondsOrUntil(double seconds, std::function<bool()> until, bool unscaled = false)
        : _seconds(seconds)
        , _until(std::move(until))
        , _unscaled(unscaled) {}
    double Seconds() const { return _seconds; }
    const std::function<bool()>& Until() const { return _until; }
    bool Unscaled() const { return _unscaled; }

private:
    double _seconds;
    std::function<bool()> _until;
    bool _unscaled;
};

} // namespace framework
