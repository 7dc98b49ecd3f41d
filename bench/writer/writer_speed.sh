#!/bin/bash
# What writer costs in the SDL window under Xvfb, on a copy of the demo lesson:
#   - peak resident memory (the process's maximum resident set, as VmHWM
#     counts it) through the whole lesson to its current end (goal: under
#     20 MB);
#   - key to screen (ZESTA_LATENCY_LOG): from a key's arrival to the end of
#     the present showing it, for a Down that turns the theme chooser's page
#     and for a PgUp in the pre-writing list editor (goals: median under 1 ms,
#     90th percentile under 2 ms).
# A key script takes writer to each place (typed first, then the keyboard
# takes over); xdotool presses the measured keys. Prints one line per figure.
# Run by hand, not by ctest:
#   bench/writer/writer_speed.sh BUILD_DIR [CYCLES]
# ZESTA_BENCH_SCREEN sets Xvfb's screen (default 1024x768x24: the window at 1:1).
set -eu
build=${1:?usage: writer_speed.sh BUILD_DIR [CYCLES]}
cycles=${2:-20}
writer=$(realpath "$build/writer/writer")
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
screen=${ZESTA_BENCH_SCREEN:-1024x768x24}

need_package() {  # command package
    command -v "$1" >/dev/null && return
    local sudo=""
    [ "$(id -u)" -eq 0 ] || sudo=sudo
    $sudo apt-get update -q >/dev/null || true
    $sudo apt-get install -y "$2" >/dev/null
}
need_package Xvfb xvfb
need_package xdotool xdotool
need_package /usr/bin/time time

work=$(mktemp -d)
server=""
writer_pid=""
cleanup() {
    [ -z "$writer_pid" ] || kill "$writer_pid" 2>/dev/null || true
    [ -z "$server" ] || kill "$server" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
server=$!
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")"

# The keys of the demo lesson: the glove, the sign-in, the waits of lines 17
# to 25 (then the chooser); the first theme, the answer, line 35's wait (then
# the five prompts), five ideas (then the free list).
to_chooser='Space "Ann Lee" Enter "y" Enter Space Space Space Space'
to_free_list="$to_chooser"' Enter "dolphins" Enter Space "a" Enter "b" Enter "c" Enter "d" Enter "e" Enter'

# Starts writer in a fresh copy of the demo with the key script; sets
# writer_pid and window. Extra arguments go to env before writer.
start_writer() {  # keys [ENV=VALUE...]
    local keys=$1
    shift
    rm -rf "$work/lesson" && mkdir "$work/lesson"
    cp "$source_dir"/lessons/demo/* "$work/lesson/"
    printf '%s\n' "$keys" >"$work/lesson/keys.txt"
    (cd "$work/lesson" && exec env ZESTA_DISPLAY=sdl SDL_AUDIODRIVER=dummy \
        ZESTA_KEYS="$work/lesson/keys.txt" ZESTA_NOW=2026-03-02T09:30:00 "$@" "$writer") &
    writer_pid=$!
    window=$(timeout 10 xdotool search --sync --onlyvisible --pid "$writer_pid" | head -1)
    xdotool windowfocus "$window"
}
stop_writer() {
    kill "$writer_pid" 2>/dev/null || true
    wait "$writer_pid" 2>/dev/null || true
    writer_pid=""
}

# Prints the chosen lines (awk condition on the line number n) as percentiles.
percentiles() {  # label file condition
    awk "{ n = NR } $3 { print }" "$2" | sort -n | awk -v label="$1" '{ v[NR] = $1 } END {
        if (NR == 0) { printf "%-26s no key reached the screen\n", label; exit }
        printf "%-26s key to screen median %.3f ms  90th percentile %.3f ms  (%d keys)\n",
               label, v[int((NR + 1) / 2)] / 1000, v[int(0.9 * NR + 0.999)] / 1000, NR }'
}

# Waits until the file has at least n lines (at most 5 s).
wait_lines() {  # file n
    for _ in $(seq 50); do
        [ "$(wc -l <"$1" 2>/dev/null || echo 0)" -ge "$2" ] && return
        sleep 0.1
    done
}

# Waits until the window shows what the key script led to: the script's
# keys have all been taken once the process sits idle for a while.
settle() { sleep "${1:-2}"; }

echo "screen $screen, $cycles cycles a measurement"

# 1. Peak memory: the whole walk, the last key (F10) pressed by hand.
rm -rf "$work/lesson" && mkdir "$work/lesson"
cp "$source_dir"/lessons/demo/* "$work/lesson/"
printf '%s\n' "$to_free_list" >"$work/lesson/keys.txt"
(cd "$work/lesson" && exec /usr/bin/time -f "%M" -o "$work/peak" env ZESTA_DISPLAY=sdl \
    SDL_AUDIODRIVER=dummy ZESTA_KEYS="$work/lesson/keys.txt" ZESTA_NOW=2026-03-02T09:30:00 \
    "$writer") &
timer_pid=$!
window=$(timeout 10 xdotool search --sync --onlyvisible --name . 2>/dev/null | tail -1)
settle 4
xdotool windowfocus "$window" key F10
wait "$timer_pid" || true
awk '{ printf "%-26s peak resident %6d kB (%4.1f MB)\n", "demo to its end", $1, $1 * 1024 / 1e6 }' \
    "$work/peak"

# 2. The chooser: eight themes, five a page. From the third theme, Down x3
# turns the page on its third key and Up x3 turns it back on its third.
: >"$work/chooser.log"
start_writer "$to_chooser" ZESTA_LATENCY_LOG="$work/chooser.log"
settle 3
xdotool key --delay 150 Down Down
for _ in $(seq "$cycles"); do xdotool key --delay 150 Down Down Down Up Up Up; done
wait_lines "$work/chooser.log" $((2 + 6 * cycles))
stop_writer
percentiles "chooser Down, page turns" "$work/chooser.log" 'n > 2 && (n - 2) % 6 == 3'
percentiles "chooser Down, no turn" "$work/chooser.log" 'n > 2 && ((n - 2) % 6 == 1 || (n - 2) % 6 == 2)'

# 3. The list editor on the empty entry after five ideas: PgUp x5 walks to
# the first entry, PgDn x5 back.
: >"$work/list.log"
start_writer "$to_free_list" ZESTA_LATENCY_LOG="$work/list.log"
settle 4
for _ in $(seq "$cycles"); do
    xdotool key --delay 150 Prior Prior Prior Prior Prior Next Next Next Next Next
done
wait_lines "$work/list.log" $((10 * cycles))
stop_writer
percentiles "list editor PgUp" "$work/list.log" '(n - 1) % 10 < 5'
