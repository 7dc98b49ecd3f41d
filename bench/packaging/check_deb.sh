#!/bin/sh
# Builds the Debian package in a Release tree and checks it: lintian finds no
# error and no warning in it; the files that `cmake --install` puts in place
# are in the package (only zesta in /usr/bin, the programs in
# /usr/libexec/zesta); its Depends, found by dpkg-shlibdeps, name SDL2, libpng
# and ncurses, and espeak-ng's library and voice data (named by hand: read
# aloud loads them at run time); its launcher starts; and, where zesta is not installed already,
# the package installs, runs and removes cleanly. Run by hand (CI does not):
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
# Info tags (hardening notes, for instance) are shown but do not fail.
echo "lintian:"
lintian --display-info "$deb" 2>/dev/null | sed 's/^/  /'
if lintian --fail-on error,warning "$deb" >/dev/null 2>&1; then :; else
    echo "lintian reports errors or warnings"
    failed=1
fi

expect_file() {
    if printf '%s\n' "$contents" | grep -qx "$1"; then :; else
        echo "missing from the package: $1"
        failed=1
    fi
}
# Only the launcher on the path; each program the Release tree built in the
# package's own folder, with its manual page; the desktop entries of the two
# window programs; the copyright file and the changelog.
bin="$(printf '%s\n' "$contents" | grep '^/usr/bin/.' || true)"
if [ "$bin" != /usr/bin/zesta ]; then
    echo "/usr/bin holds more than zesta:" $bin
    failed=1
fi
expect_file /usr/share/man/man1/zesta.1.gz
# The programs are the second field of ZESTA_PROGRAMS in CMakeLists.txt.
programs="$(sed -n '/^set(ZESTA_PROGRAMS/,/)/s/^ *"[^ ]* *\([^ ]*\).*/\1/p' "$here/CMakeLists.txt")"
for program in $programs; do
    [ -n "$(find "$build" -path '*/CMakeFiles' -prune -o -type f -perm -u+x -name "$program" -print)" ] ||
        continue
    expect_file "/usr/libexec/zesta/$program"
    expect_file "/usr/share/man/man1/$program.1.gz"
    case "$program" in
        writer|zq-te) expect_file "/usr/share/applications/zesta-$program.desktop" ;;
    esac
done
expect_file /usr/share/doc/zesta/copyright
expect_file /usr/share/doc/zesta/changelog.gz
expect_file /usr/share/icons/hicolor/48x48/apps/zesta.png
expect_file /usr/share/icons/hicolor/256x256/apps/zesta.png
for file in "$here"/lessons/demo/*; do
    expect_file "/usr/share/zesta/lessons/demo/$(basename "$file")"
done
for library in libsdl2 libpng libncurses libespeak-ng1 espeak-ng-data; do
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
   [ "$(cat "$unpacked/lesson/wp.cfg")" != "$(printf '%s\r' "$unpacked/root/usr/libexec/zesta/wpdemo")" ]; then
    echo "the unpacked launcher did not start wpdemo in a lesson made from the package (status $status)"
    failed=1
fi

# Installed, removed: only where no zesta is installed, so a school's own
# package is never replaced by the check.
if dpkg-query -W -f='${Status}' zesta 2>/dev/null | grep -q "ok installed"; then
    echo "zesta is installed already: the install and removal are not tried"
else
    if [ "$(id -u)" -eq 0 ]; then SUDO=""; else SUDO="sudo"; fi
    $SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y -q "$deb" >/dev/null
    status=0
    HOME="$unpacked" ZESTA_DISPLAY=headless /usr/bin/zesta wpdemo /usr/share/zesta/lessons/demo/title \
        2>/dev/null || status=$?
    if [ "$status" -ne 3 ] || [ ! -f "$unpacked/.zesta/lesson/title" ]; then
        echo "the installed zesta did not start wpdemo (status $status)"
        failed=1
    fi
    $SUDO env DEBIAN_FRONTEND=noninteractive apt-get remove -y -q zesta >/dev/null
    left="$(dpkg-query -W -f='${Status}' zesta 2>/dev/null || true)"
    if [ -e /usr/bin/zesta ] || [ -e /usr/libexec/zesta ] || [ -e /usr/share/zesta ] ||
       [ -e /usr/share/doc/zesta ] || ! { [ -z "$left" ] || echo "$left" | grep -q "not-installed"; }; then
        echo "the package did not remove cleanly: $left"
        failed=1
    fi
fi
[ "$failed" -eq 0 ] && echo "the package is lintian-clean, holds every file, names every library, starts, installs and removes"
exit "$failed"
