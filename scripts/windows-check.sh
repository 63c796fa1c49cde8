#!/usr/bin/env bash
# Cross-builds the whole program for Windows with mingw-w64 (in build-windows-qt/), against Qt
# and libsword for Windows built once into a cache outside the repository
# (scripts/build-qt-mingw.sh, scripts/build-sword-mingw.sh), with its test suite, and runs
# the suite under wine on a virtual X display of its own: the tests of
# the program and of the hand-over to HWP and MS Word (against fake word processors). Then
# the portable zip and the installer, and the window of both as a user meets it, its
# hand-over reaching the fakes (scripts/windows-desktop-check.sh).
# SAROVEL_XVFB_DISPLAY=N uses display :N instead of the first free one.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh build test windows

qt=$(scripts/build-qt-mingw.sh | tail -n1)
sword=$(scripts/build-sword-mingw.sh | tail -n1)
program_build=build-windows-qt
cmake -G Ninja -S . -B "$program_build" -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_PREFIX_PATH="$qt;$sword" \
    -DCMAKE_FIND_ROOT_PATH="$qt;$sword" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake >/dev/null
cmake --build "$program_build" -j"$(nproc)"

# The display and the wine processes of the build's prefix end with this script.
xvfb_pid=""
openbox_pid=""
display_file=$(mktemp)
finish() {
    for prefix in "$program_build/wine" "$program_build/wine-desktop"; do
        if [ -f "$prefix/prefix/system.reg" ]; then
            WINEPREFIX="$PWD/$prefix/prefix" wineserver -k 2>/dev/null || true
        fi
    done
    if [ -n "$openbox_pid" ]; then
        kill "$openbox_pid" 2>/dev/null || true
        wait "$openbox_pid" 2>/dev/null || true
    fi
    if [ -n "$xvfb_pid" ]; then
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
    fi
    rm -f "$display_file"
}
trap finish EXIT

if [ -n "${SAROVEL_XVFB_DISPLAY:-}" ]; then
    Xvfb ":$SAROVEL_XVFB_DISPLAY" -nolisten tcp -screen 0 1024x768x24 >/dev/null 2>&1 &
    xvfb_pid=$!
    echo "$SAROVEL_XVFB_DISPLAY" >"$display_file"
else
    Xvfb -displayfd 3 -nolisten tcp -screen 0 1024x768x24 3>"$display_file" >/dev/null 2>&1 &
    xvfb_pid=$!
fi
for _ in $(seq 100); do
    number=$(head -n1 "$display_file")
    [ -n "$number" ] && [ -S "/tmp/.X11-unix/X$number" ] && break
    kill -0 "$xvfb_pid" 2>/dev/null || { echo "Xvfb did not start" >&2; exit 1; }
    sleep 0.1
done
[ -S "/tmp/.X11-unix/X$number" ] || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$number"

# The tests share one wine prefix (and so one wine server), created by the first of them.
ctest --test-dir "$program_build" --output-on-failure -j"$(nproc)"

mapfile -t downloads < <(scripts/windows-package.sh "$program_build")
# A window manager gives the window the keyboard focus as a desktop does.
openbox >/dev/null 2>&1 &
openbox_pid=$!
# The window's hand-over goes to the fakes of the hand-over's tests; a stuck wine fails it.
timeout 1200 scripts/windows-desktop-check.sh "$program_build" "${downloads[@]}" \
    "$program_build/tests/win32"
