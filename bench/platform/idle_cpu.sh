#!/bin/sh
# CPU time of a program waiting in the window backend under Xvfb, for each
# kind of wait: key read, 5 s delays, a tick-polling loop (and the same with a
# small animation). Each should stay under 1% of one core.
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

for mode in key delay ticks animate; do
    DISPLAY=$display ZESTA_DISPLAY=sdl SDL_AUDIODRIVER=dummy "$program" "$mode" &
    pid=$!
    sleep 2  # start-up is not waiting
    before=$(cpu_ticks "$pid")
    sleep "$seconds"
    after=$(cpu_ticks "$pid")
    rss=$(awk '/VmRSS/ { print $2 }' "/proc/$pid/status")
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    awk -v mode="$mode" -v t=$((after - before)) -v hz="$hz" -v s="$seconds" -v rss="$rss" \
        'BEGIN { printf "%-8s %5.2f%% of a core over %d s (%.0f ms CPU), %d kB resident\n", mode, 100 * t / hz / s, s, 1000 * t / hz, rss }'
done
