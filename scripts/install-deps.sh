#!/usr/bin/env bash
# Installs the Debian packages that are missing for a purpose: build, test or run.
# Usage: scripts/install-deps.sh build|test|run|bench|package|windows|fuzz|sanitize|xiphos ...
set -euo pipefail

packages=()
for purpose in "$@"; do
    case "$purpose" in
        build) packages+=(cmake g++ make qt6-base-dev qt6-base-dev-tools libreoffice-dev pkg-config
                       libsword-dev) ;;
        test)  packages+=(fonts-nanum unrtf poppler-utils qt6-translations-l10n clang-format
                       libreoffice-writer sword-text-kjv libsword-utils libbiblesync-dev) ;;
        run)   packages+=(fonts-nanum adwaita-icon-theme qt6-gtk-platformtheme xdg-utils
                       qt6-translations-l10n) ;;
        bench) packages+=(diatheke sword-text-kjv sword-text-web libsword-utils hyperfine xiphos bibletime) ;;
        # The BibleSync check against the real Xiphos (scripts/xiphos-check.sh): Xiphos and
        # its KJV module on a virtual display, driven through the accessibility bus.
        xiphos) packages+=(xiphos sword-text-kjv xvfb dbus at-spi2-core python3-pyatspi xdotool
                           imagemagick) ;;
        package) packages+=(dpkg-dev file lintian appstream desktop-file-utils) ;;
        # Cross-building for Windows and running the result under wine on a virtual display;
        # only the 64-bit toolchain (the mingw-w64 metapackage would add the 32-bit one).
        # Qt for Windows is built from Debian's source with Debian's Qt as host tools; the
        # window is driven and photographed on the display; NSIS makes the installer. The tests
        # draw with the Nanum and DejaVu faces; perl makes their output readable; the toolbar's
        # icons go along from adwaita-icon-theme. libsword for Windows is built from Debian's
        # source of the installed libsword-dev, with zlib from libz-mingw-w64-dev.
        windows) packages+=(cmake make g++-mingw-w64-x86-64-posix wine wine64 xvfb locales perl
                       dpkg-dev ninja-build qt6-base-dev qt6-base-dev-tools
                       qt6-translations-l10n adwaita-icon-theme fonts-nanum fonts-dejavu-core
                       nsis openbox xdotool xclip imagemagick libz-mingw-w64-dev libsword-dev) ;;
        # libFuzzer and the sanitizers' run-time libraries come with clang.
        fuzz|sanitize) packages+=(clang-14 libclang-rt-14-dev) ;;
        *) echo "unknown purpose: $purpose" >&2; exit 2 ;;
    esac
done

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"

# Runs apt-get; while another package manager run holds its lock, waits for it (up to five
# minutes, with a message) instead of failing at once.
lock_wait_seconds=300
apt_get() {
    local log waited=0
    log=$(mktemp)
    until $sudo env LC_ALL=C DEBIAN_FRONTEND=noninteractive apt-get "$@" 2>"$log"; do
        if ! grep -qiE 'could not get lock|unable to acquire|unable to lock' "$log" ||
            [ "$waited" -ge "$lock_wait_seconds" ]; then
            cat "$log" >&2
            rm -f "$log"
            return 1
        fi
        [ "$waited" -eq 0 ] && echo "Another package manager run holds the lock; waiting for it (up to $((lock_wait_seconds / 60)) minutes)..." >&2
        sleep 5
        waited=$((waited + 5))
    done
    cat "$log" >&2
    rm -f "$log"
}

echo "Installing: ${missing[*]}"
apt_get update -qq
apt_get install -y -qq --no-install-recommends -o DPkg::Lock::Timeout="$lock_wait_seconds" "${missing[@]}"
