#!/usr/bin/env bash
# Fetches and unpacks the source of a Debian package into a folder, through a source list and
# apt state of its own: the machine's apt sources and lists stay untouched.
#
# Usage: scripts/fetch-debian-source.sh PACKAGE=VERSION WORK
# The source is unpacked under WORK/src/; WORK/apt/ holds the list and the state.
set -euo pipefail

package="$1"
work="$2"
mkdir -p "$work/apt/lists/partial" "$work/apt/cache/archives/partial" "$work/src"

cat >"$work/apt/sources.sources" <<SOURCES
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb-src
URIs: http://deb.debian.org/debian-security
Suites: bookworm-security
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SOURCES
apt_own=(-o "Dir::Etc::SourceList=$work/apt/sources.sources" -o "Dir::Etc::SourceParts=/dev/null"
    -o "Dir::State::Lists=$work/apt/lists" -o "Dir::Cache=$work/apt/cache"
    -o "Dir::State::status=/var/lib/dpkg/status" -o "APT::Sandbox::User=root")
echo "Fetching the source of $package" >&2
apt-get "${apt_own[@]}" -qq update >&2
(cd "$work/src" && apt-get "${apt_own[@]}" -qq source "$package" >&2)
