# What the window benchmarks share: sourced by bench/*/*_speed.sh, which
# call window_bench_start first and keep the process they measure in
# `program_pid` while it runs.

# Installs the Debian package when the command is missing.
need_package() {  # command package
    command -v "$1" >/dev/null && return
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
