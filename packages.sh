#!/bin/sh
# Installs the Debian packages Zesta builds and tests with, when missing.
# Sourced by run.sh and test.sh.
ZESTA_PACKAGES="cmake g++ make pkg-config libsdl2-dev hershey-fonts-data console-data libpng-dev
libncurses-dev libgtest-dev libgmock-dev libbenchmark-dev clang libclang-rt-14-dev xvfb xauth tmux
desktop-file-utils man-db groff-base"

zesta_install_packages() {
    missing=""
    for p in $ZESTA_PACKAGES; do
        dpkg -s "$p" >/dev/null 2>&1 || missing="$missing $p"
    done
    [ -z "$missing" ] && return 0
    echo "Installing:$missing"
    if [ "$(id -u)" -eq 0 ]; then SUDO=""; else SUDO="sudo"; fi
    $SUDO env DEBIAN_FRONTEND=noninteractive apt-get update -q || true
    $SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y -q $missing
}
