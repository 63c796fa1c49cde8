#!/usr/bin/env bash
# srvl import of the whole WEB against diatheke rendering the same module as plain text, in one
# run. The import writes into a temporary copy of the programs, so the build is left alone.
# Usage: bench/import_speed.sh [build dir] [runs]     (defaults: build, 5)
# Needs: scripts/install-deps.sh bench (diatheke, sword-text-web, hyperfine).
set -euo pipefail

build_dir="${1:-build}"
runs="${2:-5}"
[ -x "$build_dir/bin/srvl-import" ] || { echo "no $build_dir/bin/srvl-import: build with libsword-dev" >&2; exit 1; }
command -v diatheke > /dev/null || { echo "diatheke missing: scripts/install-deps.sh bench" >&2; exit 1; }
command -v hyperfine > /dev/null || { echo "hyperfine missing: scripts/install-deps.sh bench" >&2; exit 1; }

module=engWEB2015eb
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$build_dir/bin/srvl" "$build_dir/bin/srvl-import" "$work/"
touch "$work/srvl.opt" # keeps the data beside the programs

import=("$work/srvl" import --force --as-slot "$module" ESV)
sword=(diatheke -b "$module" -f plain -k Gen-Rev)
status=0
"${import[@]}" > /dev/null 2>&1 || status=$?
[ "$status" -le 2 ] || { echo "failed: ${import[*]}" >&2; exit 1; }

quote() { printf '%q ' "$@"; }
# The import exits with 2 for its warnings (the WEB's deuterocanon, its long glossary verse).
hyperfine --warmup 1 --runs "$runs" --output=pipe -i \
    -n "srvl import $module (66 books)" "$(quote "${import[@]}")" \
    -n "diatheke -b $module -f plain -k Gen-Rev" "$(quote "${sword[@]}")"
