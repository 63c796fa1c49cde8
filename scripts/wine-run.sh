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
# Wine hides this machine's QT_* variables from Windows programs (they are meant for the
# machine's own Qt) and hands on WINEQT_* ones under their QT_* names: without this the
# programs would ignore QT_QPA_PLATFORM and open real windows on the display.
for name in $(compgen -e); do
    if [[ $name == QT_* ]]; then
        export "WINE$name=${!name}"
    fi
done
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
# The first program of a session starts wine's server and the prefix's system processes, which
# keep that program's output open until the last program of the prefix ends: a caller that
# waits for the end of the output (ctest, $(...)) would wait for every other program. So the
# program writes into files, printed when it ends.
stdout_file=$(mktemp)
stderr_file=$(mktemp)
qtest_file=""
trap 'rm -f "$stdout_file" "$stderr_file" ${qtest_file:+"$qtest_file"}' EXIT
arguments=("$@")
if [ "$1" = "--qtest" ]; then
    # Qt Test's output does not reach a pipe under wine either: it goes into a file of its own.
    qtest_file=$(mktemp)
    arguments=("${@:2}" -o "Z:$qtest_file,txt")
fi
status=0
korean_locale wine "${arguments[@]}" >"$stdout_file" 2>"$stderr_file" || status=$?
cat "$stdout_file"
if [ -n "$qtest_file" ]; then
    # Qt Test writes its own messages in the prefix's code page, CP949, and the test's texts
    # (row names, compared expressions) as the source has them, UTF-8, often on one line: a
    # run of non-ASCII bytes that is no UTF-8 is read as CP949 (whose second byte may be a
    # letter).
    perl -MEncode -pe 's{((?:[\x81-\xfe][\x41-\x5a\x61-\x7a]|[\x80-\xff])+)}{
        my $run = $1;
        eval { decode("UTF-8", $run, Encode::FB_CROAK | Encode::LEAVE_SRC); 1 }
            ? $run : encode("UTF-8", decode("cp949", $run))}ge' "$qtest_file"
fi
cat "$stderr_file" >&2
exit "$status"
