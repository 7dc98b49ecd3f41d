#!/bin/sh
# Builds Zesta (Release) and starts one of its programs in your working copy
# of the demo lesson.
#   ./run.sh                the student program, writer
#   ./run.sh zq-te          the theme editor
#   ./run.sh wpdemo FILE    the word-processor stand-in, showing FILE
#   ./run.sh cleanup        deletes the students' work files in the lesson
set -e
here="$(cd "$(dirname "$0")" && pwd)"
. "$here/packages.sh"
zesta_install_packages
cmake -S "$here" -B "$here/build-release" -DCMAKE_BUILD_TYPE=Release \
    -DZESTA_TESTS=OFF -DZESTA_BENCH=OFF >/dev/null
cmake --build "$here/build-release" -j"$(nproc)" >/dev/null

# The working copy keeps the students' saved work between runs: files the
# lesson already has are never overwritten.
lesson="${ZESTA_LESSON_DIR:-$HOME/.zesta/lesson}"
mkdir -p "$lesson"
cp -R -n "$here/lessons/demo/." "$lesson/"
bin="$here/build-release"
printf '%s\r\n' "$bin/tools/wpdemo/wpdemo" > "$lesson/wp.cfg"

program="${1:-writer}"
[ $# -gt 0 ] && shift
case "$program" in
    writer) exe="$bin/writer/writer" ;;
    zq-te) exe="$bin/themeedit/zq-te" ;;
    wpdemo) exe="$bin/tools/wpdemo/wpdemo" ;;
    cleanup) exe="$bin/tools/cleanup/cleanup" ;;
    *) echo "Unknown program '$program'. Choose writer, zq-te, wpdemo FILE or cleanup."; exit 2 ;;
esac
if [ ! -x "$exe" ]; then
    echo "$program is not built yet: it does not exist in this version of Zesta."
    exit 1
fi
cd "$lesson"
exec "$exe" "$@"
