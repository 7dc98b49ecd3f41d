#!/bin/bash
# What the title, list and menu widgets cost in the SDL window under Xvfb,
# measured on the scenes host:
#   - CPU of the process and of the X server, and wake-ups a second, while the
#     key prompt's hand moves (goals: 2% of a core for both together, 60/s);
#   - CPU while a still scene (the pointer menu) waits for a key (goal 0.5%);
#   - key to screen: from a key's arrival to the end of the present showing it,
#     at the key prompt and in an edit box (ZESTA_LATENCY_LOG; goal: median
#     under 5 ms);
#   - peak resident memory (VmHWM) of each scene (goal: under 37 MB).
# Prints one line per figure. Run by hand, not by ctest:
#   bench/lib/widgets_speed.sh BUILD_DIR [SECONDS]
# ZESTA_BENCH_SCREEN sets Xvfb's screen (default 1024x768x24: the window at
# 1:1; 1920x1200x24 gives the doubled window of a large desktop).
set -eu
build=${1:?usage: widgets_speed.sh BUILD_DIR [SECONDS]}
seconds=${2:-10}
scenes_host=$(realpath "$build/tests/scenes/scenes")
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
# shellcheck source=../support/window_bench.sh
source "$source_dir/bench/support/window_bench.sh"
screen=${ZESTA_BENCH_SCREEN:-1024x768x24}
prompt_presses=${ZESTA_BENCH_PROMPT_PRESSES:-20}

window_bench_start "$screen"
# The title scenes read the glove from the working folder.
cp "$source_dir/lessons/demo/glove.def" "$work/"

# Starts a scene in the window and waits for the window; sets program_pid and window.
start_scene() {  # name [ENV=VALUE...]
    local name=$1
    shift
    (cd "$work" && exec env ZESTA_DISPLAY=sdl SDL_AUDIODRIVER=dummy "$@" "$scenes_host" "$name") &
    program_pid=$!
    window=$(timeout 10 xdotool search --sync --onlyvisible --pid "$program_pid" | head -1)
    xdotool windowfocus "$window"
}
stop_scene() {
    kill "$program_pid" 2>/dev/null || true
    wait "$program_pid" 2>/dev/null || true
    program_pid=""
}

# CPU of the scene and the server and the scene's wake-ups over `seconds`.
measure_waiting() {  # label
    local t0 p0 x0 c0 t1 p1 x1 c1
    t0=$(now_ns) p0=$(cpu_ns "$program_pid") x0=$(cpu_ns "$server") c0=$(switches "$program_pid")
    sleep "$seconds"
    t1=$(now_ns) p1=$(cpu_ns "$program_pid") x1=$(cpu_ns "$server") c1=$(switches "$program_pid")
    awk -v label="$1" -v t=$((t1 - t0)) -v p=$((p1 - p0)) -v x=$((x1 - x0)) -v c=$((c1 - c0)) 'BEGIN {
        printf "%-22s CPU process %5.2f%%  X server %5.2f%%  together %5.2f%% of a core\n",
               label, 100 * p / t, 100 * x / t, 100 * (p + x) / t
        printf "%-22s wake-ups %5.1f a second\n", label, c / (t / 1e9) }'
}

echo "screen $screen, $seconds s a measurement"

# 1. The key prompt's hand moving, and a still pointer menu.
start_scene keyprompt
sleep 2
measure_waiting "keyprompt animated"
stop_scene
start_scene menu
sleep 2
measure_waiting "menu still"
stop_scene

# 2. Key to screen. The prompt goes at its first key, so it is started once a
# press, each press at another moment of the hand's movement.
: >"$work/prompt.log"
for i in $(seq "$prompt_presses"); do
    start_scene keyprompt ZESTA_LATENCY_LOG="$work/prompt.log"
    sleep "$(awk -v i="$i" 'BEGIN { srand(i); printf "%.2f", 1 + rand() }')"
    xdotool key space
    wait_lines "$work/prompt.log" "$i"
    stop_scene
done
percentiles "keyprompt" "$work/prompt.log"

: >"$work/editbox.log"
start_scene editbox ZESTA_LATENCY_LOG="$work/editbox.log"
sleep 1
xdotool type --delay 90 " and I went sledding on the big hill behind the school."
xdotool key --delay 90 BackSpace BackSpace BackSpace Left Left Left Home Right Right End
sleep 0.5
stop_scene
percentiles "editbox" "$work/editbox.log"

# 3. Peak memory of each scene, shown and worked a little.
for scene in title-zesta loading notebook notepad book menu keyprompt; do
    start_scene "$scene"
    sleep 3  # the title's glove slides in
    xdotool key --delay 100 Down Down Up
    sleep 0.5
    awk -v scene="$scene" '/^VmHWM/ { printf "%-22s peak resident %6d kB (%4.1f MB)\n", scene, $2, $2 * 1024 / 1e6 }' \
        "/proc/$program_pid/status"
    stop_scene
done
