#!/usr/bin/env bash
# Start to a shown window: 사로벨 (this build, and another build's in the same run) against
# Xiphos and BibleTime (those installed), on a display of the benchmark's own (Xvfb with openbox). Each program is started
# afresh per run and timed until its main window is mapped on the screen (xdotool asked over
# and over, a few milliseconds apart), then closed; the medians and the ratio at the end.
# Usage: bench/window_start_speed.sh [build dir] [runs] [other build dir]  (defaults: build, 10)
# Needs: Xvfb, openbox, xdotool; xiphos and bibletime for the references (scripts/install-deps.sh
# bench).
set -euo pipefail

build_dir="${1:-build}"
runs="${2:-10}"
other_dir="${3:-}"
[ -x "$build_dir/bin/sarovel" ] || { echo "no $build_dir/bin/sarovel: build first" >&2; exit 1; }

display=:$((60 + RANDOM % 30))
work=$(mktemp -d)
Xvfb "$display" -screen 0 1280x900x24 -nolisten tcp > /dev/null 2>&1 &
xvfb=$!
sleep 1
DISPLAY=$display openbox > /dev/null 2>&1 &
openbox=$!
trap 'kill $openbox $xvfb 2> /dev/null; rm -rf "$work"' EXIT
sleep 1
export DISPLAY=$display XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" HOME="$work"

# Milliseconds from the start of the program to its window on the screen.
shown_ms() {
    local name=$1
    shift
    local start end pid
    start=$(date +%s%N)
    "$@" > /dev/null 2>&1 &
    pid=$!
    # xdotool's own --sync looks only every half second.
    until xdotool search --onlyvisible --name "$name" > /dev/null 2>&1; do :; done
    end=$(date +%s%N)
    kill "$pid" 2> /dev/null
    wait "$pid" 2> /dev/null || true
    echo $(((end - start) / 1000000))
}

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

measure() {
    local label=$1
    shift
    shown_ms "$@" > /dev/null # fonts and libraries in the cache
    local times=()
    for _ in $(seq "$runs"); do times+=("$(shown_ms "$@")"); done
    local m
    m=$(printf '%s\n' "${times[@]}" | median)
    printf '%-22s median %6s ms   (%s)\n' "$label" "$m" "${times[*]}" >&2
    echo "$m"
}

echo "load before: $(cat /proc/loadavg)"
ours=$(measure "sarovel" "사로벨" "$build_dir/bin/sarovel")
[ -z "$other_dir" ] || measure "other sarovel" "사로벨" "$other_dir/bin/sarovel" > /dev/null
# Each reference by its program and the title its main window shows.
for reference in xiphos:Xiphos bibletime:BibleTime; do
    program=${reference%%:*}
    command -v "$program" > /dev/null || continue
    theirs=$(measure "$program" "${reference#*:}" "$program")
    echo "sarovel / $program: $(awk -v a="$ours" -v b="$theirs" 'BEGIN { printf "%.3f", a / b }')"
done
echo "load after: $(cat /proc/loadavg)"
