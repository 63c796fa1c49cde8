#!/usr/bin/env bash
# srvl lookup of one chapter against diatheke (SWORD) on the same chapter, in one run.
# Usage: bench/lookup_speed.sh [build dir] [runs]     (defaults: build, 50)
# Needs: scripts/install-deps.sh bench (diatheke, sword-text-kjv, hyperfine).
set -euo pipefail

build_dir="${1:-build}"
runs="${2:-50}"
srvl="$build_dir/bin/srvl"
[ -x "$srvl" ] || { echo "no $srvl: build first" >&2; exit 1; }
command -v diatheke > /dev/null || { echo "diatheke missing: scripts/install-deps.sh bench" >&2; exit 1; }

# Debian's sword-text-kjv installs the KJV under this module name.
module=engKJV2006eb
modules=$(diatheke -b system -k modulelist)
grep -q "^$module " <<< "$modules" || module=KJV

one_kjv=("$srvl" lookup --format 1 --versions KJV 요 3)
three=("$srvl" lookup --format 1 --versions 개역,改譯,KJV 요 3)
sword=(diatheke -b "$module" -k "John 3")

for command in one_kjv three sword; do
    declare -n args="$command"
    "${args[@]}" > /dev/null || { echo "failed: ${args[*]}" >&2; exit 1; }
done

if command -v hyperfine > /dev/null; then
    quote() { printf '%q ' "$@"; }
    # Output into a pipe, as a user's pager or script reads it (see search_speed.sh).
    hyperfine --warmup 3 --runs "$runs" --output=pipe \
        -n "srvl lookup 요 3 (KJV)" "$(quote "${one_kjv[@]}")" \
        -n "srvl lookup 요 3 (개역, 改譯, KJV)" "$(quote "${three[@]}")" \
        -n "diatheke -b $module -k \"John 3\"" "$(quote "${sword[@]}")"
    exit 0
fi

# Without hyperfine: the mean wall time of a loop.
mean_ms() {
    local start end
    start=$(date +%s%N)
    for ((i = 0; i < runs; i++)); do "$@" > /dev/null; done
    end=$(date +%s%N)
    echo "scale=2; ($end - $start) / $runs / 1000000" | bc
}
echo "mean of $runs runs:"
echo "  srvl lookup 요 3 (KJV):             $(mean_ms "${one_kjv[@]}") ms"
echo "  srvl lookup 요 3 (개역, 改譯, KJV):  $(mean_ms "${three[@]}") ms"
echo "  diatheke -b $module -k \"John 3\":  $(mean_ms "${sword[@]}") ms"
