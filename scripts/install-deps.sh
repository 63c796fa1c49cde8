#!/usr/bin/env bash
# Installs the Debian packages that are missing for a purpose: build, test or run.
# Usage: scripts/install-deps.sh build|test|run|bench|package ...
set -euo pipefail

packages=()
for purpose in "$@"; do
    case "$purpose" in
        build) packages+=(cmake g++ make qt6-base-dev qt6-base-dev-tools) ;;
        test)  packages+=(fonts-nanum unrtf poppler-utils qt6-translations-l10n clang-format) ;;
        run)   packages+=(fonts-nanum adwaita-icon-theme qt6-gtk-platformtheme xdg-utils
                       qt6-translations-l10n) ;;
        bench) packages+=(diatheke sword-text-kjv libsword-utils hyperfine) ;;
        package) packages+=(dpkg-dev file lintian appstream desktop-file-utils) ;;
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
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
