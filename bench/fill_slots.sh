#!/usr/bin/env bash
# A data folder with all 27 translation slots filled, for benchmarks of results as large as a
# user's who has imported translations: the three bundled ones in their own slots, the World
# English Bible imported with `srvl import` (engWEB2015eb, from sword-text-web) into the slot
# of the ESV, and the other 23 slots copies of the KJV and the WEB in turn, as UTF-8 with a
# byte-order mark, the form `srvl import` writes. Importing 24 more SWORD modules would need
# them installed; a copy gives files of the same size and form in seconds.
# Usage: bench/fill_slots.sh [build dir] [folder]  (defaults: build, build/slots27); the folder
# then holds the 189 data files and the built programs beside them.
# Needs: iconv, an installed engWEB2015eb (scripts/install-deps.sh bench).
set -euo pipefail

build_dir="${1:-build}"
folder="${2:-$build_dir/slots27}"
data="$(dirname "$0")/../data"
[ -x "$build_dir/bin/srvl" ] || { echo "no $build_dir/bin/srvl: build first" >&2; exit 1; }

rm -rf "$folder"
mkdir -p "$folder"
cp "$build_dir/bin/srvl" "$build_dir/bin/srvl-import" "$build_dir/bin/srvl.opt" "$folder/"
cp "$data"/korhrv?.bdf "$data"/kchHRV?.bdf "$data"/engkjv?.bdf "$folder/"
export XDG_DATA_HOME="$folder/no-data" XDG_CONFIG_HOME="$folder/no-config"
"$folder/srvl" import --as-slot engWEB2015eb ESV > /dev/null 2>&1 || [ $? -eq 2 ]

others=(kornkrv kchNKRV korKTV kchKTV kornrsv kornkcb koreasy kordob korhkjv korkkjv korklb
        kortkv korcath engISV engHCSB engniv engTNIV engnlt engnrsv engnasb engnkjv engGNT engMSG)
for i in "${!others[@]}"; do
    for g in 1 2 3 4 5 6 7; do
        target="$folder/${others[$i]}$g.bdf"
        if [ $((i % 2)) -eq 0 ]; then
            { printf '\xEF\xBB\xBF'; iconv -f UTF-16 -t UTF-8 "$data/engkjv$g.bdf"; } > "$target"
        else
            cp "$folder/engESV$g.bdf" "$target"
        fi
    done
done
rm -rf "$folder/no-data" "$folder/no-config"
[ "$(ls "$folder"/*.bdf | wc -l)" -eq 189 ] || { echo "not 189 data files" >&2; exit 1; }
echo "$folder: $(ls "$folder"/*.bdf | wc -l) data files, $(du -shL "$folder" | cut -f1)"
