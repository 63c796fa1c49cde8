#!/usr/bin/env bash
# srvl's cost of a run: a one-chapter lookup against srvl --help, which starts the program and
# reads no settings and no data file, in one run; then the file system calls of each.
# Usage: bench/fixed_cost.sh [build dir] [runs] [other build dir]     (defaults: build, 300)
# With another build dir, its srvl is measured in the same run (the cost before a change).
# Needs: hyperfine (scripts/install-deps.sh bench); strace for the counts.
set -euo pipefail

build_dir="${1:-build}"
runs="${2:-300}"
other_dir="${3:-}"
srvl="$build_dir/bin/srvl"
[ -x "$srvl" ] || { echo "no $srvl: build first" >&2; exit 1; }
[ -z "$other_dir" ] || [ -x "$other_dir/bin/srvl" ] || { echo "no $other_dir/bin/srvl" >&2; exit 1; }

help=("$srvl" --help)
lookup=("$srvl" lookup 요 3)
search=("$srvl" search 하나님)
for command in help lookup search; do
    declare -n args="$command"
    "${args[@]}" > /dev/null 2>&1 || { echo "failed: ${args[*]}" >&2; exit 1; }
done

echo "load: $(uptime)"
if command -v hyperfine > /dev/null; then
    quote() { printf '%q ' "$@"; }
    # Output into a pipe, as a user's pager or script reads it (see search_speed.sh). No shell
    # around the commands: a shell's start would take as long as srvl --help itself.
    commands=(-n "srvl --help" "$(quote "${help[@]}")"
              -n "srvl lookup 요 3" "$(quote "${lookup[@]}")")
    if [ -n "$other_dir" ]; then
        commands+=(-n "other srvl --help" "$(quote "$other_dir/bin/srvl" --help)"
                   -n "other srvl lookup 요 3" "$(quote "$other_dir/bin/srvl" lookup 요 3)")
    fi
    hyperfine -N --warmup 10 --runs "$runs" --output=pipe "${commands[@]}"
else
    # Without hyperfine: the mean wall time of a loop.
    mean_ms() {
        local start end
        start=$(date +%s%N)
        for ((i = 0; i < runs; i++)); do "$@" | cat > /dev/null; done
        end=$(date +%s%N)
        echo "scale=3; ($end - $start) / $runs / 1000000" | bc
    }
    echo "mean of $runs runs (with a pipe to cat):"
    echo "  srvl --help:       $(mean_ms "${help[@]}") ms"
    echo "  srvl lookup 요 3:  $(mean_ms "${lookup[@]}") ms"
fi

if command -v strace > /dev/null; then
    # How often a run looks at its settings file and the time zone.
    trace=$(mktemp)
    trap 'rm -f "$trace"' EXIT
    for command in lookup search; do
        declare -n args="$command"
        strace -f -e trace=file -o "$trace" "${args[@]}" > /dev/null 2>&1
        printf '%-20s %3d calls naming srvl.opt, %3d naming /etc/localtime, %4d file calls\n' \
            "srvl ${args[*]:1}:" "$(grep -c -F 'srvl.opt"' "$trace" || true)" \
            "$(grep -c -F '"/etc/localtime"' "$trace" || true)" "$(grep -c -v ' +++ ' "$trace")"
    done
fi
