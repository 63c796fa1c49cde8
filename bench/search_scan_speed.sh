#!/usr/bin/env bash
# srvl search 하나님 over all 27 translation slots filled, against grep -c over the very same 189
# files, on one core (taskset -c 0) and on all cores; the three bundled translations on all
# cores against grep -c over UTF-8 copies of their 21 files; and srvl search --ignore-spaces
# against the same search without it, for 그때에 and 이같이 (words whose spacing varies in
# 개역한글판) in the three bundled translations. All in one run, the ratios at the end.
#
# The 27 translations: the bundled texts copied into every slot of a data folder of the
# benchmark's own, as UTF-8 with a byte-order mark, the form `srvl import` writes (the Korean
# slots take 개역한글판 and 개역한글 국한문 in turn, the English ones the KJV). Importing 27
# SWORD modules would need 27 installed modules; a copy gives files of the same size and form
# in seconds, and grep reads exactly the files srvl reads. srvl runs from that folder (a copy of
# the built program, which finds its data beside itself) with --versions naming all 27.
# Every command's output goes into a pipe (hyperfine --output=pipe): GNU grep stops at its first
# match when its output is /dev/null.
# Usage: bench/search_scan_speed.sh [build dir] [runs] [other build dir]  (defaults: build, 20)
# With another build dir, its srvl is measured in the same run (the speed before a change).
# Needs: hyperfine, iconv, taskset.
set -euo pipefail

build_dir="${1:-build}"
runs="${2:-20}"
other_dir="${3:-}"
data="$(dirname "$0")/../data"
[ -x "$build_dir/bin/srvl" ] || { echo "no $build_dir/bin/srvl: build first" >&2; exit 1; }
command -v hyperfine > /dev/null || { echo "hyperfine missing: scripts/install-deps.sh bench" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
slots="$work/slots"
bundled="$work/bundled"
mkdir -p "$slots" "$bundled"
cp "$build_dir/bin/srvl" "$build_dir/bin/srvl.opt" "$slots/"
[ -z "$other_dir" ] || { mkdir -p "$work/other"; cp "$other_dir/bin/srvl" "$work/other/"; }

# UTF-8 without a mark, for grep over the bundled files.
for f in "$data"/korhrv?.bdf; do iconv -f CP949 -t UTF-8 "$f" > "$bundled/$(basename "$f")"; done
for f in "$data"/kchHRV?.bdf; do tail -c +4 "$f" > "$bundled/$(basename "$f")"; done
for f in "$data"/engkjv?.bdf; do iconv -f UTF-16 -t UTF-8 "$f" > "$bundled/$(basename "$f")"; done

korean=(kornkrv kchNKRV korhrv kchHRV korKTV kchKTV kornrsv kornkcb koreasy kordob korhkjv korkkjv
        korklb kortkv korcath)
english=(engISV engHCSB engESV engniv engTNIV engnlt engnrsv engnasb engkjv engnkjv engGNT engMSG)
for i in "${!korean[@]}"; do
    source=$([ $((i % 2)) -eq 0 ] && echo korhrv || echo kchHRV)
    for g in 1 2 3 4 5 6 7; do
        { printf '\xEF\xBB\xBF'; cat "$bundled/$source$g.bdf"; } > "$slots/${korean[$i]}$g.bdf"
    done
done
for prefix in "${english[@]}"; do
    for g in 1 2 3 4 5 6 7; do
        { printf '\xEF\xBB\xBF'; cat "$bundled/engkjv$g.bdf"; } > "$slots/$prefix$g.bdf"
    done
done
[ "$(ls "$slots"/*.bdf | wc -l)" -eq 189 ] || { echo "not 189 data files" >&2; exit 1; }
# 143 MB just written: their write-back would be timed with the first commands.
sync
# The other build's program beside the same files.
[ -z "$other_dir" ] || for f in "$slots"/*.bdf "$slots/srvl.opt"; do ln -s "$f" "$work/other/"; done

all=개정,改訂,개역,改譯,바른,바漢,새번역,공동,쉬운,우리말,킹흠정,한글킹,현대인,현대어,가톨릭,ISV,HCSB,ESV,NIV,TNIV,NLT,NRSV,NASB,KJV,NKJV,GNT,MSG
args27=(search --versions "$all" --range 창-계 --color=never 하나님)
three=(search --versions 개역,改譯,KJV --range 창-계 --color=never)
args3=("${three[@]}" 하나님)
export XDG_DATA_HOME="$work/no-data" XDG_CONFIG_HOME="$work/no-config"
"$slots/srvl" "${args27[@]}" > /dev/null 2> "$work/status"
echo "srvl, 27 translations: $(tail -1 "$work/status"); grep: $(cat "$slots"/*.bdf | grep -c 하나님) lines"
"$build_dir/bin/srvl" "${args3[@]}" > /dev/null 2> "$work/status"
echo "srvl, 3 translations: $(tail -1 "$work/status"); grep: $(cat "$bundled"/*.bdf | grep -c 하나님) lines"
for word in 그때에 이같이; do
    for option in "" --ignore-spaces; do
        "$build_dir/bin/srvl" "${three[@]}" $option "$word" > /dev/null 2> "$work/status"
        echo "srvl search $option $word: $(tail -1 "$work/status")"
    done
done

quote() { printf '%q ' "$@"; }
one=(taskset -c 0)
commands=(
    -n "srvl 27 one core" "$(quote "${one[@]}" "$slots/srvl" "${args27[@]}")"
    -n "grep 27 one core" "$(quote "${one[@]}" grep -c 하나님 "$slots"/*.bdf)"
    -n "srvl 27 all cores" "$(quote "$slots/srvl" "${args27[@]}")"
    -n "grep 27 all cores" "$(quote grep -c 하나님 "$slots"/*.bdf)"
    -n "srvl 3 all cores" "$(quote "$build_dir/bin/srvl" "${args3[@]}")"
    -n "grep 3 all cores" "$(quote grep -c 하나님 "$bundled"/*.bdf)"
)
for word in 그때에 이같이; do
    commands+=(-n "exact $word" "$(quote "$build_dir/bin/srvl" "${three[@]}" "$word")"
               -n "ignore-spaces $word"
               "$(quote "$build_dir/bin/srvl" "${three[@]}" --ignore-spaces "$word")")
done
if [ -n "$other_dir" ]; then
    commands+=(-n "other srvl 27 one core" "$(quote "${one[@]}" "$work/other/srvl" "${args27[@]}")"
               -n "other srvl 3 all cores" "$(quote "$other_dir/bin/srvl" "${args3[@]}")")
fi
echo "load before: $(uptime)"
hyperfine --warmup 10 --runs "$runs" -N --output=pipe --export-csv "$work/times.csv" "${commands[@]}"
echo "load after: $(uptime)"

mean() { awk -F, -v name="$1" '$1 == name { print $2 }' "$work/times.csv"; }
ratio() { awk -v a="$(mean "$1")" -v b="$(mean "$2")" 'BEGIN { printf "%.2fx", a / b }'; }
echo
echo "srvl / grep -c, 27 translations, one core:   $(ratio "srvl 27 one core" "grep 27 one core")"
echo "srvl / grep -c, 27 translations, all cores:  $(ratio "srvl 27 all cores" "grep 27 all cores")"
echo "srvl / grep -c, 3 translations, all cores:   $(ratio "srvl 3 all cores" "grep 3 all cores")"
for word in 그때에 이같이; do
    echo "srvl search --ignore-spaces $word / srvl search $word: $(ratio "ignore-spaces $word" "exact $word")"
done
if [ -n "$other_dir" ]; then
    echo "srvl / other srvl, 27 translations, one core: $(ratio "srvl 27 one core" "other srvl 27 one core")"
    echo "srvl / other srvl, 3 translations, all cores: $(ratio "srvl 3 all cores" "other srvl 3 all cores")"
fi
