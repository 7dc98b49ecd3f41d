#!/bin/sh
# Builds Zesta (Release) and starts one of its programs through the build
# tree's launcher, zesta, in your working copy of the demo lesson
# (~/.zesta/lesson, or $ZESTA_LESSON_DIR, or the folder --lesson DIR names).
#   ./run.sh                the student program, writer
#   ./run.sh zq-te          the theme editor
#   ./run.sh wpdemo FILE    the word-processor stand-in, showing FILE
#   ./run.sh cleanup        deletes the students' work files in the lesson
#   ./run.sh classview      the teacher's view of a class
#   ./run.sh kwpack pack IN OUT, ./run.sh kwpack unpack IN OUT
# A FILE, IN or OUT is taken from the folder you typed it in.
set -e
here="$(cd "$(dirname "$0")" && pwd)"
. "$here/packages.sh"
zesta_install_packages
cmake -S "$here" -B "$here/build-release" -DCMAKE_BUILD_TYPE=Release \
    -DZESTA_TESTS=OFF -DZESTA_BENCH=OFF >/dev/null
cmake --build "$here/build-release" -j"$(nproc)" >/dev/null
exec "$here/build-release/tools/zesta/zesta" "$@"
