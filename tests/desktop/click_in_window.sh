#!/usr/bin/env bash
# click_in_window.sh GAME HOME: on the current display, enlarges the game's window, clicks in it and ends the
# game. The game's log goes to stdout, and its exit status is this script's.
set -euo pipefail
log=$2/log

# Under the sanitizers the leak check is off here: the system's GL driver keeps blocks to the end and is unloaded
# before the check could name it. The game's own leaks are caught by the tests that drive it without a window.
ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0 SDL_AUDIODRIVER=none \
    "$1" --home "$2" --size 480x320 --verbose 2>"$log" &
game=$!
trap 'cat "$log"' EXIT

# A click that comes before the window takes input is lost, so it is repeated until the log shows it.
for _ in {1..300}; do
    xdotool search --onlyvisible --name '^Tarvo$' windowsize 1160 640 mousemove --window %1 340 160 click 1 || true
    grep -q 'touch at 240 480' "$log" && break
    kill -0 "$game"
    sleep 0.2
done
kill "$game"
wait "$game"
