; The Windows installer of 사로벨: one installation for every user of the machine, in Program
; Files, with a Start-menu entry and an uninstaller. The settings each user's 사로벨 writes in
; %APPDATA%\sarovel\ stay when it is uninstalled.
;
; makensis -INPUTCHARSET UTF8 -DVERSION=3.7.7 -DSTAGE=<installed tree> -DOUTFILE=<setup.exe>
;     -DINSTALLED_FILES=<file list> sarovel.nsi
; STAGE is a `cmake --install` of the Windows build: bin\ with the programs and their runtime,
; share\sarovel\ with the Bible data, the first settings and the manual. INSTALLED_FILES
; (scripts/windows-package.sh writes it) deletes each file of STAGE by name, then removes its
; folders deepest first where they are empty, so that a file a user added (an imported
; translation in share\sarovel\) keeps its folder.

; A 64-bit installer for the 64-bit program (a 64-bit Windows runs both; this one needs no
; 32-bit layer under wine either).
Target amd64-unicode
!include "MUI2.nsh"

Name "사로벨 ${VERSION}"
OutFile "${OUTFILE}"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Sarovel"
InstallDir "$PROGRAMFILES64\Sarovel"
; An upgrade goes where the installed copy is, so no second copy lives without an uninstall entry.
InstallDirRegKey HKLM "${UNINSTALL_KEY}" "InstallLocation"
RequestExecutionLevel admin
SetCompressor /SOLID lzma

!define MUI_ICON "${__FILEDIR__}/sarovel.ico"
!define MUI_UNICON "${__FILEDIR__}/sarovel.ico"

!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Korean"

VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=${LANG_KOREAN} "ProductName" "사로벨"
VIAddVersionKey /LANG=${LANG_KOREAN} "FileDescription" "사로벨 설치"
VIAddVersionKey /LANG=${LANG_KOREAN} "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_KOREAN} "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_KOREAN} "LegalCopyright" "GPL-2.0-or-later"

Section "사로벨"
    SetShellVarContext all
    ; A new version overwrites the old one's files; files a user added stay.
    SetOutPath "$INSTDIR"
    File /r "${STAGE}/bin"
    File /r "${STAGE}/share"
    WriteUninstaller "$INSTDIR\uninstall.exe"
    CreateShortcut "$SMPROGRAMS\사로벨.lnk" "$INSTDIR\bin\sarovel.exe" "" \
        "$INSTDIR\bin\sarovel.exe" 0
    SetRegView 64
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "사로벨 ${VERSION}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "사로벨"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\bin\sarovel.exe"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

; Only what the installer put there goes, file by file: a file a user added to its folders stays,
; and so does %APPDATA%\sarovel\, which is the user's.
Section "Uninstall"
    SetShellVarContext all
    Delete "$SMPROGRAMS\사로벨.lnk"
    !include "${INSTALLED_FILES}"
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"
    SetRegView 64
    DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
