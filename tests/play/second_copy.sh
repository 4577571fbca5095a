#!/usr/bin/env bash
# Two copies of the game on one data folder, as a player who clicks the game's icon twice makes them.
# The first plays on a profile with progress; the second must stop at once with one line naming the
# folder and leave every file of it as it was (the first is held still meanwhile, so that nothing else
# writes), and the first must go on saving. Then the first is killed with SIGKILL: the next start must
# take the folder at once and read the first copy's profile.
# Arguments: <petal-rush> <scratch folder> <a profile to start from>
set -euo pipefail

game=$1
work=$2
profile=$3
data=$work/data
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy

fail() {
    echo "FAILED: $*" >&2
    for log in "$work"/*.log; do
        echo "--- $log" >&2
        tail -n 20 "$log" >&2
    done
    exit 1
}

# Every file of the folder with its size, time and contents.
snapshot() {
    (cd "$data" && find . -type f -printf '%p %s %T@ ' -exec md5sum {} \; | sort)
}

# The saves' names and times.
saves() {
    find "$data/Data" -type f -printf '%p %T@\n' | sort
}

# Waits up to $1 seconds for the saves to differ from $2.
wait_for_save() {
    local deadline=$((SECONDS + $1))
    while [[ $(saves) == "$2" ]]; do
        ((SECONDS < deadline)) || return 1
        kill -0 "$first" 2>/dev/null || return 1
        sleep 0.2
    done
}

rm -rf "$work"
mkdir -p "$data/Data"
cp "$profile" "$data/Data/"
seeded=$(saves)

"$game" --data-dir "$data" >"$work/first.log" 2>&1 &
first=$!
trap 'kill -9 $first 2>/dev/null || true' EXIT

wait_for_save 240 "$seeded" || fail "the first copy did not save its profile"
kill -STOP "$first"
before=$(snapshot)

status=0
timeout 120 "$game" --data-dir "$data" --frames 600 >"$work/second.log" 2>&1 || status=$?
[[ $status == 1 ]] || fail "the second copy ended with status $status, not 1"
[[ $(grep -c . "$work/second.log") == 1 ]] || fail "the second copy said more than one line"
grep -qF "petal-rush: the data folder '$data' is in use by another copy of the game (process $first)" \
    "$work/second.log" || fail "the second copy's line does not name the folder and the first copy"
[[ $(snapshot) == "$before" ]] || fail "the second copy changed the data folder"

kill -CONT "$first"
saved=$(saves)
wait_for_save 120 "$saved" || fail "the first copy did not go on saving"
sleep 1 # mid-game, not between two saves only

kill -9 "$first"
wait "$first" 2>/dev/null || true
status=0
timeout 120 "$game" --data-dir "$data" --frames 120 --verbose >"$work/third.log" 2>&1 || status=$?
[[ $status == 0 ]] || fail "the start after a killed copy ended with status $status"
grep -qF "Try load data ($data/Data/Profile-" "$work/third.log" || fail "the start after a killed copy did not read the profile"
if grep -qE "in use by another copy|unreadable|Error reading" "$work/third.log"; then
    fail "the start after a killed copy did not take the folder and its profile whole"
fi
echo "second copy refused, folder unchanged, killed copy's folder taken at once"
