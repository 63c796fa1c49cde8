#!/usr/bin/env bash
# Checks BibleSync against the real client: Debian's Xiphos with the KJV module and the real
# 사로벨 window, on a virtual display inside a network namespace of their own (no packet
# leaves this machine). Xiphos is switched into BibleSync's personal mode through its
# preferences, then RUNS times (default 1): Xiphos navigated to John 3:16 moves 사로벨's view
# to 요 3:16, and 사로벨 navigated to 시 23:1 moves Xiphos to Psalms 23:1, which its status
# bar reads. Needs root (for the namespace) and a build in build/; exits 77 where no namespace
# can be made. Screenshots of a failure stay in the run's folder, which it names.
# Usage: scripts/xiphos-check.sh [RUNS]
set -euo pipefail
cd "$(dirname "$0")/.."
runs="${1:-1}"

if [ "${SAROVEL_NETNS:-}" != 1 ]; then
    scripts/install-deps.sh build xiphos
    if [ ! -x build/bin/sarovel ]; then
        cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
        cmake --build build -j"$(nproc)" --target sarovel
    fi
    exec scripts/netns-run.sh "$PWD/$0" "$@"
fi

folder="$(mktemp -d /tmp/sarovel-xiphos.XXXXXX)"
# The window's own copy beside the bundled texts, with BibleSync on and one KJV pane, so
# that what it sends names a Bible Xiphos has.
cp build/bin/sarovel "$folder/"
ln -s "$PWD"/build/bin/*.bdf "$folder/"
printf '[윈도우]\n최종=성경보기\n[성경보기]\n창수=1\n번역판0=영문KJV\n[BibleSync]\n사용=1\n' \
    > "$folder/srvl.opt"
mkdir "$folder/home"
export HOME="$folder/home" LANG=C.UTF-8 LC_ALL=C.UTF-8
unset SESSION_MANAGER

# A display no other X server holds (their locks are in the shared /tmp).
display=90
while [ -e "/tmp/.X$display-lock" ]; do display=$((display + 1)); done
Xvfb ":$display" -nolisten tcp -screen 0 1280x900x24 >"$folder/xvfb.log" 2>&1 &
xvfb=$!
cleanup() { kill "$xvfb" 2>/dev/null || true; }
trap cleanup EXIT
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$display" ] && break; sleep 0.1; done
export DISPLAY=":$display"

echo "xiphos-check: in $folder"
if dbus-run-session -- /usr/bin/python3 scripts/xiphos-check.py "$folder" "$runs"; then
    echo "xiphos-check: both directions passed $runs time(s)"
    rm -rf "$folder"
else
    echo "xiphos-check: FAILED; logs and screenshots in $folder" >&2
    exit 1
fi
