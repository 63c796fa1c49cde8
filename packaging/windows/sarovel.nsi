; The Windows installer of 사로벨: one installation for every user of the machine, in Program
; Files, with a Start-menu entry and an uninstaller. The settings each user's 사로벨 writes in
; %APPDATA%\sarovel\ stay when it is uninstalled.
;
; makensis -INPUTCHARSET UTF8 -DVERSION=3.7.7 -DSTAGE=<installed tree> -DOUTFILE=<setup.exe>
;     -DINSTALLED_FILES=<file list> sarovel.nsi
; STAGE is a `cmake --install` of the Windows build: bin\ with the programs and their runtime,
; share\sarovel\ with the Bible data, the first settings and the manual, licenses\ with the
; licence texts. INSTALLED_FILES (scripts/windows-package.sh writes it) names each file of
; STAGE, then each folder, deepest first.
;
; A running 사로벨 keeps its files locked, so neither the installer nor the uninstaller touches
; a file while one runs: they ask for it to be closed (Retry / Cancel), and a silent run (/S)
; ends with exit code 2 instead. An upgrade writes the new files over the old ones and only then
; removes what the previous version installed and this one does not; a file someone added (an
; imported translation in share\sarovel\) stays.

; A 64-bit installer for the 64-bit program (a 64-bit Windows runs both; this one needs no
; 32-bit layer under wine either).
Target amd64-unicode
!include "MUI2.nsh"
!include "LogicLib.nsh"
!include "TextFunc.nsh"
!include "StrFunc.nsh"
${StrStr}
!include "${INSTALLED_FILES}"

Name "사로벨 ${VERSION}"
OutFile "${OUTFILE}"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Sarovel"
InstallDir "$PROGRAMFILES64\Sarovel"
; An upgrade goes where the installed copy is, so no second copy lives without an uninstall entry.
InstallDirRegKey HKLM "${UNINSTALL_KEY}" "InstallLocation"
RequestExecutionLevel admin
SetCompressor /SOLID lzma
BrandingText "사로벨 ${VERSION}"
; A file that cannot be written is retried or the installation stops; it is never skipped.
AllowSkipFiles off

; What this installation holds, beside its files, for the next version's upgrade.
!define INSTALLED_LIST "installed-files.txt"
; The mark every program of 사로벨 holds while it runs (base/runningmark_win.cpp).
!define RUNNING_MARK "Sarovel.Running"
!define SYNCHRONIZE 0x00100000
!define ERROR_ACCESS_DENIED 5
; Exit code of a silent run that stopped before touching a file (NSIS's own for a script's stop).
!define EXIT_STOPPED 2

!define MUI_ICON "${__FILEDIR__}/sarovel.ico"
!define MUI_UNICON "${__FILEDIR__}/sarovel.ico"
!define MUI_ABORTWARNING
!define MUI_UNABORTWARNING

!define MUI_WELCOMEPAGE_TEXT "이 프로그램은 사로벨 ${VERSION}을(를) 설치합니다. 사로벨은 낱말로 \
    성구를 찾고, 성경절을 여러 번역판에서 찾아 인용문으로 만들고, 여러 번역판을 나란히 놓고 \
    읽는 성경 공부 프로그램입니다.$\r$\n$\r$\n이미 설치된 사로벨은 새 판으로 바뀌며, 각 사용자의 \
    설정과 사용자가 더한 번역판은 그대로 남습니다.$\r$\n$\r$\n$_CLICK"
!insertmacro MUI_PAGE_WELCOME
; The GPL asks no consent to use the program: the page shows it with a plain Next button.
!define MUI_LICENSEPAGE_TEXT_TOP "사로벨은 GNU 일반 공중 사용 허가서(GPL) 2판 또는 (선택에 \
    따라) 그 이후 판에 따라 배포되는 자유 소프트웨어입니다."
!define MUI_LICENSEPAGE_TEXT_BOTTOM "이 허가서는 프로그램을 쓰는 데 동의를 요구하지 않으며, \
    프로그램을 복제하거나 고쳐서 배포할 때의 조건을 정합니다. 함께 쓰는 Qt와 성경 본문, \
    아이콘의 허가서는 설치 폴더의 licenses 폴더에 있습니다."
!define MUI_LICENSEPAGE_BUTTON "$(^NextBtn)"
!insertmacro MUI_PAGE_LICENSE "${STAGE}/licenses/Sarovel-GPL-2.0-or-later.txt"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_RUN
!define MUI_FINISHPAGE_RUN_TEXT "사로벨 실행"
!define MUI_FINISHPAGE_RUN_FUNCTION StartSarovel
!insertmacro MUI_PAGE_FINISH

!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Korean"

VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=${LANG_KOREAN} "ProductName" "사로벨"
VIAddVersionKey /LANG=${LANG_KOREAN} "FileDescription" "사로벨 설치"
VIAddVersionKey /LANG=${LANG_KOREAN} "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_KOREAN} "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_KOREAN} "LegalCopyright" "GPL-2.0-or-later"

; The functions both the installer and the uninstaller call, once each (NSIS names the
; uninstaller's with "un.").
!macro SAROVEL_SHARED_FUNCTIONS UN
; $0 = 1 while a program of 사로벨 runs: its mark exists, in this session or in any. Another
; user's mark may refuse us access, which still says that it exists.
Function ${UN}IsSarovelRunning
    StrCpy $0 0
    ${For} $1 0 1
        ${If} $1 == 0
            StrCpy $2 "${RUNNING_MARK}"
        ${Else}
            StrCpy $2 "Global\${RUNNING_MARK}"
        ${EndIf}
        System::Call 'kernel32::OpenMutexW(i ${SYNCHRONIZE}, i 0, w r2) p.r3 ?e'
        Pop $4
        ${If} $3 != 0
            System::Call 'kernel32::CloseHandle(p r3)'
            StrCpy $0 1
        ${ElseIf} $4 = ${ERROR_ACCESS_DENIED}
            StrCpy $0 1
        ${EndIf}
    ${Next}
FunctionEnd

; Returns once no program of 사로벨 runs; the user may give up instead, and a silent run gives
; up at once. Either way nothing has been touched.
Function ${UN}WaitUntilSarovelCloses
    ${Do}
        Call ${UN}IsSarovelRunning
        ${IfThen} $0 == 0 ${|} Return ${|}
        MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION \
            "사로벨이 실행 중입니다.$\r$\n$\r$\n사로벨의 창과 srvl을 모두 닫은 뒤 다시 \
            시도하십시오. 취소하면 아무 파일도 바꾸지 않고 끝냅니다." \
            /SD IDCANCEL IDRETRY retry
        SetErrorLevel ${EXIT_STOPPED}
        Quit
        retry:
    ${Loop}
FunctionEnd
!macroend
!insertmacro SAROVEL_SHARED_FUNCTIONS ""
!insertmacro SAROVEL_SHARED_FUNCTIONS "un."

; Checks, for each file this version installs, that the one in its place can be replaced: a
; program of 사로벨 the mark did not show (or another program holding a file) stops the
; installation here, before any file is touched.
!macro SAROVEL_CHECK_REPLACEABLE KIND PATH
    !if "${KIND}" == "file"
        StrCpy $1 "$INSTDIR\${PATH}"
        Call CheckReplaceable
    !endif
!macroend
Function CheckReplaceable
    ${DoWhile} ${FileExists} $1
        ClearErrors
        FileOpen $2 $1 a
        ${IfNot} ${Errors}
            FileClose $2
            Return
        ${EndIf}
        MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION \
            "다음 파일을 바꿀 수 없습니다:$\r$\n$1$\r$\n$\r$\n이 파일을 쓰는 프로그램(사로벨 \
            등)을 닫은 뒤 다시 시도하십시오. 취소하면 아무 파일도 바꾸지 않고 끝냅니다." \
            /SD IDCANCEL IDRETRY retry
        SetErrorLevel ${EXIT_STOPPED}
        Quit
        retry:
    ${Loop}
FunctionEnd

; $0 = 1 when this version installs the path ($1, as the list writes it).
!macro SAROVEL_IS_INSTALLED_PATH KIND PATH
    !if "${KIND}" == "file"
        StrCmp $1 "${PATH}" 0 +3
    !else
        StrCmp $1 "${PATH}\" 0 +3
    !endif
    StrCpy $0 1
    Return
!macroend
Function IsInstalledPath
    !insertmacro SAROVEL_INSTALLED_PATHS SAROVEL_IS_INSTALLED_PATH
    StrCpy $0 0
FunctionEnd

; The list of this version's files and folders (a folder ends in "\"), one a line, in UTF-16.
!macro SAROVEL_WRITE_INSTALLED_PATH KIND PATH
    !if "${KIND}" == "file"
        FileWriteUTF16LE $2 "${PATH}$\r$\n"
    !else
        FileWriteUTF16LE $2 "${PATH}\$\r$\n"
    !endif
!macroend
Function WriteInstalledList
    FileOpen $2 "$INSTDIR\${INSTALLED_LIST}" w
    FileWriteWord $2 0xFEFF
    !insertmacro SAROVEL_INSTALLED_PATHS SAROVEL_WRITE_INSTALLED_PATH
    FileClose $2
FunctionEnd

; $0 = 1 when a line of the list names a path inside the installation (no drive, no "..", not
; from the root): a list someone changed in a folder users may write sends the elevated
; installer nowhere else.
Function IsInsideInstallation
    StrCpy $0 0
    StrCpy $2 $1 1
    ${IfThen} $2 == "\" ${|} Return ${|}
    ${StrStr} $2 $1 ":"
    ${IfThen} $2 != "" ${|} Return ${|}
    ${StrStr} $2 $1 ".."
    ${IfThen} $2 != "" ${|} Return ${|}
    StrCpy $0 1
FunctionEnd

; What the previous version's list names and this version does not install goes: its files, then
; its folders where they are empty. A first installation has no list.
Function RemoveStalePaths
    ClearErrors
    FileOpen $5 "$INSTDIR\${INSTALLED_LIST}" r
    ${IfThen} ${Errors} ${|} Return ${|}
    FileReadWord $5 $1 ; the byte-order mark
    ${Do}
        ClearErrors
        FileReadUTF16LE $5 $1
        ${IfThen} ${Errors} ${|} ${ExitDo} ${|}
        ${TrimNewLines} $1 $1
        ${IfThen} $1 == "" ${|} ${Continue} ${|}
        Call IsInsideInstallation
        ${IfThen} $0 == 0 ${|} ${Continue} ${|}
        Call IsInstalledPath
        ${IfThen} $0 == 1 ${|} ${Continue} ${|}
        StrCpy $2 $1 "" -1
        ${If} $2 == "\"
            RMDir "$INSTDIR\$1"
        ${Else}
            Delete "$INSTDIR\$1"
        ${EndIf}
    ${Loop}
    FileClose $5
FunctionEnd

Function .onInit
    Call WaitUntilSarovelCloses
FunctionEnd

Section "사로벨"
    SetShellVarContext all
    ; 사로벨 may have been started while the pages were shown.
    Call WaitUntilSarovelCloses
    !insertmacro SAROVEL_INSTALLED_PATHS SAROVEL_CHECK_REPLACEABLE
    ; A new version overwrites the old one's files, so that every file stays in place even if
    ; one cannot be written after all; files a user added stay.
    SetOutPath "$INSTDIR"
    File /r "${STAGE}/bin"
    File /r "${STAGE}/share"
    File /r "${STAGE}/licenses"
    Call RemoveStalePaths
    Call WriteInstalledList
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

; The installer runs elevated; the shell starts 사로벨 as the user who is signed in instead.
Function StartSarovel
    Exec '"$WINDIR\explorer.exe" "$INSTDIR\bin\sarovel.exe"'
FunctionEnd

Function un.onInit
    Call un.WaitUntilSarovelCloses
FunctionEnd

; Only what the installer put there goes: a file a user added to its folders stays, with its
; folder, and so does %APPDATA%\sarovel\, which is the user's.
!macro SAROVEL_UNINSTALL_PATH KIND PATH
    !if "${KIND}" == "file"
        Delete "$INSTDIR\${PATH}"
    !else
        RMDir "$INSTDIR\${PATH}"
    !endif
!macroend
Section "Uninstall"
    SetShellVarContext all
    Call un.WaitUntilSarovelCloses
    Delete "$SMPROGRAMS\사로벨.lnk"
    !insertmacro SAROVEL_INSTALLED_PATHS SAROVEL_UNINSTALL_PATH
    Delete "$INSTDIR\${INSTALLED_LIST}"
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"
    SetRegView 64
    DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
