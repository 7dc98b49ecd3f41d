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
# Then, measured outside the program and beside the floor of a minimal SDL
# program in the same run (ZESTA_BENCH_ROUNDS rounds, default 3), a table:
#   - key to pixel (keylat: from the XTest press to the first grab of the
#     window that shows the change) at each screen, median and 90th
#     percentile, next to sdl_floor's (a whole-window change, software
#     renderer); goals: at most 0.8 ms median and 1.2 ms p90 for the
#     chooser's page turn and the organizing page;
#   - CPU of the program and the X server together, and the program's
#     wake-ups a second, while it waits at each screen, next to sdl_floor's
#     idle figures (18 presents a second) and still; goals: 0.08% and no
#     more wake-ups than the cursor's blinks (6 a second) at an edit box,
#     0.3% at the title's animation, 1% and 150 a second for a loop on the
#     keyboard status check (idle_cpu spin).
# keylat.c and sdl_floor.c come from ZESTA_MEASURE_TOOLS (default
# ../shared/tools beside the source tree) and are built into
# BUILD_DIR/bench/measure; without them the table is left out.
# Run by hand, not by ctest:
#   bench/writer/writer_speed.sh BUILD_DIR [CYCLES]
# ZESTA_BENCH_SCREEN sets Xvfb's screen (default 1024x768x24: the window at 1:1).
set -eu
build=${1:?usage: writer_speed.sh BUILD_DIR [CYCLES]}
cycles=${2:-20}
writer=$(realpath "$build/writer/writer")
editor=$(realpath "$build/themeedit/zq-te")
spinner=$(realpath "$build/bench/platform/idle_cpu")
measure=$(realpath -m "$build/bench/measure")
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

# Starts writer (or PROGRAM) on a fresh lesson; sets program_pid and window.
start_writer() {  # keys [ENV=VALUE...]
    fresh_lesson "$1"
    shift
    run_in_lesson "$@" "${PROGRAM:-$writer}" &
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

# ZESTA_BENCH_ONLY=outside leaves out the measurements inside the program (1 to 5).
if [ "${ZESTA_BENCH_ONLY:-}" != outside ]; then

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

fi

# 6. Measured outside, beside the floor, in rounds.
if ! build_measure_tools "$measure"; then
    echo "no keylat.c and sdl_floor.c (set ZESTA_MEASURE_TOOLS): no outside measurement"
    exit 0
fi
rounds=${ZESTA_BENCH_ROUNDS:-3}
presses=${ZESTA_BENCH_PRESSES:-60}
idle_seconds=${ZESTA_BENCH_IDLE_SECONDS:-8}
to_sentence_box="$to_free_list"' F10 Space Space Space Enter'
: >"$work/table"
# The floor draws as writer does: SDL's software renderer on the software
# window surface (SDL's GL-backed one costs ten times the CPU). Started
# with &, so $! is the floor itself.
floor_sdl() { SDL_FRAMEBUFFER_ACCELERATION=0 FLOOR_RENDERER=software exec "$@"; }
# One figure of the round: "round screen key-median key-p90 cpu wake-ups".
figure() { echo "$round $*" >>"$work/table"; }

# Starts the program at the place, measures the keys and, with idle, the
# wait; stops it.
measure_screen() {  # label settle keys cycle condition idle [PROGRAM]
    PROGRAM=${7:-} start_writer "$3"
    settle "$2"
    local keys="- -" waiting="- -"
    [ "$6" = idle ] && waiting=$(waiting_cost "$program_pid" "$idle_seconds")
    [ -n "$4" ] && keys=$(key_to_pixel Zesta "$presses" "$4" "$5")
    stop_writer
    figure "$1" "$keys" "$waiting"
}

for round in $(seq "$rounds"); do
    echo "round $round of $rounds (load $(cut -d' ' -f1 /proc/loadavg))"
    # The floor: a whole-window change a key, and its idle loops.
    floor_sdl "$measure/sdl_floor" keylat 2>/dev/null &
    program_pid=$!
    sleep 1
    figure "floor: sdl_floor, software renderer" "$(key_to_pixel sdl_floor "$presses" "a,a")" "- -"
    stop_writer
    for mode in idle idle-still; do
        floor_sdl "$measure/sdl_floor" "$mode" $((idle_seconds + 2)) >/dev/null 2>&1 &
        program_pid=$!
        sleep 1
        figure "floor: sdl_floor $mode" "- -" "$(waiting_cost "$program_pid" "$idle_seconds")"
        stop_writer
    done

    measure_screen "writer title, animated" 2 "" "" 1 idle
    measure_screen "writer sign-in name box" 3 "Space" "" 1 idle
    measure_screen "writer chooser Down" 4 "$to_chooser Down Down" "Down,Down,Down,Up,Up,Up" \
        'k != 2 && k != 5' idle
    measure_screen "writer chooser page turn" 4 "$to_chooser Down Down" "Down,Down,Down,Up,Up,Up" \
        'k == 2 || k == 5' ""
    measure_screen "writer list editor PgUp/PgDn" 6 "$to_free_list" "Prior*5,Next*5" 1 idle
    measure_screen "writer topic sentence box typing" 6 "$to_sentence_box" "a,BackSpace" 1 idle
    measure_screen "writer pick screen Enter" 8 "$to_pick" "Return,BackSpace" 'k == 0' ""
    measure_screen "writer organizing page Up/Down" 10 "$to_page" "Up*10,Down*10" 1 idle
    # End first: the field starts in overwrite mode, and an a typed over an
    # a would change nothing but the cursor's place.
    measure_screen "zq-te topic field typing" 4 "Space Down Enter End" "a,BackSpace" 1 idle "$editor"

    # A loop on the keyboard status check alone.
    DISPLAY=$DISPLAY ZESTA_DISPLAY=sdl SDL_AUDIODRIVER=dummy "$spinner" spin &
    program_pid=$!
    sleep 3
    figure "loop on the key status (spin)" "- -" "$(waiting_cost "$program_pid" "$idle_seconds")"
    stop_writer
done

# The table: each screen's figures of every round, side by side.
echo
echo "| screen | key to pixel median (p90), ms, by round | CPU while waiting (process + X), by round | wake-ups a second, by round |"
echo "|---|---|---|---|"
awk '{
    round = $1; cpu = $(NF - 1); wakes = $NF; p90 = $(NF - 2); median = $(NF - 3)
    label = $2; for (i = 3; i <= NF - 4; i++) label = label " " $i
    if (!(label in seen)) { seen[label] = 1; order[++n] = label }
    key[label] = key[label] (key[label] == "" ? "" : " / ") (median == "-" ? "-" : median " (" p90 ")")
    c[label] = c[label] (c[label] == "" ? "" : " / ") (cpu == "-" ? "-" : cpu "%")
    w[label] = w[label] (w[label] == "" ? "" : " / ") wakes
} END {
    for (i = 1; i <= n; i++) printf "| %s | %s | %s | %s |\n", order[i], key[order[i]], c[order[i]], w[order[i]]
}' "$work/table"
