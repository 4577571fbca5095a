#!/usr/bin/env bash
# The three build figures, each beside its budget:
#   clean build       a fresh optimised build folder with no compiler cache, every target (8 min)
#   one game .cpp     the same folder rebuilt after touching one source file of the game (15 s)
#   ./dev test        the tests run once the sanitizer build is up to date (5 min)
# Run as `./dev bench --build-times`; DEV_JOBS sets the parallel jobs (all processors by default). The
# clean build goes to build/timing (removed first), configured without the presets' compiler cache.
set -euo pipefail
cd "$(dirname "$0")/.."

jobs="${DEV_JOBS:-$(nproc)}"
dir=build/timing
touched=src/game/mission/flow/play_mission_controller.cpp

seconds() { # command...: runs it quietly, prints its wall time in tenths of a second
  local start
  start=$(date +%s%N)
  "$@" >/dev/null
  echo $((($(date +%s%N) - start) / 100000000))
}
tenths() { echo "$(($1 / 10)).$(($1 % 10))"; }

rm -rf "$dir"
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_C_COMPILER=clang-19 \
  -DCMAKE_CXX_COMPILER=clang++-19 >/dev/null
clean=$(seconds cmake --build "$dir" -j "$jobs")
touch "$touched"
one=$(seconds cmake --build "$dir" -j "$jobs")

# ./dev test once built: the sanitizer build brought up to date first, then the timed run.
cmake --preset asan >/dev/null
cmake --build --preset asan -j "$jobs" >/dev/null
tests=$(DEV_JOBS="$jobs" seconds ./dev test)

printf '%-34s %10s %10s\n' "build figure ($jobs jobs)" "seconds" "budget"
printf '%-34s %10s %10s\n' "clean build" "$(tenths "$clean")" 480
printf '%-34s %10s %10s\n' "rebuild after touching one .cpp" "$(tenths "$one")" 15
printf '%-34s %10s %10s\n' "./dev test once built" "$(tenths "$tests")" 300
