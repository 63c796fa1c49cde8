#!/bin/sh
# Runs a test program in a network namespace of its own: only its loopback is up and the
# BibleSync group is routed over it, so that no packet the test sends leaves this machine.
# Where no namespace can be made (not root, no unshare or ip) it says why and exits 77,
# which CTest counts as skipped. The program sees SAROVEL_NETNS=1 and sends nothing without.
# Usage: scripts/netns-run.sh PROGRAM [ARGUMENTS...]
set -u
for tool in unshare ip; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "skipped: no '$tool' to make a private network namespace"
        exit 77
    fi
done
if ! unshare --net true 2>/dev/null; then
    echo "skipped: a private network namespace cannot be made here (it needs root)"
    exit 77
fi
exec unshare --net sh -c '
    ip link set lo up && ip route add 224.0.0.0/4 dev lo src 127.0.0.1 || exit 1
    SAROVEL_NETNS=1 exec "$@"' netns-run "$@"
