#!/usr/bin/env bash
# Builds Qt 6 (qtbase) for 64-bit Windows with mingw-w64, from Debian's own qt6-base source, and
# installs it into a cache folder outside the repository. Debian's Qt 6 serves as the host tools
# (moc, rcc, uic), so the source fetched is the version of the installed qt6-base-dev.
#
# Usage: scripts/build-qt-mingw.sh        prints the install folder on its last line
# The folder, ${XDG_CACHE_HOME:-$HOME/.cache}/sarovel/qt-mingw-<version>, is reused when a
# previous build completed it with the same recipe (its file .complete holds the checksum of
# the toolchain file and the options below). SAROVEL_QT_MINGW overrides the folder.
set -euo pipefail

repo="$(cd "$(dirname "$0")/.." && pwd)"
"$repo/scripts/install-deps.sh" build windows >&2

debian_version="$(dpkg-query -W -f='${Version}' qt6-base-dev)"
upstream_version="${debian_version%%+*}"
upstream_version="${upstream_version#*:}"
cache_root="${XDG_CACHE_HOME:-$HOME/.cache}/sarovel"
prefix="${SAROVEL_QT_MINGW:-$cache_root/qt-mingw-$upstream_version}"
toolchain="$repo/cmake/mingw-w64-x86_64.cmake"

# Only what the programs use: Core, Gui, Widgets, PrintSupport and Test, the Windows and
# offscreen platform plugins, the Windows style. The source lacks the Windows tablet headers;
# the Windows platform plugin needs OpenGL kept on, and DirectWrite needs Direct2D.
options=(
    -DCMAKE_BUILD_TYPE=Release
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
    -DFEATURE_tabletevent=OFF -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF
    -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF -DFEATURE_icu=OFF -DFEATURE_glib=OFF
    -DFEATURE_vulkan=OFF -DFEATURE_zstd=OFF -DFEATURE_pkg_config=OFF
    -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_harfbuzz=OFF
    -DFEATURE_system_freetype=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF
    -DFEATURE_system_doubleconversion=OFF -DFEATURE_system_md4c=OFF -DFEATURE_jpeg=OFF
    -DFEATURE_opengles2=OFF -DFEATURE_openvg=OFF
)
recipe=$( (cat "$toolchain"; printf '%s\n' "$debian_version" "${options[@]}") | sha256sum |
    cut -d' ' -f1)

# Qt's Korean texts are data: Debian's qt6-translations-l10n has them for every Qt.
place_translations() {
    mkdir -p "$prefix/translations"
    cp /usr/share/qt6/translations/qtbase_ko.qm "$prefix/translations/"
}

if [ "$(cat "$prefix/.complete" 2>/dev/null)" = "$recipe" ]; then
    [ -f "$prefix/translations/qtbase_ko.qm" ] || place_translations
    echo "$prefix"
    exit 0
fi

work="$cache_root/qt-mingw-$upstream_version-work"
rm -rf "$work"
"$repo/scripts/fetch-debian-source.sh" "qt6-base=$debian_version" "$work"
source_dir="$(find "$work/src" -mindepth 1 -maxdepth 1 -type d -name 'qt6-base-*' | head -n 1)"

jobs="$(nproc)"
[ "$jobs" -gt 12 ] && jobs=12
echo "Building Qt $upstream_version for mingw-w64 with $jobs jobs into $prefix" >&2
cmake -G Ninja -S "$source_dir" -B "$work/build" -Wno-dev -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_INSTALL_PREFIX="$prefix" "${options[@]}" >&2
cmake --build "$work/build" -j "$jobs" >&2
rm -rf "$prefix"
cmake --install "$work/build" >&2
place_translations
echo "$recipe" >"$prefix/.complete"
rm -rf "$work"
echo "$prefix"
