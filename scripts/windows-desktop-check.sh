#!/usr/bin/env bash
# Checks what a Windows user downloads, under wine on the X display DISPLAY, as the user would:
#   the portable zip, unpacked: the licence texts; the programs carry their manifest; srvl.exe
#   looks up 요 3:16; the window opens with its Korean caption, a lookup of 요 3:16 typed into it
#   fills its pane with what srvl.exe prints; srvl.exe import lists the KJV module placed in
#   %APPDATA%\Sword;
#   the installer: a silent install (/S) into Program Files with its Start-menu entry and the
#   licence texts, the installed srvl.exe and window, which keep their settings in
#   %APPDATA%\sarovel\; a silent upgrade and uninstall while the window runs, which stop with
#   exit code 2 and touch no file; a silent uninstall that leaves those settings; its Korean
#   pages, started while the window runs; an installation into another folder (/D=) that a
#   second silent install upgrades in place, with one uninstall entry, removing what only an
#   older version installed, and whose uninstaller removes the installed files and leaves a
#   file a user added to share\sarovel.
#   With FAKES (the folder of the fake HWP and fake Word), the portable window's lookup of
#   요 3:16 sent with "한글 2010으로" and with "MS Word로" reaches each fake byte for byte.
# Usage: scripts/windows-desktop-check.sh BUILD ZIP SETUP [FAKES]
# The wine prefix is BUILD/wine-desktop/, with Korean fonts placed as Windows keeps them.
# Screenshots of the window and the installer's pages go to BUILD/screenshots/.
set -euo pipefail
cd "$(dirname "$0")/.."
# The window is the real one on the display, whichever platform the caller's tests use.
unset QT_QPA_PLATFORM
build=$(realpath "$1")
zip=$(realpath "$2")
setup=$(realpath "$3")
fakes=${4:+$(realpath "$4")}
fakes_running=0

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

# Waits for every program of the prefix to end; a stuck one fails the check.
wait_for_wine() {
    timeout 120 wineserver -w && return 0
    import -window root "$shots/wine-stuck.png" || true
    fail "wine's programs did not end within 2 minutes (see wine-stuck.png)"
}

# Alt+X closes the window, which writes its settings; wine ends with it. Fake word processors
# end after the window, as the user's word processors would stay.
close_window() {
    xdotool windowactivate --sync "$window" key --clearmodifiers alt+x 2>/dev/null ||
        xdotool key --clearmodifiers alt+x
    if [ "$fakes_running" = 1 ]; then
        for _ in $(seq 120); do
            xdotool getwindowname "$window" >/dev/null 2>&1 || break
            sleep 0.5
        done
        timeout 60 scripts/wine-run.sh "$wine_dir" taskkill /F /IM fakehwp.exe /IM fakeword.exe \
            >/dev/null 2>&1 || true
        fakes_running=0
    fi
    wait_for_wine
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
    type_reference
}

# 요 3:16 into the entry, which has the focus, and Return.
type_reference() {
    xdotool key --clearmodifiers ctrl+a
    paste_text "요 3:16"
    xdotool key --clearmodifiers Return
    sleep 2
}

# A fake word processor of FAKES, started in the window's prefix, which creates its output file
# once the window can reach it. It runs until the window has closed.
start_fake() {
    local output=$1
    shift
    rm -f "$output"
    wine_run "$fakes/$1" "${@:2}" </dev/null >/dev/null 2>&1 &
    fakes_running=1
    for _ in $(seq 120); do
        [ -f "$output" ] && return 0
        sleep 0.5
    done
    fail "$1 did not start within 60 s"
}

# Waits until the fake's output file holds as many bytes as expected, then compares them.
same_bytes_received() {
    local expected=$1 received=$2 size
    size=$(stat -c %s "$expected")
    for _ in $(seq 60); do
        [ "$(stat -c %s "$received")" -ge "$size" ] && break
        sleep 0.5
    done
    sleep 0.5
    cmp "$expected" "$received" >&2 || {
        echo "expected:" >&2
        iconv -f UTF-16LE -t UTF-8 "$expected" | od -c | tail -n 8 >&2
        echo "received:" >&2
        iconv -f UTF-16LE -t UTF-8 "$received" 2>/dev/null | od -c | tail -n 8 >&2
        return 1
    }
}

# What a lookup sends to a word processor, from the lines srvl.exe prints (blank ones are the
# pane's spacing): every text ends in an empty line. MS Word receives each text as it stands;
# HWP receives the staged texts as one paste, one paragraph apart, with the clipboard's CR LF.
word_processor_bytes() {
    local lines=$1 kind=$2 line first=1
    while IFS= read -r line; do
        [ -n "$line" ] || continue
        if [ "$kind" = word ]; then
            printf '%s\n\n' "$line"
        else
            [ "$first" = 1 ] || printf '\r\n'
            printf '%s\r\n\r\n' "$line"
        fi
        first=0
    done < <(printf '%s\n' "$lines" | tr -d '\r') | iconv -f UTF-8 -t UTF-16LE
}

# The portable window's lookup of 요 3:16 sent to HWP 2010 (Alt+W ticks "한글 2010으로") and
# then to MS Word (Alt+W unticks it, Alt+M ticks "MS Word로"), each received by its fake.
# Alt+D puts the focus back into the entry; F3 would enter the lookup anew and reload the
# switches from the settings.
handover_check() {
    local lines=$1
    word_processor_bytes "$lines" hwp >"$work/hwp-expected.txt"
    word_processor_bytes "$lines" word >"$work/word-expected.txt"

    start_fake "$work/hwp-received.txt" fakehwp.exe "HwpApp : 8.0" "Z:$work/hwp-received.txt"
    xdotool windowactivate --sync "$window" 2>/dev/null || true
    xdotool key --clearmodifiers alt+w alt+d
    type_reference
    import -window root "$shots/portable-to-hwp.png"
    same_bytes_received "$work/hwp-expected.txt" "$work/hwp-received.txt" ||
        fail "the fake HWP did not receive the lookup of 요 3:16 as the window sends it"

    start_fake "$work/word-received.txt" fakeword.exe "Z:$work/word-received.txt"
    xdotool windowactivate --sync "$window" 2>/dev/null || true
    xdotool key --clearmodifiers alt+w alt+m alt+d
    type_reference
    import -window root "$shots/portable-to-word.png"
    same_bytes_received "$work/word-expected.txt" "$work/word-received.txt" ||
        fail "the fake Word did not receive the lookup of 요 3:16 as the window sends it"
}

same_text() {
    diff <(printf '%s\n' "$1" | tr -d '\r') <(printf '%s\n' "$2" | tr -d '\r') >&2
}

# Windows reads a program's manifest from its resource of type RT_MANIFEST (24) with id 1.
manifest_check() {
    local exe=$1 part
    x86_64-w64-mingw32-objdump -p "$exe" | awk '
        /^[0-9a-f]+   Entry: ID: / { manifests = ($4 == "0x000018,") }
        manifests && /^[0-9a-f]+     Entry: ID: 0x000001,/ { found = 1 }
        END { exit !found }' || fail "$(basename "$exe") has no manifest resource (RT_MANIFEST 1)"
    for part in '<requestedExecutionLevel level="asInvoker"' \
        'name="Microsoft.Windows.Common-Controls" version="6.0.0.0"' \
        '>true/pm</dpiAware>' '>PerMonitorV2</dpiAwareness>' \
        '{35138b9a-5d96-4fbd-8e2d-a2440225f93a}' '{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}' \
        '{1f676c76-80e1-4239-95bb-83d0f6d0da78}' '{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}'; do
        grep -aqF "$part" "$exe" || fail "the manifest of $(basename "$exe") lacks $part"
    done
}

# The licence texts of srvl-import.exe's libsword and zlib, where the folder has it, as NAME:TEXT.
sword_licences() {
    [ -n "$(find "$1" -maxdepth 2 -name srvl-import.exe)" ] || return 0
    echo SWORD.txt:scripts/build-sword-mingw.sh SWORD-copyright.txt:CrossWire \
        zlib-copyright.txt:Gailly
}

# The licence texts a download carries in licenses\ of the folder, with Windows' line ends.
licences_check() {
    local dir=$1/licenses where=$2 file
    for file in Sarovel-GPL-2.0-or-later.txt:"GNU GENERAL PUBLIC LICENSE" \
        Qt-LGPL-3.0.txt:"qtbase-everywhere-src-" LGPL-3.0.txt:"GNU LESSER GENERAL PUBLIC LICENSE" \
        GPL-3.0.txt:"GNU GENERAL PUBLIC LICENSE" Qt-copyright.txt:"Files: src/3rdparty/" \
        Bible-texts.txt:"대한성서공회" Adwaita-icons.txt:"CC-BY-SA-3.0" \
        mingw-w64-runtime.txt:"winpthreads" $(sword_licences "$1"); do
        [ -f "$dir/${file%%:*}" ] || fail "$where has no licenses\\${file%%:*}"
        grep -qF "${file#*:}" "$dir/${file%%:*}" ||
            fail "licenses\\${file%%:*} of $where lacks \"${file#*:}\""
        if grep -q $'[^\r]$' "$dir/${file%%:*}"; then
            fail "licenses\\${file%%:*} of $where has lines without CR LF"
        fi
    done
    # Qt for Windows is built from the source of Debian's qt6-base of this machine.
    local debian upstream
    debian=$(dpkg-query -W -f='${Version}' qt6-base-dev)
    upstream=${debian%%+*}
    grep -qF "Qt ${upstream#*:} " "$dir/Qt-LGPL-3.0.txt" && grep -qF "$debian" "$dir/Qt-LGPL-3.0.txt" ||
        fail "licenses\\Qt-LGPL-3.0.txt of $where names not Qt ${upstream#*:} and qt6-base $debian"
}

portable_check() {
    local dir="$work/portable" expected pane
    mkdir -p "$dir"
    (cd "$dir" && cmake -E tar xf "$zip")
    dir=$(find "$dir" -mindepth 1 -maxdepth 1 -type d | head -n1)
    [ -f "$dir/srvl.opt" ] || fail "the zip has no srvl.opt beside the programs"
    licences_check "$dir" "the zip"
    manifest_check "$dir/sarovel.exe"
    manifest_check "$dir/srvl.exe"
    manifest_check "$dir/srvl-import.exe"
    manifest_check "$dir/srvl-sync.exe"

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
    if [ -n "$fakes" ]; then
        handover_check "$expected"
        echo "portable copy: the window's lookup reaches the fake HWP 2010 and the fake Word"
    fi
    close_window
    grep -q '최종=성경절찾기' <(iconv -f CP949 -t UTF-8 "$dir/srvl.opt" 2>/dev/null ||
        cat "$dir/srvl.opt") || fail "the portable window kept no settings beside itself"
    echo "portable copy: the programs carry their manifest (DPI, common controls 6, OS list)"
    echo "portable copy: srvl.exe and the window look up 요 3:16 alike; settings beside it;" \
        "the licence texts in licenses\\"
    import_list_check "$dir"
}

# srvl.exe import finds a module where Windows programs keep them, in the user's %APPDATA%.
import_list_check() {
    local sword="$WINEPREFIX/drive_c/users/$(id -un)/AppData/Roaming/Sword" listed
    [ -f /usr/share/sword/mods.d/engKJV2006eb.conf ] || fail "sword-text-kjv is not installed"
    rm -rf "$sword"
    mkdir -p "$sword/mods.d" "$sword/modules/texts/ztext"
    cp /usr/share/sword/mods.d/engKJV2006eb.conf "$sword/mods.d/"
    cp -r /usr/share/sword/modules/texts/ztext/engKJV2006eb "$sword/modules/texts/ztext/"
    listed=$(wine_run "$1/srvl.exe" import --list </dev/null 2>&1 | tr -d '\r')
    rm -rf "$sword"
    case "$listed" in
    *"engKJV2006eb  King James Version  [KJV]  Public Domain  → 영문KJV"*) ;;
    *) fail "the portable srvl.exe import did not list the KJV module in %APPDATA%\\Sword: $listed" ;;
    esac
    echo "portable copy: srvl.exe import lists the KJV module in %APPDATA%\\Sword"
}

installer_check() {
    local program_dir="$WINEPREFIX/drive_c/Program Files/Sarovel"
    local appdata="$WINEPREFIX/drive_c/users/$(id -un)/AppData/Roaming/sarovel"
    local menu="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/사로벨.lnk"
    local out
    rm -rf "$appdata"
    wine_run "$setup" /S
    wait_for_wine
    for file in bin/sarovel.exe bin/srvl.exe bin/srvl-import.exe bin/srvl-sync.exe \
        bin/Qt6Widgets.dll \
        bin/plugins/platforms/qwindows.dll \
        bin/icons/Adwaita/index.theme bin/icons/Adwaita/24x24/legacy/document-save.png \
        share/sarovel/korhrv1.bdf share/sarovel/srvl.opt share/sarovel/manual/index.html \
        uninstall.exe; do
        [ -f "$program_dir/$file" ] || fail "the installer left out $file"
    done
    [ -f "$menu" ] || fail "the installer made no Start-menu entry"
    licences_check "$program_dir" "the installation"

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
    while_running_check "$program_dir"
    close_window
    # The window takes keys only a moment after it shows.
    start_window "$program_dir/bin"
    sleep 2
    close_window

    wine_run "$program_dir/uninstall.exe" /S
    wait_for_wine
    [ ! -e "$program_dir/bin" ] || fail "the uninstaller left the programs"
    [ ! -f "$menu" ] || fail "the uninstaller left the Start-menu entry"
    [ -f "$appdata/srvl.opt" ] || fail "the uninstaller removed the user's settings"
    echo "installer: installed, looked up 요 3:16 in srvl.exe and the window, uninstalled;" \
        "the user's settings stay"
    echo "installer: an upgrade or uninstall while the window runs stops with exit code 2," \
        "every file intact; the window starts again afterwards"
}

# Each file of the folder with its checksum.
checksums_of() {
    (cd "$1" && find . -type f -print0 | LC_ALL=C sort -z | xargs -0 md5sum)
}

# A silent upgrade and a silent uninstall while the installation's window runs: both stop with
# exit code 2 before touching a file. The uninstaller runs in place (_?=), as its copy in the
# temporary folder would end at once without the real exit code.
while_running_check() {
    local dir=$1 before status
    before=$(checksums_of "$dir")
    status=0
    wine_run "$setup" /S || status=$?
    [ "$status" = 2 ] || fail "a silent upgrade while 사로벨 runs ended with $status, not 2"
    [ "$(checksums_of "$dir")" = "$before" ] || fail "a silent upgrade while 사로벨 runs changed files"
    # Wine quotes an argument with a space, and the uninstaller takes _?= only unquoted: the
    # folder goes as words.
    local in_place
    read -ra in_place <<<"_?=$(windows_path_of "$dir")"
    status=0
    wine_run "$dir/uninstall.exe" /S "${in_place[@]}" || status=$?
    [ "$status" = 2 ] || fail "a silent uninstall while 사로벨 runs ended with $status, not 2"
    [ "$(checksums_of "$dir")" = "$before" ] || fail "a silent uninstall while 사로벨 runs changed files"
}

# The Windows path of a folder in the prefix's drive C.
windows_path_of() {
    local path=${1#"$WINEPREFIX/drive_c/"}
    printf 'C:\\%s' "${path//\//\\}"
}

# Waits up to 60 s for the window to be gone.
wait_until_closed() {
    for _ in $(seq 120); do
        xdotool getwindowname "$1" >/dev/null 2>&1 || return 0
        sleep 0.5
    done
    fail "$2 did not close"
}

# The installer as a user meets it, in Korean, while the installation's window runs: it asks
# for 사로벨 to be closed, and once it is, Retry goes on to its pages (welcome, licence, folder,
# progress, finish); Esc asks before it cancels; the finish page's "사로벨 실행" starts the
# window. Each page's screenshot goes to BUILD/screenshots/installer-*.png.
installer_pages_check() {
    local program_dir="$WINEPREFIX/drive_c/Program Files/Sarovel" setup_window stamp
    wine_run "$setup" /S
    wait_for_wine
    start_window "$program_dir/bin"
    wine_run "$setup" </dev/null >/dev/null 2>&1 &
    sleep 3
    setup_window=$(window_titled "사로벨 3.7.7 설치") || fail "the installer did not start"
    import -window root "$shots/installer-running.png"
    xdotool windowactivate --sync "$window" key --clearmodifiers alt+x
    wait_until_closed "$window" "the window"
    xdotool windowactivate --sync "$setup_window" key --clearmodifiers Return
    sleep 2
    setup_window=$(window_titled "사로벨 3.7.7 설치") ||
        fail "the installer did not go on once 사로벨 was closed"
    import -window root "$shots/installer-welcome.png"
    xdotool windowactivate --sync "$setup_window" key --clearmodifiers Escape
    sleep 1
    import -window root "$shots/installer-cancel.png"
    xdotool key --clearmodifiers n
    sleep 1
    xdotool windowactivate --sync "$setup_window" key --clearmodifiers Return
    sleep 1
    import -window root "$shots/installer-licence.png"
    xdotool key --clearmodifiers Return
    sleep 1
    import -window root "$shots/installer-folder.png"
    stamp="$work/before-install"
    touch "$stamp"
    xdotool key --clearmodifiers Return
    for _ in $(seq 120); do
        [ "$program_dir/uninstall.exe" -nt "$stamp" ] && break
        sleep 0.5
    done
    [ "$program_dir/uninstall.exe" -nt "$stamp" ] || fail "the installer's pages installed nothing"
    sleep 2
    import -window root "$shots/installer-finish.png"
    xdotool windowactivate --sync "$setup_window" key --clearmodifiers Return
    wait_until_closed "$setup_window" "the installer's finish page"
    window=$(window_titled "사로벨 3.7.7  ") || fail "\"사로벨 실행\" did not start the window"
    sleep 2
    close_window
    wine_run "$program_dir/uninstall.exe" /S
    wait_for_wine
    echo "installer: its Korean pages, Esc asking first, retried once the window closed;" \
        "\"사로벨 실행\" starts the window (screenshots installer-*.png)"
}

uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall'

# The uninstall entries whose uninstaller lives in the folder (a Windows path).
uninstall_entries_in() {
    wine_run reg query "$uninstall_key" /s | tr -d '\r' |
        grep -E '^ +UninstallString ' | grep -cF "\"$1\\uninstall.exe\"" || true
}

# Makes the installation in the folder look like one of an older version that installed files
# this one does not (they are in its folder and in its list) and whose qt.conf differs. Its list
# also names a file outside the installation, as a list someone changed might.
pretend_older_version() {
    local dir=$1 list="$1/installed-files.txt"
    mkdir -p "$dir/share/sarovel/manual/old"
    printf 'not the installation'"'"'s\r\n' >"$dir/../outside.txt"
    printf '; an older version\r\n' >>"$dir/bin/qt.conf"
    printf 'an older plugin\r\n' >"$dir/bin/plugins/styles/qwindowsstyle.dll"
    printf '<p>an older page</p>\r\n' >"$dir/share/sarovel/manual/old/old.html"
    { iconv -f UTF-16 -t UTF-8 "$list"
        printf '%s\r\n' 'bin\plugins\styles\qwindowsstyle.dll' \
            'share\sarovel\manual\old\old.html' 'share\sarovel\manual\old\' \
            '..\outside.txt' "$(windows_path_of "$(realpath -m "$dir/../outside.txt")")"
    } | iconv -f UTF-8 -t UTF-16 >"$list.new"
    mv "$list.new" "$list"
}

# A file of the installation that another program holds as a running program holds its DLLs,
# without the running mark (a virus scanner, a copy of 사로벨 started after the installer
# looked): a silent upgrade stops with exit code 2 before it touches a file, neither writing the
# files it installs before the held one (bin\qt.conf) nor removing the older version's. The held
# file is one the installer writes last.
locked_upgrade_check() {
    local dir=$1 before status ready="$work/held" release="$work/release"
    before=$(checksums_of "$dir")
    rm -f "$ready" "$release"
    wine_run "$fakes/fileholder.exe" "$(windows_path_of "$dir")\\licenses\\Qt-LGPL-3.0.txt" \
        "Z:$ready" "Z:$release" </dev/null >/dev/null 2>&1 &
    for _ in $(seq 120); do
        [ -f "$ready" ] && break
        sleep 0.5
    done
    [ -f "$ready" ] || fail "fileholder.exe did not hold a file within 60 s"
    status=0
    wine_run "$setup" /S || status=$?
    touch "$release"
    [ "$status" = 2 ] || fail "a silent upgrade with a held file ended with $status, not 2"
    [ "$(checksums_of "$dir")" = "$before" ] || fail "a silent upgrade with a held file changed files"
    wait_for_wine
    echo "installer: a silent upgrade with a file held by another program stops with exit" \
        "code 2, every file intact"
}

# An installation in another folder is where a second silent install, given no folder, goes: one
# copy with one uninstall entry. Its uninstaller removes every file it installed and leaves a
# file a user added to share\sarovel (an imported translation) in its folder.
upgrade_check() {
    local folder='C:\Bible\Sarovel' program_dir="$WINEPREFIX/drive_c/Bible/Sarovel"
    local default_dir="$WINEPREFIX/drive_c/Program Files/Sarovel"
    local added="$program_dir/share/sarovel/engESV1.bdf" left
    wine_run "$setup" /S "/D=$folder"
    wait_for_wine
    [ -f "$program_dir/bin/sarovel.exe" ] || fail "the installer did not install into /D=$folder"
    printf 'a translation the user imported\r\n' >"$added"
    pretend_older_version "$program_dir"
    [ -z "$fakes" ] || locked_upgrade_check "$program_dir"

    wine_run "$setup" /S
    wait_for_wine
    for left in bin/plugins/styles/qwindowsstyle.dll share/sarovel/manual/old/old.html \
        share/sarovel/manual/old; do
        [ ! -e "$program_dir/$left" ] || fail "the upgrade left $left of the older version"
    done
    [ -f "$program_dir/../outside.txt" ] || fail "the upgrade removed a file outside the installation"
    if iconv -f UTF-16 -t UTF-8 "$program_dir/installed-files.txt" | grep -qF old.html; then
        fail "the upgrade kept the older version's files in installed-files.txt"
    fi
    [ ! -e "$default_dir/bin/sarovel.exe" ] ||
        fail "the upgrade went into Program Files, not where 사로벨 was installed"
    [ "$(uninstall_entries_in "$folder")" = 1 ] ||
        fail "not one uninstall entry for $folder: $(wine_run reg query "$uninstall_key" /s)"
    [ -f "$added" ] || fail "the upgrade removed the file the user added to share\\sarovel"

    wine_run "$program_dir/uninstall.exe" /S
    wait_for_wine
    left=$(find "$program_dir" -type f -printf '%P\n' 2>/dev/null || true)
    [ "$left" = share/sarovel/engESV1.bdf ] ||
        fail "the uninstaller did not leave exactly the user's file: ${left:-nothing}"
    [ "$(uninstall_entries_in "$folder")" = 0 ] || fail "the uninstaller left its uninstall entry"
    echo "installer: an upgrade stays in the installed folder with one uninstall entry and" \
        "removes the older version's files; the user's file in share\\sarovel stays, also" \
        "when uninstalled"
}

# The prefix is kept from run to run: what a run that failed half-way installed goes first, so
# that no installation of it is where the next one looks.
forget_installations() {
    wine_run reg delete "$uninstall_key\\Sarovel" /f >/dev/null 2>&1 || true
    rm -rf "$WINEPREFIX/drive_c/Program Files/Sarovel" "$WINEPREFIX/drive_c/Bible"
}

wine_run cmd /c exit 0
forget_installations
place_korean_fonts
portable_check
installer_check
installer_pages_check
upgrade_check
