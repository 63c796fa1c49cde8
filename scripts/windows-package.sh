#!/usr/bin/env bash
# Makes what a Windows user downloads from a Windows build folder (default build-windows-qt):
#   sarovel-VERSION-windows-x64.zip   a portable copy: programs, runtime, data, first srvl.opt,
#                                     the manual and the licences in one folder, settings kept
#                                     beside it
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

# The portable copy is the installation flattened: data beside the programs, with the licences.
mkdir -p "$portable"
cp -r "$stage/bin/." "$stage/share/sarovel/." "$portable/"
cp -r "$stage/licenses" "$portable/"
zip="$build/sarovel-$version-windows-x64.zip"
rm -f "$zip"
(cd "$build/package" && cmake -E tar cf "$zip" --format=zip "sarovel-$version")

# What the installer puts there, by name: each file, then each folder deepest first. The
# uninstaller removes exactly these (a folder only when it is empty, so a file a user added stays
# with its folder), and the next version's installer removes those of them it does not install.
installed_files="$build/package/installed-files.nsh"
windows_path() {
    printf '%s' "${1#./}" | tr / '\\'
}
{
    echo '!macro SAROVEL_INSTALLED_PATHS CALL'
    while IFS= read -r file; do
        printf '!insertmacro ${CALL} file "%s"\n' "$(windows_path "$file")"
    done < <(cd "$stage" && find . -type f | LC_ALL=C sort)
    while IFS= read -r folder; do
        printf '!insertmacro ${CALL} folder "%s"\n' "$(windows_path "$folder")"
    done < <(cd "$stage" && find . -mindepth 1 -type d | LC_ALL=C sort -r)
    echo '!macroend'
} >"$installed_files"

setup="$build/sarovel-$version-setup.exe"
makensis -V2 -INPUTCHARSET UTF8 -DVERSION="$version" -DSTAGE="$stage" -DOUTFILE="$setup" \
    -DINSTALLED_FILES="$installed_files" "$PWD/packaging/windows/sarovel.nsi" >&2
echo "$zip"
echo "$setup"
