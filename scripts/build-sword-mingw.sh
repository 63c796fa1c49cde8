#!/usr/bin/env bash
# Builds libsword for 64-bit Windows with mingw-w64, from Debian's own sword source (the
# version of the installed libsword-dev), as a static library with only what the importer
# reads: module configurations, texts, versifications and filters, zlib-compressed modules
# through Debian's libz-mingw-w64-dev. No ICU, CLucene, curl, bzip2, xz, FTP or utilities.
#
# Usage: scripts/build-sword-mingw.sh        prints the install folder on its last line
# The folder, ${XDG_CACHE_HOME:-$HOME/.cache}/sarovel/sword-mingw-<version>, is reused when a
# previous build completed it with the same recipe (its file .complete holds the checksum of
# the toolchain file, this script and the options below). SAROVEL_SWORD_MINGW overrides the
# folder.
set -euo pipefail

repo="$(cd "$(dirname "$0")/.." && pwd)"
"$repo/scripts/install-deps.sh" build windows >&2

source_version="$(dpkg-query -W -f='${source:Version}' libsword-dev)"
upstream_version="${source_version%%+*}"
upstream_version="${upstream_version#*:}"
cache_root="${XDG_CACHE_HOME:-$HOME/.cache}/sarovel"
prefix="${SAROVEL_SWORD_MINGW:-$cache_root/sword-mingw-$upstream_version}"
toolchain="$repo/cmake/mingw-w64-x86_64.cmake"

# Searching, which the importer never does, takes the C++ library's regular expressions:
# Debian's source has no regex.c of its own and mingw-w64 no regex.h.
options=(
    -DCMAKE_BUILD_TYPE=Release -DLIBSWORD_LIBRARY_TYPE=Static
    -DSWORD_NO_ICU=Yes -DSWORD_NO_CLUCENE=Yes -DSWORD_NO_CURL=Yes -DSWORD_NO_BZIP2=Yes
    -DSWORD_NO_XZ=Yes -DSWORD_BUILD_UTILS=No -DSWORD_BUILD_TESTS=No -DSWORD_BUILD_EXAMPLES=No
    -DCMAKE_CXX_FLAGS=-DUSECXX11REGEX
)
recipe=$( (cat "$toolchain" "$0"; printf '%s\n' "$source_version" "${options[@]}") | sha256sum |
    cut -d' ' -f1)

if [ "$(cat "$prefix/.complete" 2>/dev/null)" = "$recipe" ]; then
    echo "$prefix"
    exit 0
fi

work="$cache_root/sword-mingw-$upstream_version-work"
rm -rf "$work"
"$repo/scripts/fetch-debian-source.sh" "sword=$source_version" "$work"
source_dir="$(find "$work/src" -mindepth 1 -maxdepth 1 -type d -name 'sword-*' | head -n 1)"

# Where Windows differs from Linux (a long has 32 bits there): a pointer is tested for null or
# for the small numbers that stand for a direction through an integer of its own width. The FTP
# transport, for installing modules over a network, is left out: it stores pointers in longs.
sed -i 's/(unsigned long)\(key\|datfd\|idxfd\)\b/(size_t)\1/' \
    "$source_dir"/src/modules/filters/{cipherfil,latin1utf16,latin1utf8,scsuutf8}.cpp \
    "$source_dir"/src/modules/filters/{utf8html,utf8latin1}.cpp \
    "$source_dir"/src/modules/common/rawstr4.cpp
sed -i '/^SET(sword_curl_nofound_SOURCES/,/^)/{/ftplib/d}' "$source_dir/cmake/sources.cmake"
# rawtext.cpp includes the POSIX regex header without using it.
sed -i '/^#include <regex.h>/d' "$source_dir/src/modules/texts/rawtext/rawtext.cpp"

jobs="$(nproc)"
[ "$jobs" -gt 12 ] && jobs=12
echo "Building libsword $upstream_version for mingw-w64 with $jobs jobs into $prefix" >&2
# The regex header is said to be found (in the source's own include folder) so that the
# build does not ask for the internal one.
cmake -G Ninja -S "$source_dir" -B "$work/build" -Wno-dev -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DREGEX_INCLUDE_DIR="$source_dir/include" \
    "${options[@]}" >&2
cmake --build "$work/build" -j "$jobs" >&2
rm -rf "$prefix"
cmake --install "$work/build" >&2
echo "$recipe" >"$prefix/.complete"
rm -rf "$work"
echo "$prefix"
