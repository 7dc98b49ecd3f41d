#!/bin/bash
# What writer costs in the SDL window under Xvfb, on a copy of the demo lesson:
#   - peak resident memory (the process's maximum resident set, as VmHWM
#     counts it) through the whole lesson, from the title screens to the
#     output screen's save (goal: under 20 MB);
#   - key to screen (ZESTA_LATENCY_LOG): from a key's arrival to the end of
#     the present showing it, for a Down that turns the theme chooser's page
#     and for a PgUp in the pre-writing list editor, for Enter (a pick) in
#     the pick screen and for Up/Down on an organizing page whose
#     20-sentence draft scrolls (goals: median under 1 ms, 90th percentile
#     under 2 ms).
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
# shellcheck source=../support/window_bench.sh
source "$source_dir/bench/support/window_bench.sh"
screen=${ZESTA_BENCH_SCREEN:-1024x768x24}

need_package /usr/bin/time time
window_bench_start "$screen"

# shellcheck source=../support/demo_walk.sh
source "$source_dir/bench/support/demo_walk.sh"

# On from the free list: F10, the three theme messages, the completion, the
# topic sentence, 18 body sentences about the first idea (chosen again with
# Up; the notepad's 19th entry ends the loop) and the concluding sentence:
# the pick screen.
to_pick="$to_free_list"' F10 Space Space Space Enter "Dolphins are great." Enter Enter "They swim." Enter'
for _ in $(seq 17); do to_pick="$to_pick"' Up Enter "They swim." Enter'; done
to_pick="$to_pick"' "So dolphins." Enter'
# Every sentence into the draft (past 12 a reminder waits for a key), the
# wait before the organizing screen, Up at the Paragraph Draft display (it
# stays on the page) and Space for the note on a draft taller than its box.
to_page="$to_pick"
for picked in $(seq 18); do
    to_page="$to_page Enter"
    [ $((2 + picked)) -le 12 ] || to_page="$to_page Space"
done
to_page="$to_page Space Up Space"
# A fresh copy of the demo lesson in $work/lesson with the key script.
fresh_lesson() {  # keys
    rm -rf "$work/lesson" && mkdir "$work/lesson"
    cp "$source_dir"/lessons/demo/* "$work/lesson/"
    printf '%s\n' "$1" >"$work/lesson/keys.txt"
}
# Runs the command (writer, or writer under a timer) in the lesson, in the
# window, with the key script; extra environment first. Start it in the
# background (&): the command takes the place of that subshell, so $! is
# its process.
run_in_lesson() {  # [ENV=VALUE...] COMMAND...
    cd "$work/lesson" && exec env ZESTA_DISPLAY=sdl SDL_AUDIODRIVER=dummy \
        ZESTA_KEYS="$work/lesson/keys.txt" ZESTA_NOW=2026-03-02T09:30:00 "$@"
}

# Starts writer on a fresh lesson; sets program_pid and window.
start_writer() {  # keys [ENV=VALUE...]
    fresh_lesson "$1"
    shift
    run_in_lesson "$@" "$writer" &
    program_pid=$!
    window=$(timeout 10 xdotool search --sync --onlyvisible --pid "$program_pid" | head -1)
    xdotool windowfocus "$window"
}
stop_writer() {
    kill "$program_pid" 2>/dev/null || true
    wait "$program_pid" 2>/dev/null || true
    program_pid=""
}

# Gives writer the time to take the key script's keys.
settle() { sleep "${1:-2}"; }

echo "screen $screen, $cycles cycles a measurement"

# 1. Peak memory: the whole lesson, from the title screens to the output
# screen's save.
fresh_lesson "$whole_walk"
run_in_lesson /usr/bin/time -f "%M" -o "$work/peak" "$writer" &
wait $! || true
awk '{ printf "%-26s peak resident %6d kB (%4.1f MB)\n", "demo, whole lesson", $1, $1 * 1024 / 1e6 }' \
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

# 4. The pick screen: Enter moves the highlighted sentence into the draft,
# Backspace takes it out again.
: >"$work/pick.log"
start_writer "$to_pick" ZESTA_LATENCY_LOG="$work/pick.log"
settle 6
for _ in $(seq "$cycles"); do xdotool key --delay 150 Return BackSpace; done
wait_lines "$work/pick.log" $((2 * cycles))
stop_writer
percentiles "pick screen Enter" "$work/pick.log" 'n % 2 == 1'

# 5. An organizing page with all 20 sentences: Up x10 from the last scrolls
# the draft up, Down x10 back.
: >"$work/page.log"
start_writer "$to_page" ZESTA_LATENCY_LOG="$work/page.log"
settle 8
for _ in $(seq "$cycles"); do
    xdotool key --delay 150 Up Up Up Up Up Up Up Up Up Up Down Down Down Down Down Down Down Down Down Down
done
wait_lines "$work/page.log" $((20 * cycles))
stop_writer
percentiles "organizing page Up/Down" "$work/page.log"
