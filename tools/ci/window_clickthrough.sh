#!/usr/bin/env bash
# The release game in a real X window, played by mouse clicks as a new player would: on a virtual X
# server, with an empty home folder (so the data folder is the system's default one, created on the
# way), it waits for the consent window, accepts it, clicks through the story's opening dialog, presses
# the Play button the story points at, reads the first customer's hints, fetches her rose and serves
# it. It then checks that the mission runs (the goal counter moves, the picture keeps changing, the
# game's own event log in the data folder records the mission's start and the first order), closes the
# window the way a window manager's close button does and checks the exit status, the log and the
# saved profile.
#
#   tools/ci/window_clickthrough.sh GAME WORK
#
# GAME is build/release/petal-rush; WORK a scratch folder (emptied first) that keeps the window's
# captures (*.png), the game's log (game.log) and the data folder for a look when a step fails.
# Needs Xvfb, xdotool, ImageMagick (import, convert) and python3 (for the close request).
set -euo pipefail

game=$(realpath "$1")
work=$(realpath -m "$2")
rm -rf "$work"
mkdir -p "$work/home"
export HOME="$work/home" XDG_DATA_HOME="$work/home/.local/share"
data="$XDG_DATA_HOME/PetalRush/Petal Rush"
unset WAYLAND_DISPLAY
export SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy

xvfb_pid=""
game_pid=""
cleanup() {
  if [ -n "$game_pid" ]; then kill "$game_pid" 2>/dev/null || true; fi
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
}
trap cleanup EXIT

fail() {
  echo "window click-through: $*" >&2
  capture failed || true
  echo "window click-through: the window as it was: $work/failed.png; the game's log: $work/game.log" >&2
  tail -n 20 "$work/game.log" >&2 || true
  exit 1
}

# A display of its own: the server picks a free number and writes it down once it takes clients.
Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  kill -0 "$xvfb_pid" 2>/dev/null || { cat "$work/xvfb.log" >&2; echo "window click-through: no X server" >&2; exit 1; }
  sleep 0.1
done
[ -s "$work/display" ] || { echo "window click-through: the X server did not start" >&2; exit 1; }
DISPLAY=":$(head -n 1 "$work/display")"
export DISPLAY

started=$(date +%s)
stdbuf -oL -eL "$game" --verbose --size 1280x720 >"$work/game.log" 2>&1 &
game_pid=$!

window=""
for _ in $(seq 300); do
  window=$(xdotool search --name '^Petal Rush$' 2>/dev/null | head -n 1 || true)
  [ -n "$window" ] && break
  kill -0 "$game_pid" 2>/dev/null || fail "the game ended before its window came"
  sleep 0.1
done
[ -n "$window" ] || fail "no window in 30 s"

shot=0
# Saves what the window shows now as $work/<name>.png.
capture() {
  import -window "$window" "$work/$1.png" 2>/dev/null
}
# The colour at x,y of the last capture as RRGGBB.
colour() {
  convert "$work/now.png" -crop "1x1+$1+$2" -depth 8 txt:- | sed -n 's/.*#\([0-9A-Fa-f]\{6\}\).*/\1/p'
}
# Whether the colour at x,y of the last capture is near RRGGBB (no channel off by more than 24).
near() { # x y RRGGBB
  local got
  got=$(colour "$1" "$2")
  [ -n "$got" ] || return 1
  local i a b
  for i in 0 2 4; do
    a=$((16#${got:$i:2}))
    b=$((16#${3:$i:2}))
    [ $((a > b ? a - b : b - a)) -le 24 ] || return 1
  done
}
# Whether every probe "x,y,RRGGBB" holds in a fresh capture.
shows() {
  capture now || return 1
  local probe px py rgb
  for probe in "$@"; do
    IFS=, read -r px py rgb <<<"$probe"
    near "$px" "$py" "$rgb" || return 1
  done
}
# Waits up to 60 s until the window shows every probe, clicking at x,y every second and a half on the
# way (a line read, a tap to go on) unless x is "-"; the capture is kept under the next number.
press_until() { # what x y probe...
  local what=$1 x=$2 y=$3 started=$SECONDS
  shift 3
  while [ $((SECONDS - started)) -lt 60 ]; do
    kill -0 "$game_pid" 2>/dev/null || fail "the game ended while waiting for $what"
    if shows "$@"; then
      shot=$((shot + 1))
      cp "$work/now.png" "$work/$(printf %02d "$shot")-${what// /-}.png"
      return 0
    fi
    if [ "$x" = - ]; then
      sleep 0.25
    else
      click "$x" "$y"
      sleep 1.5
    fi
  done
  fail "waited 60 s for $what"
}
await() { # what probe...
  local what=$1
  shift
  press_until "$what" - - "$@"
}
# A press held for a moment, as a finger on a mouse button holds it: a slow frame still sees it down.
click() { # x y
  xdotool mousemove --window "$window" "$1" "$2" sleep 0.1 mousedown 1 sleep 0.15 mouseup 1
}

# What the screens look like at 1280x720 where it matters: the background dimmed behind the consent,
# the story's letterbox bars, the tutorial's shade with the lit spot on what it points at (and the
# served-customers counter beside the closing time under it, which the hub lacks), the shop's wall as
# it is, and the first notch of that counter filled.
dimmed_consent=20,20,8C7E71
bars=("20,20,39271F" "640,700,37251C")
shade=20,20,746356
wall=20,20,FCEAD5

await "consent" "$dimmed_consent" 520,545,5DBB63
click 640 545

await "opening dialog" "${bars[@]}"
press_until "play pointed at" 640 650 "$shade" 1100,240,5DBB63
click 1155 232

await "first customer hint" "$shade" 900,140,FFF6E5 320,63,5C4332
press_until "roses pointed at" 640 200 "$shade" 240,690,DDA476
click 240 640
await "counter pointed at" "$shade" 300,410,C98D5E
click 295 395

# The first order served, the mission goes on by itself.
await "mission running" "$wall" 320,63,FFC83D
sleep 2
capture running-later
cmp -s "$work/running-later.png" "$work/$(printf %02d "$shot")-mission-running.png" &&
  fail "the picture stands still in the mission"
events="$data/Analytics/metrics.log"
grep -qP "\tMission\tStart='1001'" "$events" || fail "no start of the first mission in $events"
# The step ends a few seconds after the serving, once it has said how the coins are collected.
for _ in $(seq 1 40); do
  grep -qP "\tTutorial\tComplete='0002'" "$events" && break
  sleep 0.5
done
grep -qP "\tTutorial\tComplete='0002'" "$events" || fail "the first order is not recorded in $events"

# Closed as a window manager closes a window: the close request of the window's protocol.
python3 - "$window" <<'EOF'
import ctypes, sys
x = ctypes.cdll.LoadLibrary("libX11.so.6")
x.XOpenDisplay.restype = ctypes.c_void_p
x.XOpenDisplay.argtypes = [ctypes.c_char_p]
x.XInternAtom.restype = ctypes.c_ulong
x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
class ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("l", ctypes.c_long * 5)]
class Event(ctypes.Union):
    _fields_ = [("xclient", ClientMessage), ("pad", ctypes.c_long * 24)]
x.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.POINTER(Event)]
display = x.XOpenDisplay(None)
if not display:
    sys.exit("no display")
event = Event()
event.xclient.type = 33  # a client message
event.xclient.window = int(sys.argv[1])
event.xclient.message_type = x.XInternAtom(display, b"WM_PROTOCOLS", 0)
event.xclient.format = 32
event.xclient.l[0] = x.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
x.XSendEvent(display, event.xclient.window, 0, 0, ctypes.byref(event))
x.XFlush(ctypes.c_void_p(display))
x.XCloseDisplay(ctypes.c_void_p(display))
EOF

status=0
for _ in $(seq 200); do
  kill -0 "$game_pid" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$game_pid" 2>/dev/null && fail "the game still runs 20 s after its window was closed"
wait "$game_pid" || status=$?
game_pid=""
[ "$status" -eq 0 ] || fail "the game ended with $status"
grep -q "\[App\] Quitting" "$work/game.log" || fail "the game did not see the window closed"
grep -q "\[App\] Ended after" "$work/game.log" || fail "the game did not end cleanly"
if grep -q "^\[Error\]" "$work/game.log"; then
  grep "^\[Error\]" "$work/game.log" >&2
  fail "errors in the log"
fi
compgen -G "$data/Data/*.save" >/dev/null || fail "no saved profile in $data/Data"
for save in "$data"/Data/*.save; do
  [ -s "$save" ] || fail "an empty profile: $save"
done
echo "window click-through: consent, story, the first mission's first order and a clean close in $(($(date +%s) - started)) s"
