#!/usr/bin/env bash
# Builds 사로벨 and its tests with clang's AddressSanitizer (with its leak check) and
# UndefinedBehaviorSanitizer in build-sanitize/ and runs the whole suite there. Every report
# ends the program that makes it, so a memory error, a leak or undefined behaviour fails its
# test; the few reports that are UNO's own are kept out (cmake/LibreOffice.cmake and
# tests/office/lsan.supp say why).
# Usage: scripts/sanitize.sh [CTEST ARGUMENTS...]   (e.g. -R srvl)
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh build test sanitize
# -O1 keeps the build quick and the stacks readable; the asserts stay on.
cmake -S . -B build-sanitize -DSAROVEL_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug \
    -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1" -DCMAKE_CXX_COMPILER=clang++-14 >/dev/null
cmake --build build-sanitize -j"$(nproc)" >/dev/null
QT_QPA_PLATFORM=offscreen ctest --test-dir build-sanitize --output-on-failure -j"$(nproc)" "$@"
