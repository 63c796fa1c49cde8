#!/usr/bin/env bash
# Readers against a data file that another program keeps truncating in place, growing back,
# removing for a moment and replacing by a FIFO for a moment: srvl search and srvl lookup must
# end with that file's message or a whole result of one version of the file, never with a
# signal, a count of a mix, or a wait on the FIFO (a run over 20 s counts as hung).
# Usage: scripts/truncation-stress.sh [build dir] [runs]     (defaults: build, 1000)
# Needs python3 for the writer (one system call per change, so each version is whole).
set -euo pipefail

build_dir="${1:-build}"
runs="${2:-1000}"
[ -x "$build_dir/bin/srvl" ] || { echo "no $build_dir/bin/srvl: build first" >&2; exit 1; }
folder=$(mktemp -d)
writer=
trap '[ -n "$writer" ] && kill "$writer" 2> /dev/null; rm -rf "$folder"' EXIT
cp "$build_dir/bin/srvl" "$build_dir"/bin/*.bdf "$folder/"
printf '[성구찾기]\n' > "$folder/srvl.opt"
srvl="$folder/srvl"
file="$folder/engkjv1.bdf"
whole=$(mktemp -p "$folder")
cp "$file" "$whole"

search=(timeout 20 "$srvl" search --versions KJV --range 창-민 --color=never e)
lookup=(timeout 20 "$srvl" lookup --versions KJV "민 36:13")
count_of() { "${search[@]}" 2>&1 > /dev/null | tail -1 | sed -n 's/.*총 \([0-9]*\) 절.*/\1/p'; }

# The short version: the first 2,000 verses (UTF-16LE, CR LF).
short_size=$(python3 - "$whole" <<'PY'
import sys
data = open(sys.argv[1], 'rb').read()
at = 0
for _ in range(2000):
    at = data.index('\n'.encode('utf-16-le'), at) + 2
print(at)
PY
)
truncate -s "$short_size" "$file"
short_count=$(count_of)
cp "$whole" "$file"
whole_count=$(count_of)
whole_lookup=$("${lookup[@]}")
echo "search: the short file gives $short_count, the whole one $whole_count"

python3 - "$file" "$whole" "$short_size" <<'PY' &
import os, random, sys, time
path, whole, short = sys.argv[1], open(sys.argv[2], 'rb').read(), int(sys.argv[3])
aside = path + '.aside'
# Each version stays for up to a quarter of a second, so that readers meet every state:
# a version just written, one left alone, and the moments of change.
hold = lambda: time.sleep(random.uniform(0, 0.25))
round = 0
while True:
    round += 1
    os.truncate(path, short)                        # shrinks in place
    hold()
    fd = os.open(path, os.O_WRONLY)
    os.pwrite(fd, whole[short:], short)             # grows back in one write
    os.close(fd)
    hold()
    if round % 10 == 0:                             # vanishes for a moment
        os.rename(path, aside)
        hold()
        os.rename(aside, path)
    if round % 10 == 5:                             # a FIFO stands in its place for a moment
        os.rename(path, aside)
        os.mkfifo(path)
        hold()
        os.unlink(path)
        os.rename(aside, path)
PY
writer=$!
sleep 0.2

signals=0 torn=0 messages=0 shorts=0 wholes=0 hung=0
lookup_signals=0 lookup_torn=0 lookup_messages=0 lookup_found=0 lookup_missing=0 lookup_hung=0
for ((i = 0; i < runs; i++)); do
    set +e
    err=$("${search[@]}" 2>&1 > /dev/null)
    code=$?
    set -e
    if [ "$code" = 124 ]; then
        hung=$((hung + 1))
    elif [ "$code" -gt 128 ]; then
        signals=$((signals + 1))
    else
        count=$(tail -1 <<< "$err" | sed -n 's/.*총 \([0-9]*\) 절.*/\1/p')
        if grep -q '성경파일(' <<< "$err"; then
            messages=$((messages + 1))
        elif [ "$count" = "$short_count" ]; then
            shorts=$((shorts + 1))
        elif [ "$count" = "$whole_count" ]; then
            wholes=$((wholes + 1))
        else
            torn=$((torn + 1))
            echo "torn search count: $count" >&2
        fi
    fi

    set +e
    out=$("${lookup[@]}" 2> "$folder/lookup.err")
    code=$?
    set -e
    if [ "$code" = 124 ]; then
        lookup_hung=$((lookup_hung + 1))
    elif [ "$code" -gt 128 ]; then
        lookup_signals=$((lookup_signals + 1))
    elif grep -q '성경파일(' "$folder/lookup.err"; then
        lookup_messages=$((lookup_messages + 1))
    elif [ "$code" = 0 ] && [ "$out" = "$whole_lookup" ]; then
        lookup_found=$((lookup_found + 1))
    elif [ "$code" = 2 ] && [ -z "$out" ]; then
        lookup_missing=$((lookup_missing + 1)) # the short file lacks 민 36:13
    else
        lookup_torn=$((lookup_torn + 1))
        echo "torn lookup (exit $code): $out" >&2
    fi
done
echo "srvl search, $runs runs: $signals signals, $torn torn, $hung hung; $shorts short, $wholes whole, $messages with the file's message"
echo "srvl lookup, $runs runs: $lookup_signals signals, $lookup_torn torn, $lookup_hung hung; $lookup_missing not in the short file, $lookup_found found, $lookup_messages with the file's message"
[ "$signals" = 0 ] && [ "$torn" = 0 ] && [ "$hung" = 0 ] && [ "$lookup_signals" = 0 ] &&
    [ "$lookup_torn" = 0 ] && [ "$lookup_hung" = 0 ]
