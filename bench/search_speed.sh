#!/usr/bin/env bash
# srvl search over the three bundled translations against grep -c over UTF-8 copies of the same
# 21 files, "the" in the KJV against grep -c over its UTF-8 copy, and against diatheke (SWORD)
# searching one translation, in one run; the ratios at the end.
# Every command's output goes into a pipe (hyperfine --output=pipe): GNU grep notices an output
# of /dev/null, hyperfine's default, and stops at its first match, so it would read almost
# nothing of the files it is compared with.
# Usage: bench/search_speed.sh [build dir] [runs] [other build dir]    (defaults: build, 30)
# With another build dir, its srvl is measured in the same run (the speed before a change).
# Needs: scripts/install-deps.sh bench (diatheke, sword-text-kjv, libsword-utils, hyperfine).
set -euo pipefail

build_dir="${1:-build}"
runs="${2:-30}"
other_dir="${3:-}"
srvl="$build_dir/bin/srvl"
data="$(dirname "$0")/../data"
[ -x "$srvl" ] || { echo "no $srvl: build first" >&2; exit 1; }
command -v diatheke > /dev/null || { echo "diatheke missing: scripts/install-deps.sh bench" >&2; exit 1; }
command -v hyperfine > /dev/null || { echo "hyperfine missing: scripts/install-deps.sh bench" >&2; exit 1; }

# The same texts as UTF-8 without byte-order marks, for grep.
copies=$(mktemp -d)
trap 'rm -rf "$copies"' EXIT
for f in "$data"/korhrv?.bdf; do iconv -f CP949 -t UTF-8 "$f" > "$copies/$(basename "$f")"; done
for f in "$data"/kchHRV?.bdf; do tail -c +4 "$f" > "$copies/$(basename "$f")"; done
for f in "$data"/engkjv?.bdf; do iconv -f UTF-16 -t UTF-8 "$f" > "$copies/$(basename "$f")"; done

module=engKJV2006eb
# The indexed search needs the SWORD library's index, built once.
diatheke -b "$module" -s lucene -k faith 2>&1 | grep -q "faith" || mkfastmod "$module" > /dev/null

search=("$srvl" search --versions 개역,改譯,KJV --range 창-계 --color=never 하나님)
the=("$srvl" search --versions KJV --range 창-계 --color=never the)
"${search[@]}" > /dev/null 2> "$copies/status"
echo "srvl: $(tail -1 "$copies/status"); grep: $(cat "$copies"/*.bdf | grep -c 하나님) lines"
"${the[@]}" > /dev/null 2> "$copies/status"
echo "srvl: $(tail -1 "$copies/status"); grep: $(cat "$copies"/engkjv?.bdf | grep -c the) lines"

quote() { printf '%q ' "$@"; }
commands=(
    -n "srvl search 하나님" "$(quote "${search[@]}")"
    -n "grep -c 하나님" "grep -c 하나님 $(quote "$copies"/*.bdf)"
    -n "srvl search the (KJV)" "$(quote "${the[@]}")"
    -n "grep -c the (KJV)" "grep -c the $(quote "$copies"/engkjv?.bdf)"
    -n "diatheke lucene faith" "diatheke -b $module -s lucene -k faith"
    -n "diatheke multiword faith" "diatheke -b $module -s multiword -k faith"
)
if [ -n "$other_dir" ]; then
    commands+=(-n "other srvl search 하나님" "$(quote "$other_dir/bin/srvl" "${search[@]:1}")"
               -n "other srvl search the (KJV)" "$(quote "$other_dir/bin/srvl" "${the[@]:1}")")
fi
hyperfine --warmup 3 --runs "$runs" -N --output=pipe --export-csv "$copies/times.csv" "${commands[@]}"

# Mean times by name, then the ratios.
mean() { awk -F, -v name="$1" '$1 == name { print $2 }' "$copies/times.csv"; }
ratio() { awk -v a="$(mean "$1")" -v b="$(mean "$2")" 'BEGIN { printf "%.2fx", a / b }'; }
echo
echo "srvl search 하나님 / grep -c 하나님:             $(ratio "srvl search 하나님" "grep -c 하나님")"
echo "srvl search the (KJV) / grep -c the (KJV):    $(ratio "srvl search the (KJV)" "grep -c the (KJV)")"
echo "srvl search 하나님 / diatheke lucene faith:     $(ratio "srvl search 하나님" "diatheke lucene faith")"
if [ -n "$other_dir" ]; then
    echo "srvl search 하나님 / other srvl:                 $(ratio "srvl search 하나님" "other srvl search 하나님")"
    echo "srvl search the (KJV) / other srvl:           $(ratio "srvl search the (KJV)" "other srvl search the (KJV)")"
fi
