#!/usr/bin/env bash
# Makes what a Windows user downloads from a Windows build folder (default build-windows-qt):
#   sarovel-VERSION-windows-x64.zip   a portable copy: programs, runtime, data, first srvl.opt
#                                     and the manual in one folder, settings kept beside it
#   sarovel-VERSION-setup.exe         the installer (NSIS): Program Files, Start menu,
#                                     uninstaller; settings in each user's %APPDATA%\sarovel\
# Both are written into the build folder; their paths are printed.
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "${1:-build-windows-qt}")
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")

stage="$build/package/installed"
portable="$build/package/sarovel-$version"
rm -rf "$build/package"
cmake --install "$build" --prefix "$stage" >/dev/null

# The portable copy is the installation flattened: data beside the programs.
mkdir -p "$portable"
cp -r "$stage/bin/." "$stage/share/sarovel/." "$portable/"
zip="$build/sarovel-$version-windows-x64.zip"
rm -f "$zip"
(cd "$build/package" && cmake -E tar cf "$zip" --format=zip "sarovel-$version")

setup="$build/sarovel-$version-setup.exe"
makensis -V2 -INPUTCHARSET UTF8 -DVERSION="$version" -DSTAGE="$stage" -DOUTFILE="$setup" \
    "$PWD/packaging/windows/sarovel.nsi" >&2
echo "$zip"
echo "$setup"
