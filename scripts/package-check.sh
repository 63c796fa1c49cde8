#!/usr/bin/env bash
# Builds the Debian package, checks it with lintian (no errors allowed), validates the desktop
# entry and the AppStream metainfo, checks that the package recommends the icon theme, that the
# desktop entry names one main menu category and that the README installs this very package,
# then unpacks the package into a temporary folder with dpkg -x and looks up a verse with the
# unpacked srvl: it must find its installed data folder. srvl loads no network library: its
# sync runs srvl-sync, which the package carries beside it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh build package
build=${BUILD_DIR:-build}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j"$(nproc)" --target sarovel srvl sarovel_manual sarovel_man_pages sarovel_changelog
(cd "$build" && cpack -G DEB >/dev/null)
deb=$(ls -t "$build"/sarovel_*.deb | head -n 1)
echo "package: $deb"

# Errors fail the check; warnings are shown but allowed.
if ! lintian --fail-on error "$deb"; then
    echo "lintian reports errors" >&2
    exit 1
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
dpkg -x "$deb" "$work/root"
desktop-file-validate "$work"/root/usr/share/applications/*.desktop
appstreamcli validate "$work"/root/usr/share/metainfo/*.metainfo.xml

# The toolbar's pictures come from the Adwaita icon theme.
if ! dpkg-deb -f "$deb" Recommends | tr ',' '\n' | grep -qx ' *adwaita-icon-theme'; then
    echo "the package does not recommend adwaita-icon-theme" >&2
    exit 1
fi
# A desktop menu files an entry under its one main category; the others only refine it.
main_categories='AudioVideo|Audio|Video|Development|Education|Game|Graphics|Network|Office|Science|Settings|System|Utility'
categories=$(sed -n 's/^Categories=//p' "$work"/root/usr/share/applications/*.desktop)
main_count=$(tr ';' '\n' <<<"$categories" | grep -cxE "$main_categories" || true)
if [ "$main_count" != 1 ]; then
    echo "the desktop entry names $main_count main categories: $categories" >&2
    exit 1
fi
# apt, unlike dpkg -i, brings the package's dependencies along.
if ! grep -qF "apt install ./build/$(basename "$deb")" README.md; then
    echo "README.md does not install ./build/$(basename "$deb") with apt" >&2
    exit 1
fi

test -x "$work/root/usr/bin/srvl-sync"
if ldd "$work/root/usr/bin/srvl" | grep -i network; then
    echo "srvl links the network; only srvl-sync should" >&2
    exit 1
fi

# A user of the unpacked program: no settings yet, configuration and data folders of their own.
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local/share"
mkdir -p "$HOME"
output=$("$work/root/usr/bin/srvl" lookup 요 3:16)
echo "$output"
grep -q '하나님이 세상을 이처럼 사랑하사' <<<"$output"
grep -q 'For God so loved the world' <<<"$output"
# The first start seeded the user's settings from the shipped first settings file.
test -f "$XDG_CONFIG_HOME/sarovel/srvl.opt"
test ! -e "$work/root/usr/bin/srvl.opt"
# An imported translation goes into the user's data folder, where the program finds it.
scripts/install-deps.sh test
"$work/root/usr/bin/srvl" import engKJV2006eb
test -f "$XDG_DATA_HOME/sarovel/engkjv6.bdf"
"$work/root/usr/bin/srvl" lookup --versions KJV 요 3:16 | grep -q 'For God so loved the world'
echo "package check passed"
