#!/bin/sh
# Builds a Debug tree with AddressSanitizer and UndefinedBehaviorSanitizer and runs every test.
set -e
cd "$(dirname "$0")"
. ./packages.sh
zesta_install_packages
cmake -S . -B build-test -DCMAKE_BUILD_TYPE=Debug -DZESTA_SANITIZE=ON >/dev/null
cmake --build build-test -j"$(nproc)"
# A few seconds of fuzzing of the file formats, in a clang tree of its own.
CXX=clang++ CC=clang cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=Debug -DZESTA_FUZZ=ON -DZESTA_BENCH=OFF >/dev/null
cmake --build build-fuzz -j"$(nproc)" --target fuzz_all
# The targets run side by side, each for its own few seconds.
ctest --test-dir build-fuzz -L fuzz --output-on-failure -j"$(nproc)"
cd build-test
exec ctest --output-on-failure -j"$(nproc)" --timeout 300
