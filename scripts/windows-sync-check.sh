#!/usr/bin/env bash
# BibleSync between the Windows build and the Linux one: srvl.exe (Winsock) under wine and
# build/bin/srvl (Qt Network) in a network namespace of their own, each sending a verse the
# other prints. The wine prefix is a copy of build-windows-qt's, whose wine server starts
# inside the namespace, so that every socket of it is there too. Needs root, a build in build/
# and one in build-windows-qt/ (scripts/windows-check.sh); exits 77 where no namespace can be
# made.
# Usage: scripts/windows-sync-check.sh
set -euo pipefail
cd "$(dirname "$0")/.."
if [ "${SAROVEL_NETNS:-}" != 1 ]; then
    exec scripts/netns-run.sh "$PWD/$0" "$@"
fi

folder="$(mktemp -d /tmp/sarovel-winsync.XXXXXX)"
display=90
while [ -e "/tmp/.X$display-lock" ]; do display=$((display + 1)); done
Xvfb ":$display" -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
cleanup() {
    kill "$xvfb" 2>/dev/null || true
    WINEPREFIX="$folder/wine/prefix" wineserver -k 2>/dev/null || true
    rm -rf "$folder"
}
trap cleanup EXIT
export DISPLAY=":$display"
cp -a build-windows-qt/wine "$folder/wine"
wine_srvl() { scripts/wine-run.sh "$folder/wine" build-windows-qt/bin/srvl.exe "$@"; }

build/bin/srvl sync --seconds 30 >"$folder/linux-heard" 2>&1 &
linux=$!
sleep 1
wine_srvl sync --send 요 3:16 --name windows >/dev/null
wine_srvl sync --seconds 10 >"$folder/windows-heard" 2>&1 &
windows=$!
sleep 6
build/bin/srvl sync --send 시 23:1 --name linux >/dev/null
wait "$windows" || true
kill "$linux" 2>/dev/null || true

status=0
check() {
    if grep -qF "$2" "$folder/$1"; then
        echo "windows-sync-check: $3"
    else
        echo "windows-sync-check: FAILED: $3; it heard:" >&2
        cat "$folder/$1" >&2
        status=1
    fi
}
check linux-heard $'sync\twindows@' "srvl.exe's 요 3:16 reached Linux's srvl sync"
check windows-heard $'sync\tlinux@127.0.0.1\tsrvl\tKJV Ps.23.1 시 23:1' \
    "Linux's 시 23:1 reached srvl.exe sync"
exit "$status"
