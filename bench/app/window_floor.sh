#!/bin/bash
# The game's window against SDL alone, in one run on one display: start-up (process start to
# the first frame with the main menu, against SDL's init, window and first present) and peak
# resident memory (the busy match with sound, against SDL drawing the same atlas pages).
# Run it under a display, e.g.:
#   SDL_RENDER_DRIVER=opengl xvfb-run -a -s "-screen 0 540x960x24" bench/app/window_floor.sh [build/release] [runs]
set -u
build=${1:-build/release}
runs=${2:-5}
bin=$build/bin
pages=$(ls "$build"/assets/Resources/Atlas/*.png)
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
# A save folder of its own: neither the player's save nor another running copy's lock.
XDG_DATA_HOME=$(mktemp -d)
export XDG_DATA_HOME
trap 'rm -rf "$XDG_DATA_HOME"' EXIT

median() { sort -n | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR+1)/2] : (a[NR/2] + a[NR/2+1]) / 2}'; }
peak_mb() { /usr/bin/time -v "$@" 2>&1 >/dev/null | awk '/Maximum resident/ {printf "%.0f\n", $6 / 1024}'; }

# Taken in turns, so that a change in the machine's load meets both alike.
floor_runs=()
game_runs=()
for _ in $(seq "$runs"); do
    floor_runs+=("$("$bin/sdl_floor" | grep -o '[0-9]* ms' | cut -d' ' -f1)")
    game_runs+=("$("$bin/hushvale" --quit-after-menu | grep -o '[0-9]* ms' | cut -d' ' -f1)")
done
floor_ms=$(printf '%s\n' "${floor_runs[@]}" | median)
game_ms=$(printf '%s\n' "${game_runs[@]}" | median)
echo "start-up: SDL floor ${floor_ms} ms, the game's main menu ${game_ms} ms (median of $runs): $(echo "$game_ms $floor_ms" | awk '{printf "%.2f", $1 / $2}') x"

# shellcheck disable=SC2086
floor_mb=$(peak_mb "$bin/sdl_floor" --frames 600 $pages)
game_mb=$(peak_mb "$bin/hushvale" --demo busy --frames 600)
echo "peak memory: SDL floor with the atlas pages ${floor_mb} MB, the busy match ${game_mb} MB: $((game_mb - floor_mb)) MB above"
