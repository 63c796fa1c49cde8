#!/usr/bin/env bash
# Builds the fuzz targets of fuzz/ with clang's libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer in build-fuzz/ and runs them side by side for SECONDS each
# (default 60); fails when any of them finds a fault. A finding is written into the target's
# corpus, fuzz/corpus/TARGET/finding-*, and stays there once the fault is mended.
# Usage: scripts/fuzz.sh [SECONDS [TARGET...]]   (TARGET: biblebytes, lookup, srvlarguments, ...)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
shift || true

scripts/install-deps.sh build fuzz
cmake -S . -B build-fuzz -DSAROVEL_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER=clang++-14 >/dev/null
cmake --build build-fuzz -j"$(nproc)" --target sarovel_fuzz >/dev/null

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
    for source in fuzz/fuzz_*.cpp; do
        name="$(basename "$source" .cpp)"
        targets+=("${name#fuzz_}")
    done
fi

# Seeds taken from the bundled files each run, beside the inputs kept in fuzz/corpus/.
seeds=build-fuzz/seeds
rm -rf "$seeds"
mkdir -p "$seeds"/{biblebytes,wordsearch,settings,viewsettings,lookupbytes,viewchapter}
for file in data/*.bdf; do
    head -n 30 "$file" > "$seeds/biblebytes/$(basename "$file")"
done
head -n 30 data/korhrv1.bdf | iconv -f CP949 -t UTF-8 | sed '1s/^/\xEF\xBB\xBF/' \
    > "$seeds/biblebytes/utf8"
head -n 30 data/korhrv1.bdf | iconv -f CP949 -t UTF-16 > "$seeds/biblebytes/utf16"
head -n 30 data/korhrv1.bdf | iconv -f CP949 -t UTF-16BE | sed '1s/^/\xFE\xFF/' \
    > "$seeds/biblebytes/utf16be"
# A choice byte of 014 searches 창세기 to 민수기 with AND; the words follow up to a line feed.
for word in 하나님 빛 God $'\001그 때에' $'\001God said'; do
    for file in "$seeds"/biblebytes/*; do
        { printf '\014%s\n' "$word"; cat "$file"; } > "$seeds/wordsearch/${word#$'\001'}-$(basename "$file")"
    done
done
# The lookup and the view read the file after a few bytes that pick what they look up: book
# 0 (창세기, in group 1 of every translation), a reference or a chapter, switches and a verse.
for file in "$seeds"/biblebytes/*; do
    { printf '\000\001'; cat "$file"; } > "$seeds/lookupbytes/$(basename "$file")"
    { printf '\000\001\005\003'; cat "$file"; } > "$seeds/viewchapter/$(basename "$file")"
done
cp data/srvl.opt "$seeds/settings/bundled.opt"
cp data/srvl.opt "$seeds/viewsettings/bundled.opt"

mkdir -p build-fuzz/logs
pids=()
for target in "${targets[@]}"; do
    mkdir -p "build-fuzz/corpus/$target" "fuzz/corpus/$target" "$seeds/$target"
    build-fuzz/fuzz/"fuzz_$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -print_final_stats=1 -artifact_prefix="fuzz/corpus/$target/finding-" \
        "build-fuzz/corpus/$target" "fuzz/corpus/$target" "$seeds/$target" \
        > "build-fuzz/logs/$target.log" 2>&1 &
    pids+=($!)
done

status=0
for i in "${!targets[@]}"; do
    target="${targets[$i]}"
    result=0
    wait "${pids[$i]}" || result=$?
    runs="$(grep -o 'stat::number_of_executed_units: *[0-9]*' "build-fuzz/logs/$target.log" \
        | grep -o '[0-9]*$' || true)"
    if [ "$result" -eq 0 ]; then
        echo "fuzz_$target: ${runs:-?} runs in ${seconds} s, no finding"
    else
        echo "fuzz_$target: FINDING (build-fuzz/logs/$target.log):"
        grep -E -A12 'finding:|ERROR:|runtime error' "build-fuzz/logs/$target.log" | head -40
        status=1
    fi
done
exit $status
