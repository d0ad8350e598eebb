#!/usr/bin/env bash
# Plays the real window with a real pointer. Takes the game's path, and the folder in which Xvfb
# keeps its screen.
set -euo pipefail
game=$1
screen=$2/Xvfb_screen0
home=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$home"' EXIT
export XDG_DATA_HOME=$home SDL_AUDIODRIVER=dummy
unset WAYLAND_DISPLAY SDL_VIDEODRIVER
cd /

fail() { echo "$1" >&2; exit 1; }
saved() { grep -qs "$1" "$home/lumivetta/settings.txt"; }
start() {
    "$game" &
    # A search dies if it meets the short-lived window with which SDL tries out GL.
    until window=$(xdotool search --onlyvisible --name lumivetta 2>/dev/null); do
        kill -0 $! && ((SECONDS < 240)) || fail "No window opened."
        sleep 0.1
    done
}
refuses() {
    if "${@:2}" 2>"$home/said"; then fail "It started without $1."; fi
    [[ $(grep -v '^main:' "$home/said") =~ ^[^$'\n']*$1[^$'\n']*$ ]] || fail "Without $1 it said: $(cat "$home/said")"
}

refuses display env -u DISPLAY -u XDG_RUNTIME_DIR "$game"
# With neither driver to be found, there is a display but no GL on it.
refuses OpenGL timeout 60 env SDL_OPENGL_ES_DRIVER=1 SDL_VIDEO_GL_DRIVER=/none.so SDL_VIDEO_EGL_DRIVER=/none.so "$game"
mkdir "$home/bin" && cp "$game" "$home/bin/salon"
refuses assets "$home/bin/salon"

# At half size in a wide window, the picture lies between bars of 300 pixels.
point() { xdotool mousemove --window "$window" $((300 + $1 / 2)) $(((1024 - $2) / 2)) "${@:3}"; }
click() { point "$1" "$2" click 1; }
# Tests the colour at a point of the canvas. The screen's file ends with its 1280 x 800 pixels.
looks() {
    local blue green red from_end=$(((1280 * (800 - (1024 - $2) / 2) - 300 - $1 / 2) * 4))
    read -r blue green red <<<"$(od -An -tu1 -N3 -j $(($(stat -c %s "$screen") - from_end)) "$screen")"
    (($3))
}
start
xdotool windowmove "$window" 0 0 windowsize --sync "$window" 984 512
click 384 512
xdotool key space
until saved FirstTimeRateUs; do
    kill -0 $! && ((SECONDS < 120)) || fail "The first screen didn't finish."
    sleep 0.2
done
# Each is tried until its result shows, so a slow machine just takes more rounds.
try_until() {
    until looks "${@:2}"; do
        ((SECONDS < 200)) || fail "It never came to '${*:2}' by: $1"
        $1
        sleep 0.3
    done
}
put_on_hairband() {
    point 648 110 mousedown 1
    point 500 500 sleep 0.1
    point 384 830 sleep 0.1 mouseup 1
}
try_until "click 366 580" 720 413 'red > 240 && blue < 200'  # the list's thumb has come to rest at the top
try_until "click 130 380" 340 859 'red < 170 && blue < 80'   # her hair
saved LevelPlay1=1 || fail "The level that opened isn't the first."
try_until put_on_hairband 340 859 'blue > 220 && red < 220'
kill -TERM $!
wait $! || fail "Closing didn't end the game cleanly."

start
xdotool mousemove --window "$window" 10 10
while kill -0 $! 2>/dev/null; do
    ((SECONDS < 240)) || fail "Escape didn't end the game."
    xdotool key Escape
    sleep 0.3
done
wait $! || fail "Escape didn't end the game cleanly."
