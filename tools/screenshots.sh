#!/usr/bin/env bash
# Takes the README's screenshots into docs/screenshots/: the veteran player at the hub, in a battle, in the
# generals list and drawing eleven generals, in English at 960x640 on seed 1. Each starts from a new home.
# Builds the driver first, and shrinks the pictures with pngquant so that the repository stays small.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

install_packages
build default build tarvo-drive

out=$root/docs/screenshots
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"

# shoot NAME COMMAND...: plays the commands, then takes the frame as docs/screenshots/NAME.png.
shoot() {
    local name=$1
    shift
    mkdir "$work/$name"
    if ! printf '%s\n' "$@" "shot $work/$name.png" |
        "$root/build/bin/tarvo-drive" --home "$work/$name" --player "$root/tests/players/veteran.json" \
            --seed 1 --lang en --size 960x640 >"$work/$name.log"; then
        echo "screenshots: $name failed:" >&2
        grep '"ok":false' "$work/$name.log" >&2
        return 1
    fi
    pngquant --quality=70-90 --speed 1 --strip --force --output "$out/$name.png" "$work/$name.png"
    echo "docs/screenshots/$name.png" >&2
}

explore='UIGamePlay #m_btnExplore'

shoot hub enter 'wait 2'
shoot battle enter 'open 1500' 'tap #m_StartBattleBtn' "until $explore" \
    "tap $explore" 'wait 5' "tap $explore" "until $explore \"Fight!\"" "tap $explore" 'wait 3'
shoot generals enter 'open 200' 'tap "Sort"' 'tap "Up / down"' 'tap "Sort"' 'tap "Guan Yu"' 'wait 4'
shoot draw enter 'open 1000' 'tap #m_picture@2' 'tap #m_lotteryBtn' 'wait 3.5'
