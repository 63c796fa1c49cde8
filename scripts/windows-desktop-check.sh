#!/usr/bin/env bash
# Checks what a Windows user downloads, under wine on the X display DISPLAY, as the user would:
#   the portable zip, unpacked: srvl.exe looks up 요 3:16; the window opens with its Korean
#   caption, a lookup of 요 3:16 typed into it fills its pane with what srvl.exe prints;
#   the installer: a silent install (/S) into Program Files with its Start-menu entry, the
#   installed srvl.exe and window, which keep their settings in %APPDATA%\sarovel\, and a
#   silent uninstall that leaves those settings.
# Usage: scripts/windows-desktop-check.sh BUILD ZIP SETUP
# The wine prefix is BUILD/wine-desktop/, with Korean fonts placed as Windows keeps them.
# Screenshots of the window go to BUILD/screenshots/.
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "$1")
zip=$(realpath "$2")
setup=$(realpath "$3")

wine_dir="$build/wine-desktop"
export WINEPREFIX="$wine_dir/prefix"
shots="$build/screenshots"
work="$build/desktop-check"
rm -rf "$work" "$shots"
mkdir -p "$work" "$shots"

wine_run() {
    scripts/wine-run.sh "$wine_dir" "$@"
}

fail() {
    echo "windows-desktop-check: $*" >&2
    exit 1
}

# Windows keeps its fonts in C:\windows\Fonts, each named in the registry.
place_korean_fonts() {
    local fonts="$WINEPREFIX/drive_c/windows/Fonts" reg="$work/fonts.reg" font name
    mkdir -p "$fonts"
    printf 'Windows Registry Editor Version 5.00\r\n\r\n' >"$reg"
    printf '[HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Windows NT\\CurrentVersion\\Fonts]\r\n' \
        >>"$reg"
    for font in /usr/share/fonts/truetype/nanum/*.ttf; do
        cp "$font" "$fonts/"
        name=$(basename "$font" .ttf)
        printf '"%s (TrueType)"="%s"\r\n' "$name" "$(basename "$font")" >>"$reg"
    done
    wine_run regedit /S "Z:$reg"
}

# The first top-level window whose title starts with the text, waiting up to 60 s.
window_titled() {
    local id
    for _ in $(seq 120); do
        id=$(xdotool search --onlyvisible --name "^$1" 2>/dev/null | head -n1 || true)
        [ -n "$id" ] && { echo "$id"; return 0; }
        sleep 0.5
    done
    return 1
}

title_of() {
    xdotool getwindowname "$1"
}

# Hangul cannot be typed with xdotool: it goes in through the clipboard.
paste_text() {
    printf '%s' "$1" | xclip -selection clipboard
    sleep 0.3
    xdotool key --clearmodifiers ctrl+v
}

clipboard_text() {
    xclip -selection clipboard -o 2>/dev/null || true
}

# The verses of the lookup pane, selected and copied as a user would.
copy_lookup_pane() {
    local window=$1 x y width height
    eval "$(xdotool getwindowgeometry --shell "$window")"
    x=$((X + WIDTH / 2))
    y=$((Y + HEIGHT / 2))
    printf '' | xclip -selection clipboard
    xdotool mousemove "$x" "$y" click 1
    sleep 0.3
    xdotool key --clearmodifiers ctrl+a ctrl+c
    sleep 0.5
    clipboard_text
}

# Starts sarovel.exe of the folder and waits for its window, whose id goes into window.
start_window() {
    wine_run "$1/sarovel.exe" </dev/null >"$work/window.log" 2>&1 &
    window=$(window_titled "사로벨 3.7.7") || fail "the window of $1/sarovel.exe did not open"
}

# Alt+X closes the window, which writes its settings; wine ends with it.
close_window() {
    xdotool windowactivate --sync "$window" key --clearmodifiers alt+x 2>/dev/null ||
        xdotool key --clearmodifiers alt+x
    wineserver -w
}

# What srvl.exe prints for a lookup, with the line feeds a Windows program writes.
srvl_lookup() {
    wine_run "$1/srvl.exe" lookup 요 3:16
}

# The window's lookup of 요 3:16: F3 enters the lookup with the focus in its entry.
window_lookup() {
    local window=$1
    xdotool windowactivate --sync "$window" 2>/dev/null || true
    xdotool key --clearmodifiers F3
    sleep 1
    case "$(title_of "$window")" in
    *"성경절찾기"*) ;;
    *) fail "F3 did not enter the lookup: $(title_of "$window")" ;;
    esac
    xdotool key --clearmodifiers ctrl+a
    paste_text "요 3:16"
    xdotool key --clearmodifiers Return
    sleep 2
}

same_text() {
    diff <(printf '%s\n' "$1" | tr -d '\r') <(printf '%s\n' "$2" | tr -d '\r') >&2
}

portable_check() {
    local dir="$work/portable" expected pane
    mkdir -p "$dir"
    (cd "$dir" && cmake -E tar xf "$zip")
    dir=$(find "$dir" -mindepth 1 -maxdepth 1 -type d | head -n1)
    [ -f "$dir/srvl.opt" ] || fail "the zip has no srvl.opt beside the programs"

    expected=$(srvl_lookup "$dir")
    case "$expected" in
    *"(요 3:16, 개역) 『하나님이 세상을 이처럼 사랑하사"*) ;;
    *) fail "the portable srvl.exe did not look up 요 3:16: $expected" ;;
    esac

    start_window "$dir"
    sleep 2
    window_lookup "$window"
    import -window root "$shots/portable-lookup.png"
    pane=$(copy_lookup_pane "$window")
    same_text "$expected" "$pane" || fail "the window's pane differs from srvl.exe lookup 요 3:16"
    close_window
    grep -q '최종=성경절찾기' <(iconv -f CP949 -t UTF-8 "$dir/srvl.opt" 2>/dev/null ||
        cat "$dir/srvl.opt") || fail "the portable window kept no settings beside itself"
    echo "portable copy: srvl.exe and the window look up 요 3:16 alike; settings beside it"
}

installer_check() {
    local program_dir="$WINEPREFIX/drive_c/Program Files/Sarovel"
    local appdata="$WINEPREFIX/drive_c/users/$(id -un)/AppData/Roaming/sarovel"
    local menu="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/사로벨.lnk"
    local out
    rm -rf "$appdata"
    wine_run "$setup" /S
    wineserver -w
    for file in bin/sarovel.exe bin/srvl.exe bin/Qt6Widgets.dll bin/plugins/platforms/qwindows.dll \
        share/sarovel/korhrv1.bdf share/sarovel/srvl.opt share/sarovel/manual/index.html \
        uninstall.exe; do
        [ -f "$program_dir/$file" ] || fail "the installer left out $file"
    done
    [ -f "$menu" ] || fail "the installer made no Start-menu entry"

    out=$(srvl_lookup "$program_dir/bin")
    case "$out" in
    *"(요 3:16, 개역) 『하나님이 세상을 이처럼 사랑하사"*"(요 3:16, KJV) 『For God so loved"*) ;;
    *) fail "the installed srvl.exe did not look up 요 3:16 with the shipped settings: $out" ;;
    esac
    [ -f "$appdata/srvl.opt" ] || fail "the installed srvl.exe seeded no %APPDATA%\\sarovel\\srvl.opt"
    [ ! -f "$program_dir/bin/srvl.opt" ] || fail "the installed program wrote srvl.opt beside itself"

    start_window "$program_dir/bin"
    sleep 2
    window_lookup "$window"
    import -window root "$shots/installed-lookup.png"
    same_text "$out" "$(copy_lookup_pane "$window")" ||
        fail "the installed window's pane differs from srvl.exe lookup 요 3:16"
    close_window

    wine_run "$program_dir/uninstall.exe" /S
    wineserver -w
    [ ! -e "$program_dir/bin" ] || fail "the uninstaller left the programs"
    [ ! -f "$menu" ] || fail "the uninstaller left the Start-menu entry"
    [ -f "$appdata/srvl.opt" ] || fail "the uninstaller removed the user's settings"
    echo "installer: installed, looked up 요 3:16 in srvl.exe and the window, uninstalled;" \
        "the user's settings stay"
}

wine_run cmd /c exit 0
place_korean_fonts
portable_check
installer_check
