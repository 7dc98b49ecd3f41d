#!/bin/sh
# CPU time of a program waiting in the window backend under Xvfb, for each
# kind of wait: key read, 5 s delays, a tick-polling loop (and the same with a
# small animation): each should stay under 1% of one core; and a loop on the
# keyboard status check alone ("spin"), under 1% (its pauses grow from 1 ms to
# 10 ms), whose keys still reach the screen within 2 ms: a key ends the pause
# (typed with xdotool, which is installed when missing); and a key read after
# a message was read aloud ("spoken"), as "key".
# Usage: bench/platform/idle_cpu.sh BUILD_DIR [SECONDS]
set -eu
build=${1:?usage: idle_cpu.sh BUILD_DIR [SECONDS]}
seconds=${2:-10}
program="$build/bench/platform/idle_cpu"
hz=$(getconf CLK_TCK)

display=:$(( $$ % 500 + 100 ))
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
server=$!
trap 'kill $server 2>/dev/null' EXIT
sleep 1

# utime + stime of a process, in clock ticks.
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }

for mode in key delay ticks animate spin spoken; do
    DISPLAY=$display ZESTA_DISPLAY=sdl SDL_AUDIODRIVER=dummy "$program" "$mode" &
    pid=$!
    sleep 3  # start-up (and the spoken message) is not waiting
    before=$(cpu_ticks "$pid")
    sleep "$seconds"
    after=$(cpu_ticks "$pid")
    rss=$(awk '/VmRSS/ { print $2 }' "/proc/$pid/status")
    threads=$(awk '/Threads/ { print $2 }' "/proc/$pid/status")
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    awk -v mode="$mode" -v t=$((after - before)) -v hz="$hz" -v s="$seconds" -v rss="$rss" \
        -v threads="$threads" \
        'BEGIN { printf "%-8s %5.2f%% of a core over %d s (%.0f ms CPU), %d kB resident, %d threads\n", mode, 100 * t / hz / s, s, 1000 * t / hz, rss, threads }'
done

# Key to screen in the spinning loop: from each key's arrival to the end of
# the present that shows its redraw.
command -v xdotool >/dev/null || {
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo=sudo
    $sudo apt-get install -y xdotool >/dev/null
}
log=$(mktemp)
DISPLAY=$display ZESTA_DISPLAY=sdl SDL_AUDIODRIVER=dummy ZESTA_LATENCY_LOG="$log" "$program" spin &
pid=$!
window=$(DISPLAY=$display timeout 10 xdotool search --sync --onlyvisible --pid "$pid" | head -1)
DISPLAY=$display xdotool windowfocus "$window"
sleep 1
DISPLAY=$display xdotool type --delay 90 "the quick brown fox jumps over the lazy dog"
sleep 0.5
kill "$pid"
wait "$pid" 2>/dev/null || true
sort -n "$log" | awk '{ v[NR] = $1 } END {
    if (NR == 0) { print "spin     no key reached the screen"; exit }
    printf "spin     key to screen median %.2f ms, 90th percentile %.2f ms, slowest %.2f ms (%d keys)\n",
           v[int((NR + 1) / 2)] / 1000, v[int(0.9 * NR + 0.999)] / 1000, v[NR] / 1000, NR }'
rm -f "$log"
