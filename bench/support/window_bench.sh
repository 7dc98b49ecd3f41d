# What the window benchmarks share: sourced by bench/*/*_speed.sh, which
# call window_bench_start first and keep the process they measure in
# `program_pid` while it runs.

# Installs the Debian package when the command (or file) is missing.
need_package() {  # command-or-path package
    { command -v "$1" >/dev/null || [ -e "$1" ]; } && return
    local sudo=""
    [ "$(id -u)" -eq 0 ] || sudo=sudo
    $sudo apt-get update -q >/dev/null || true
    $sudo apt-get install -y "$2" >/dev/null
}

# Starts Xvfb on a free display with the given screen and exports DISPLAY;
# sets `server`.
start_xvfb() {  # screen
    Xvfb -displayfd 3 -screen 0 "$1" -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
    server=$!
    for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
    export DISPLAY=":$(cat "$work/display")"
}
stop_xvfb() { [ -z "${server:-}" ] || kill "$server" 2>/dev/null || true; }

# Installs Xvfb and xdotool when missing, makes the scratch folder `work`,
# starts Xvfb with the screen, and at exit stops the measured program and
# Xvfb and removes the folder.
window_bench_start() {  # screen
    need_package Xvfb xvfb
    need_package xdotool xdotool
    work=$(mktemp -d)
    program_pid=""
    trap window_bench_cleanup EXIT
    start_xvfb "$1"
}
window_bench_cleanup() {
    [ -z "$program_pid" ] || kill "$program_pid" 2>/dev/null || true
    stop_xvfb
    rm -rf "$work"
}

# The median and 90th percentile of a ZESTA_LATENCY_LOG (microseconds a
# line), of the lines whose number n meets the awk condition (all by default).
percentiles() {  # label file [condition]
    awk "{ n = NR } ${3:-1} { print }" "$2" | sort -n | awk -v label="$1" '{ v[NR] = $1 } END {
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

# CPU time of all threads of a process, in nanoseconds.
cpu_ns() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{ s += $1 } END { printf "%.0f\n", s }'; }
# Voluntary context switches of all threads of a process: how often it
# blocked and woke again (being preempted on a busy machine is no wake-up).
switches() {
    cat /proc/"$1"/task/*/status 2>/dev/null |
        awk '/^voluntary_ctxt_switches/ { s += $2 } END { printf "%.0f\n", s }'
}
now_ns() { date +%s%N; }

# Prints "CPU% wake-ups/s" of the process and the X server together (CPU)
# and of the process alone (wake-ups) over the seconds.
waiting_cost() {  # pid seconds
    local t0 p0 x0 c0 t1 p1 x1 c1
    t0=$(now_ns) p0=$(cpu_ns "$1") x0=$(cpu_ns "$server") c0=$(switches "$1")
    sleep "$2"
    t1=$(now_ns) p1=$(cpu_ns "$1") x1=$(cpu_ns "$server") c1=$(switches "$1")
    awk -v t=$((t1 - t0)) -v p=$((p1 - p0)) -v x=$((x1 - x0)) -v c=$((c1 - c0)) \
        'BEGIN { printf "%.3f %.1f\n", 100 * (p + x) / t, c / (t / 1e9) }'
}

# Builds the outside measuring tools (keylat.c, sdl_floor.c from the folder
# ZESTA_MEASURE_TOOLS names) into $1; false when they are not there.
build_measure_tools() {  # into
    local tools=${ZESTA_MEASURE_TOOLS:-$source_dir/../shared/tools}
    [ -f "$tools/keylat.c" ] && [ -f "$tools/sdl_floor.c" ] || return 1
    need_package /usr/include/X11/extensions/XTest.h libxtst-dev
    mkdir -p "$1"
    cc -O2 "$tools/keylat.c" -o "$1/keylat" -lX11 -lXext -lXtst &&
        cc -O2 "$tools/sdl_floor.c" -o "$1/sdl_floor" $(sdl2-config --cflags --libs)
}

# Key to pixel seen from outside: keylat presses the cycle's keys N times in
# the window named and prints "median p90" in ms of the samples whose place
# in the cycle the awk condition on k (from 0) picks (all by default).
key_to_pixel() {  # window_name n cycle [condition]
    local out="$work/keylat.out"
    rm -f "$out"
    KL_OUT="$out" "$measure/keylat" "$1" "$2" "$3" >/dev/null 2>&1 || true
    awk "{ k = \$2 } ${4:-1} { print \$3 }" "$out" 2>/dev/null | sort -n |
        awk '{ v[NR] = $1 } END { if (NR == 0) { print "- -"; exit }
            printf "%.2f %.2f\n", v[int((NR + 1) / 2)], v[int(0.9 * NR + 0.999)] }'
}
