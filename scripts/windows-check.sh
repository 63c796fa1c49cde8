#!/usr/bin/env bash
# Cross-builds the Windows hand-over to HWP and MS Word with mingw-w64 (in build-windows/) and
# runs its tests under wine, against fake word processors, on a virtual X display of its own.
# SAROVEL_XVFB_DISPLAY=N uses display :N instead of the first free one.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh windows

build=build-windows
cmake -S . -B "$build" -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
    -DSAROVEL_WIN32_HANDOVER_ONLY=ON -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j"$(nproc)"

# The display and the wine processes of the build's prefix end with this script.
xvfb_pid=""
display_file=$(mktemp)
finish() {
    if [ -f "$build/wine/prefix/system.reg" ]; then
        WINEPREFIX="$PWD/$build/wine/prefix" wineserver -k 2>/dev/null || true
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

ctest --test-dir "$build" --output-on-failure -j"$(nproc)"
