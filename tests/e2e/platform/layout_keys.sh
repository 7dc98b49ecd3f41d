#!/bin/sh
# Types keys into the probe's window under an Xvfb of its own with the given
# keyboard layout, as xdotool presses them (keysym names, found on the keys
# of that layout); the probe writes the KeyCode of each key it reads.
#   layout_keys.sh PROBE LAYOUT OUTPUT KEYSYM...
# Status 77 when the layout cannot be set.
probe=$1 layout=$2 output=$3
shift 3
work=$(mktemp -d)
trap 'kill "$server" 2>/dev/null; rm -rf "$work"' EXIT
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
server=$!
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")"
setxkbmap -print -layout "$layout" | xkbcomp -w 0 - "$DISPLAY" >/dev/null 2>&1 || exit 77
"$probe" graphics >"$output" &
pid=$!
window=$(timeout 10 xdotool search --sync --onlyvisible --pid "$pid" | head -1)
xdotool windowfocus --sync "$window"
xdotool key --delay 60 "$@" q
wait "$pid"
