#!/usr/bin/env bash
# Kills the release game with SIGKILL at the moment it creates the temporary file of a profile or
# preferences save, round after round, and checks after each round that both still load and nothing is
# lost: the next start reads the profile (no "file not exists", nothing set aside as unreadable, no
# read error), the preferences parse and keep every key they had (the device id above all), and no
# "*.unreadable-*" file appears.
#
#   tools/ci/kill_at_temp_files.sh GAME DATA [ROUNDS]
#
# GAME is build/release/petal-rush; DATA a data folder that already holds a saved profile (for example
# the one `window_clickthrough.sh` leaves). Each round starts the game off screen, lets it run, asks it
# to end (SIGTERM, which saves the profile and the preferences on the way out) and kills it as soon as
# inotify reports the temporary file of the round's target being created or opened (profile and
# preferences in turn; an autosave's counts too), at once or after 1 to 3 ms. Prints one line per
# round and the counts at the end, among them the kills that came before the file's rename (its
# temporary file is left behind); the exit status is 1 when any round failed. Needs inotifywait
# (inotify-tools) and python3. About six seconds a round.
set -uo pipefail

game=$(realpath "$1")
data=$(realpath "$2")
rounds=${3:-40}
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
[ -d "$data/Data" ] || { echo "kill rounds: no Data folder in $data" >&2; exit 2; }
compgen -G "$data/Data/Profile*.save" >/dev/null || { echo "kill rounds: no profile in $data/Data" >&2; exit 2; }

keys() { # the sorted keys of the preferences, or "BROKEN"
  python3 -c 'import json,sys; print("\n".join(sorted(json.load(open(sys.argv[1])))))' "$data/preferences.json" \
    2>/dev/null || echo BROKEN
}
device() {
  python3 -c 'import json,sys; print(json.load(open(sys.argv[1])).get("Device.Id",""))' "$data/preferences.json" \
    2>/dev/null || echo BROKEN
}

# A start that only loads and quits, for the check after each round.
check_start() { # log file
  "$game" --data-dir "$data" --frames 90 --verbose >"$1" 2>&1
}

check_start /tmp/kill-rounds-baseline.log || { echo "kill rounds: the game does not start" >&2; exit 2; }
baseline_keys=$(keys)
baseline_device=$(device)
[ "$baseline_keys" != BROKEN ] || { echo "kill rounds: no readable preferences to start from" >&2; exit 2; }

failures=0
killed=0
before_rename=0
for round in $(seq 1 "$rounds"); do
  if ((round % 2)); then
    target='/Profile-[0-9]+\.save\.tmp$' where="$data/Data"
  else
    target='/preferences\.json\.tmp$' where="$data"
  fi
  log=/tmp/kill-rounds-$round.log
  "$game" --data-dir "$data" --verbose >"$log" 2>&1 &
  pid=$!
  inotifywait -q -e create -e open --include "$target" --format '%f' "$where" >/dev/null 2>&1 &
  watcher=$!
  # Let it load and play a little, then ask it to end: the way out saves both files.
  (sleep "$(awk -v r=$RANDOM 'BEGIN { printf "%.2f", 2.5 + r % 150 / 100 }')" && kill -TERM "$pid" 2>/dev/null) &
  terminator=$!
  hit=no
  wait -n "$pid" "$watcher"
  if ! kill -0 "$watcher" 2>/dev/null && kill -0 "$pid" 2>/dev/null; then
    delay=$((RANDOM % 4))
    ((delay)) && sleep "0.00$delay"
    kill -KILL "$pid" 2>/dev/null && hit=yes
  fi
  wait "$pid" 2>/dev/null
  status=$?
  kill "$watcher" "$terminator" 2>/dev/null
  wait "$watcher" "$terminator" 2>/dev/null
  [ "$hit" = yes ] && [ "$status" -eq 137 ] && killed=$((killed + 1))
  # A temporary file left behind: the kill came before the rename.
  left=no
  if compgen -G "$where/*.tmp" >/dev/null; then left=yes; before_rename=$((before_rename + 1)); fi

  problem=""
  check_start "$log.check" || problem="the next start failed"
  if grep -E -q "file not exists|unreadable|Cannot read|generated exception|File version mismatch|Error reading from|start-up failed" "$log.check"; then
    problem="${problem:+$problem; }$(grep -E -m 1 "file not exists|unreadable|Cannot read|generated exception|File version mismatch|Error reading from|start-up failed" "$log.check")"
  fi
  if compgen -G "$data/*.unreadable-*" >/dev/null || compgen -G "$data/Data/*.unreadable-*" >/dev/null; then
    problem="${problem:+$problem; }a file was set aside as unreadable"
  fi
  now_keys=$(keys)
  if [ "$now_keys" = BROKEN ]; then
    problem="${problem:+$problem; }the preferences do not parse"
  elif [ -n "$(comm -23 <(echo "$baseline_keys") <(echo "$now_keys"))" ]; then
    problem="${problem:+$problem; }preference keys lost: $(comm -23 <(echo "$baseline_keys") <(echo "$now_keys") | tr '\n' ' ')"
  fi
  [ "$(device)" = "$baseline_device" ] || problem="${problem:+$problem; }the device id changed"
  baseline_keys=$(keys)

  if [ -n "$problem" ]; then
    failures=$((failures + 1))
    echo "round $round ($target, killed: $hit, temporary file left: $left): FAILED: $problem"
  else
    echo "round $round ($target, killed: $hit, temporary file left: $left): ok"
    rm -f "$log" "$log.check"
  fi
done
echo "kill rounds: $rounds rounds, $killed killed at a temporary file ($before_rename before its rename), $failures failed"
[ "$failures" -eq 0 ]
