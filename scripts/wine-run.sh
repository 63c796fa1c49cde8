#!/usr/bin/env bash
# Runs a Windows program under wine in a prefix of its own, creating the prefix on first use.
# Usage: scripts/wine-run.sh PREFIX [--qtest] PROGRAM.exe [ARGUMENTS...]
# --qtest: PROGRAM is a Qt Test program; its output is printed although wine gives it no pipe.
# Needs an X display (DISPLAY): wine creates no window without one; scripts/windows-check.sh
# starts a virtual one. The text locale is Korean: under a C locale wine derives the 8-bit
# clipboard text in code page 1252 and turns Hangul into "?".
set -euo pipefail
if [ $# -lt 2 ]; then
    echo "usage: $0 PREFIX [--qtest] PROGRAM [ARGUMENTS...]" >&2
    exit 2
fi
prefix=$(realpath -m "$1")
shift
if [ -z "${DISPLAY:-}" ]; then
    echo "wine-run.sh: no X display; start one (Xvfb) and set DISPLAY, or run" \
        "scripts/windows-check.sh" >&2
    exit 2
fi

export WINEPREFIX="$prefix/prefix"
export WINEARCH=win64
export WINEDEBUG=-all
# No dialogs offering to download .NET and HTML engines into a fresh prefix.
export WINEDLLOVERRIDES="mscoree=;mshtml="
korean_locale() {
    local locales=()
    [ -d "$prefix/locale/ko_KR.UTF-8" ] && locales=(LOCPATH="$prefix/locale")
    env -u LANGUAGE LANG=ko_KR.UTF-8 LC_ALL=ko_KR.UTF-8 "${locales[@]}" "$@"
}

mkdir -p "$prefix"
(
    # Tests run in parallel: one of them creates the prefix (and the locale), the others wait.
    flock 9
    # The system's locales stay as they are: a missing Korean one is built into the prefix.
    if ! locale -a 2>/dev/null | grep -qix 'ko_KR\.utf-\?8' &&
        [ ! -d "$prefix/locale/ko_KR.UTF-8" ]; then
        mkdir -p "$prefix/locale"
        localedef -i ko_KR -f UTF-8 "$prefix/locale/ko_KR.UTF-8" ||
            { echo "wine-run.sh: cannot build the ko_KR.UTF-8 locale (package locales)" >&2
              exit 1; }
    fi
    if [ ! -f "$WINEPREFIX/system.reg" ]; then
        korean_locale wineboot -i >"$prefix/wineboot.log" 2>&1 &&
            korean_locale wineserver -w ||
            { cat "$prefix/wineboot.log" >&2; exit 1; }
    fi
) 9>"$prefix/setup.lock"
if [ "$1" = "--qtest" ]; then
    # Qt Test's output does not reach a pipe under wine: the program writes it into a file,
    # printed when it ends. Its messages are in the prefix's code page, CP949.
    shift
    output=$(mktemp)
    status=0
    korean_locale wine "$@" -o "Z:$output,txt" || status=$?
    iconv -c -f CP949 -t UTF-8 "$output" || cat "$output"
    rm -f "$output"
    exit "$status"
fi
korean_locale wine "$@"
