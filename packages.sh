#!/bin/sh
# Installs the Debian packages Zesta builds and tests with, when missing.
# Sourced by run.sh and test.sh.
ZESTA_PACKAGES="cmake g++ make pkg-config libsdl2-dev libx11-dev libxext-dev hershey-fonts-data console-data libpng-dev
libespeak-ng-dev libespeak-ng1 espeak-ng-data
zlib1g-dev libncurses-dev libgtest-dev libgmock-dev libbenchmark-dev clang libclang-rt-dev xvfb xauth tmux
xdotool x11-xkb-utils
desktop-file-utils man-db groff-base"
# libclang-rt-dev is the sanitizer and fuzzer runtime of the release's
# default clang (the clang package), whatever its version.

# What building the Debian package needs besides (bench/packaging/check_deb.sh):
# dpkg-shlibdeps finds the runtime libraries, CPack finds the programs with
# file, and lintian checks the package.
ZESTA_PACKAGING_PACKAGES="dpkg-dev file lintian"

# zesta_install_packages [PACKAGES]: the packages named (default: ZESTA_PACKAGES).
zesta_install_packages() {
    missing=""
    for p in ${1:-$ZESTA_PACKAGES}; do
        # A package removed but for its configuration files is missing too.
        case "$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null)" in
            *" ok installed") ;;
            *) missing="$missing $p" ;;
        esac
    done
    [ -z "$missing" ] && return 0
    echo "Installing:$missing"
    if [ "$(id -u)" -eq 0 ]; then SUDO=""; else SUDO="sudo"; fi
    $SUDO env DEBIAN_FRONTEND=noninteractive apt-get update -q || true
    $SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y -q $missing
}
