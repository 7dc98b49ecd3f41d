#!/bin/sh
# Builds Zesta (Release) and starts one of its programs through the build
# tree's launcher, zesta, in your working copy of the demo lesson
# (~/.zesta/lesson, or $ZESTA_LESSON_DIR, or the folder --lesson DIR names).
#   ./run.sh                the student program, writer
#   ./run.sh zq-te          the theme editor
#   ./run.sh wpdemo FILE    the word-processor stand-in, showing FILE
#   ./run.sh cleanup        deletes the students' work files in the lesson's data folder
#   ./run.sh classview      the teacher's view of a class
#   ./run.sh kwpack pack IN OUT, ./run.sh kwpack unpack IN OUT
# A FILE, IN or OUT is taken from the folder you typed it in.
set -e
here="$(cd "$(dirname "$0")" && pwd)"
build="$here/build-release"
launcher="$build/tools/zesta/zesta"
. "$here/packages.sh"

# Reads the build's output: its "[ 42%] ..." lines become one percentage,
# rewritten in place; the build's own bookkeeping is dropped, and every other
# line (a compiler's error or warning) is shown as it comes.
show_progress() {
    awk '
        /^\[ *[0-9]+%\]/ {
            percent = $0; sub(/^\[ */, "", percent); sub(/%.*/, "", percent)
            if (percent != shown) { printf "\r  %3d%%", percent; fflush(); shown = percent }
            next
        }
        /^(Scanning dependencies|Consolidate compiler)/ { next }
        { printf "\n%s", $0; fflush(); shown = "" }
        END { print "" }'
}
zesta_install_packages
# The first build takes a while: it says so, and shows how far it has come.
# A later run rebuilds what changed, quietly (errors still show).
[ -x "$launcher" ] || first_build=yes
[ -z "${first_build:-}" ] || echo "Building Zesta (the first build takes a minute or two)..."
cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=Release \
    -DZESTA_TESTS=OFF -DZESTA_BENCH=OFF >/dev/null
if [ -z "${first_build:-}" ]; then
    cmake --build "$build" -j"$(nproc)" >/dev/null
else
    status_file="$build/.first-build-status"
    { cmake --build "$build" -j"$(nproc)" 2>&1; echo $? >"$status_file"; } | show_progress
    status="$(cat "$status_file")"
    rm -f "$status_file"
    [ "$status" -eq 0 ] || exit "$status"
fi
exec "$launcher" "$@"
