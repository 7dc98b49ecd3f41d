#!/bin/sh
# Builds the Debian package in a Release tree and checks it: the files that
# `cmake --install` puts in place are in the package, and its Depends, found
# by dpkg-shlibdeps, name SDL2, libpng and ncurses. Run by hand (CI does not):
#   bench/packaging/check_deb.sh [BUILD_DIR]      (default: build-deb)
set -eu
here="$(cd "$(dirname "$0")/../.." && pwd)"
build="${1:-$here/build-deb}"
. "$here/packages.sh"
zesta_install_packages "$ZESTA_PACKAGES $ZESTA_PACKAGING_PACKAGES"
cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=Release -DZESTA_TESTS=OFF -DZESTA_BENCH=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" >/dev/null
(cd "$build" && cpack -G DEB >/dev/null)
deb="$(ls -t "$build"/zesta_*.deb | head -n 1)"
echo "package: $deb"

contents="$(dpkg-deb --contents "$deb" | awk '{ print $NF }' | sed 's|^\./|/|')"
depends="$(dpkg-deb --field "$deb" Depends)"
recommends="$(dpkg-deb --field "$deb" Recommends)"
echo "Depends: $depends"
echo "Recommends: $recommends"

failed=0
expect_file() {
    if printf '%s\n' "$contents" | grep -qx "$1"; then :; else
        echo "missing from the package: $1"
        failed=1
    fi
}
# Each program the Release tree built, with its manual page; the desktop
# entries of the two window programs.
for built in tools/zesta/installed/zesta tools/wpdemo/wpdemo tools/cleanup/cleanup \
             tools/kwpack/kwpack writer/writer themeedit/zq-te tools/classview/classview; do
    [ -x "$build/$built" ] || continue
    program="$(basename "$built")"
    expect_file "/usr/bin/$program"
    expect_file "/usr/share/man/man1/$program.1"
    case "$program" in
        writer|zq-te) expect_file "/usr/share/applications/zesta-$program.desktop" ;;
    esac
done
expect_file /usr/share/icons/hicolor/48x48/apps/zesta.png
expect_file /usr/share/icons/hicolor/256x256/apps/zesta.png
for file in "$here"/lessons/demo/*; do
    expect_file "/usr/share/zesta/lessons/demo/$(basename "$file")"
done
for library in libsdl2 libpng libncurses; do
    if printf '%s' "$depends" | grep -q "$library"; then :; else
        echo "Depends does not name $library"
        failed=1
    fi
done
if printf '%s' "$recommends" | grep -q cups-client; then :; else
    echo "Recommends does not name cups-client"
    failed=1
fi

# The package's own launcher, unpacked into a folder, starts wpdemo in a new
# lesson folder made from the package's demo lesson.
unpacked="$(mktemp -d)"
trap 'rm -rf "$unpacked"' EXIT
dpkg-deb -x "$deb" "$unpacked/root"
status=0
ZESTA_DISPLAY=headless ZESTA_LESSON_DIR="$unpacked/lesson" \
    "$unpacked/root/usr/bin/zesta" wpdemo "$unpacked/root/usr/share/zesta/lessons/demo/title" \
    2>/dev/null || status=$?
if [ "$status" -ne 3 ] || [ ! -f "$unpacked/lesson/title" ] ||
   [ "$(cat "$unpacked/lesson/wp.cfg")" != "$(printf '%s\r' "$unpacked/root/usr/bin/wpdemo")" ]; then
    echo "the unpacked launcher did not start wpdemo in a lesson made from the package (status $status)"
    failed=1
fi
[ "$failed" -eq 0 ] && echo "the package holds every file, names every library and starts"
exit "$failed"
