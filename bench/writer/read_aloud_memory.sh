#!/bin/bash
# What reading aloud costs writer in the SDL window under Xvfb, on a copy of
# the demo lesson with SPEECH.CFG saying auto (every message, prompt and
# praise word read as it appears): peak resident memory (VmHWM, as
# /usr/bin/time counts it) through the whole lesson with F12 pressed before
# every step and half a second for each text to play (goal: under 30 MB),
# beside the same walk with speech off. SDL's dummy audio driver plays the
# speech in real time where the machine has no sound server.
# Run by hand, not by ctest:
#   bench/writer/read_aloud_memory.sh BUILD_DIR
# For F12 to the first audio buffer see build-rel/bench/platform/speech_latency;
# for idle CPU after speech, bench/platform/idle_cpu.sh ("spoken").
set -eu
build=${1:?usage: read_aloud_memory.sh BUILD_DIR}
writer=$(realpath "$build/writer/writer")
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
# shellcheck source=../support/window_bench.sh
source "$source_dir/bench/support/window_bench.sh"
# shellcheck source=../support/demo_walk.sh
source "$source_dir/bench/support/demo_walk.sh"

need_package /usr/bin/time time
window_bench_start 1024x768x24

# F12, half a second, then the key: each step's text is read (or the auto
# reading stopped and the top read again) before the lesson goes on.
spoken_walk=$(printf '%s' "$whole_walk" | perl -pe 's/(?<![\w"-])(Space|Enter|F10)\b/F12 wait:9 $1/g')

peak() {  # label mode keys
    rm -rf "$work/lesson" && mkdir "$work/lesson"
    cp "$source_dir"/lessons/demo/* "$work/lesson/"
    printf '%s\n' "$2" >"$work/lesson/SPEECH.CFG"
    printf '%s\n' "$3" >"$work/lesson/keys.txt"
    local started=$SECONDS
    (cd "$work/lesson" && env ZESTA_DISPLAY=sdl SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}" \
        ZESTA_KEYS="$work/lesson/keys.txt" ZESTA_NOW=2026-03-02T09:30:00 \
        /usr/bin/time -f "%M %x" -o "$work/peak" "$writer") || true
    awk -v label="$1" -v s=$((SECONDS - started)) \
        '{ printf "%-32s peak resident %6d kB (%4.1f MB), %d s, status %d\n", label, $1, $1 * 1024 / 1e6, s, $2 }' \
        "$work/peak"
}

peak "demo, whole lesson, speech off" off "$whole_walk"
peak "demo, whole lesson, read aloud" auto "$spoken_walk"
