#!/bin/sh
# Runs every fuzz target of a clang fuzz tree for RUNS runs each, from the
# checked-in seeds, and prints per target the runs, the time and the
# findings (crash, leak, timeout and out-of-memory files left behind).
# Usage: bench/fuzz/long_fuzz.sh BUILD_FUZZ_DIR RUNS [JOBS [TARGET...]]
#   BUILD_FUZZ_DIR  a tree configured as ./test.sh does (-DZESTA_FUZZ=ON, clang);
#                   a RelWithDebInfo one runs several times faster
#   JOBS            libFuzzer jobs (and workers) sharing the runs, default 3: few
#                   enough to leave the other builds on the machine their cores
#   TARGET...       only these targets (default: every one)
set -eu
build=${1:?usage: long_fuzz.sh BUILD_FUZZ_DIR RUNS [JOBS]}
runs=${2:?usage: long_fuzz.sh BUILD_FUZZ_DIR RUNS [JOBS]}
jobs=${3:-3}
shift 2
[ $# -gt 0 ] && shift
only="$*"
build=$(cd "$build" && pwd)
targets="$build/tests/fuzz/targets.txt"
[ -f "$targets" ] || { echo "no $targets: configure the tree with -DZESTA_FUZZ=ON" >&2; exit 2; }
cmake --build "$build" --target fuzz_all >/dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

printf "%-20s %12s %10s %s\n" target runs seconds findings
while read -r name seeds options; do
    [ -n "$name" ] || continue
    if [ -n "$only" ]; then
        case " $only " in *" $name "*) ;; *) continue ;; esac
    fi
    dir="$work/$name"
    mkdir -p "$dir/corpus" "$dir/findings"
    # Each job runs its share; libFuzzer counts -runs per job.
    share=$(( (runs + jobs - 1) / jobs ))
    start=$(date +%s)
    (cd "$dir" && "$build/tests/fuzz/$name" -runs="$share" -jobs="$jobs" -workers="$jobs" \
        -artifact_prefix="$dir/findings/" -print_final_stats=1 $options \
        "$dir/corpus" "$seeds" >/dev/null 2>&1) || true
    seconds=$(( $(date +%s) - start ))
    done_runs=$(cat "$dir"/fuzz-*.log 2>/dev/null |
        awk '/stat::number_of_executed_units/ { s += $NF } END { print s + 0 }')
    findings=$(ls "$dir/findings" | wc -l)
    printf "%-20s %12s %10s %s\n" "$name" "$done_runs" "$seconds" "$findings"
    if [ "$findings" -gt 0 ]; then
        kept="$build/tests/fuzz/findings/$name"
        mkdir -p "$kept"
        cp "$dir/findings/"* "$kept/"
        echo "    kept in $kept"
    fi
done <"$targets"
