#!/usr/bin/env bash
# srvl search over the three bundled translations against grep -c over UTF-8 copies of the same
# 21 files, and against diatheke (SWORD) searching one translation, in one run.
# Usage: bench/search_speed.sh [build dir] [runs]     (defaults: build, 30)
# Needs: scripts/install-deps.sh bench (diatheke, sword-text-kjv, libsword-utils, hyperfine).
set -euo pipefail

build_dir="${1:-build}"
runs="${2:-30}"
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
"${search[@]}" > /dev/null 2> "$copies/status"
echo "srvl: $(tail -1 "$copies/status"); grep: $(cat "$copies"/*.bdf | grep -c 하나님) lines"

quote() { printf '%q ' "$@"; }
hyperfine --warmup 3 --runs "$runs" -N \
    -n "srvl search 하나님 (개역, 改譯, KJV)" "$(quote "${search[@]}")" \
    -n "grep -c 하나님 (21 UTF-8 files)" "grep -c 하나님 $(quote "$copies"/*.bdf)" \
    -n "diatheke -s lucene -k faith" "diatheke -b $module -s lucene -k faith" \
    -n "diatheke -s multiword -k faith" "diatheke -b $module -s multiword -k faith"
