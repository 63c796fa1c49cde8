#!/usr/bin/env bash
# Draws the program's icon (packaging/kr.sarovel.Sarovel.svg) into the Windows icon
# packaging/windows/sarovel.ico, at the sizes Explorer and the taskbar ask for. The .ico is
# checked in, so a build needs neither tool; run this again after changing the SVG.
set -euo pipefail

repo="$(cd "$(dirname "$0")/.." && pwd)"
command -v rsvg-convert >/dev/null && command -v convert >/dev/null || {
    echo "needs rsvg-convert (librsvg2-bin) and convert (imagemagick)" >&2
    exit 2
}
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
sizes=(16 20 24 32 40 48 64 256)
for size in "${sizes[@]}"; do
    rsvg-convert -w "$size" -h "$size" "$repo/packaging/kr.sarovel.Sarovel.svg" -o "$work/$size.png"
done
(cd "$work" && convert "${sizes[@]/%/.png}" "$repo/packaging/windows/sarovel.ico")
