#!/bin/sh
# Builds a Debug tree with AddressSanitizer and UndefinedBehaviorSanitizer and runs every test.
set -e
cd "$(dirname "$0")"
. ./packages.sh
zesta_install_packages
cmake -S . -B build-test -DCMAKE_BUILD_TYPE=Debug -DZESTA_SANITIZE=ON >/dev/null
cmake --build build-test -j"$(nproc)"
cd build-test
exec ctest --output-on-failure -j"$(nproc)" --timeout 300
