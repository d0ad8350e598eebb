#!/usr/bin/env bash
# Plays the real window with a real pointer. Needs a display of its own, and the game's path.
set -euo pipefail
game=$1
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
mkdir "$home/bin" && cp "$game" "$home/bin/salon"
refuses assets "$home/bin/salon"

# At half size in a wide window, the picture lies between bars of 300 pixels.
click() { xdotool mousemove --window "$window" $((300 + $1 / 2)) $(((1024 - $2) / 2)) click 1; }
start
xdotool windowmove "$window" 0 0 windowsize --sync "$window" 984 512
click 384 512
xdotool key space
until saved FirstTimeRateUs; do
    kill -0 $! && ((SECONDS < 120)) || fail "The first screen didn't finish."
    sleep 0.2
done
# Neither click does anything on the other's screen, so a slow machine just takes more rounds.
until saved LevelPlay; do
    ((SECONDS < 180)) || fail "No level could be chosen."
    click 366 580
    sleep 3
    click 130 380
    sleep 0.5
done
saved 'LevelPlay[13579]=1' || fail "The click missed the list's left column."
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
