; The Windows installer: a per-user install into the user's programs folder, with no administrator rights.
;
;   makensis /DVERSION=1.2.3 /DAPP_ID=com.orlisk.Focus /DSITE_URL=https://orlisk.com
;            /DPAYLOAD=<folder> /DICON=<file.ico> /DOUTFILE=<setup.exe> OrliskFocus.nsi
;
; PAYLOAD is the folder `cmake --install` lays out on Windows: OrliskFocus.exe and what windeployqt puts beside it.
; setup.exe /S installs silently (/D=<folder> as the last argument chooses the folder). The uninstaller keeps the
; user's data unless asked: the "My data" part on its page, or /REMOVEDATA with /S.

Unicode true
Target amd64-unicode
RequestExecutionLevel user
ManifestDPIAware true
ManifestSupportedOS all
SetCompressor /SOLID lzma

!include MUI2.nsh
!include LogicLib.nsh
!include FileFunc.nsh

!define PRODUCT "Orlisk Focus"
!define EXE "OrliskFocus.exe"
!define UNINSTALLER "uninstall.exe"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${APP_ID}"
!define RUN_KEY "Software\Microsoft\Windows\CurrentVersion\Run"
!define RUN_VALUE "SessionManager"
!define SHORTCUT "$SMPROGRAMS\${PRODUCT}.lnk"
; The program's data folder (its preferences, session history and crash log).
!define DATA_PARENT "$APPDATA\Orlisk"
!define DATA_FOLDER "$APPDATA\Orlisk\Focus"
; Held by the running program, opened without write sharing, for as long as it runs.
!define INSTANCE_LOCK "${DATA_FOLDER}\orlisk_focus_single_instance.lock"

Name "${PRODUCT}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\${PRODUCT}"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
BrandingText "${PRODUCT} ${VERSION}"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!define MUI_FINISHPAGE_RUN "$INSTDIR\${EXE}"
!define MUI_PAGE_CUSTOMFUNCTION_LEAVE DirectoryLeave
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_COMPONENTS
!insertmacro MUI_UNPAGE_INSTFILES

; The installer speaks the user's language when it is one of the program's.
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "French"
!insertmacro MUI_LANGUAGE "Arabic"

LangString FolderNotEmpty ${LANG_ENGLISH} "The folder $INSTDIR is not empty and holds no ${PRODUCT}. Choose an empty folder or the one ${PRODUCT} is installed in."
LangString FolderNotEmpty ${LANG_FRENCH} "Le dossier $INSTDIR n'est pas vide et ne contient pas ${PRODUCT}. Choisissez un dossier vide ou celui où ${PRODUCT} est installé."
LangString FolderNotEmpty ${LANG_ARABIC} "الفولدر $INSTDIR مش فاضي ومفيهوش ${PRODUCT}. اختار فولدر فاضي أو الفولدر اللي ${PRODUCT} متسطّب فيه."
LangString ProgramRunning ${LANG_ENGLISH} "${PRODUCT} is running. Close its window, then choose Retry."
LangString ProgramRunning ${LANG_FRENCH} "${PRODUCT} est ouvert. Fermez sa fenêtre, puis choisissez Réessayer."
LangString ProgramRunning ${LANG_ARABIC} "${PRODUCT} شغّال. اقفل الشبّاك بتاعه، وبعدين اختار إعادة المحاولة."
LangString DataSection ${LANG_ENGLISH} "My data: settings, session history, problem reports"
LangString DataSection ${LANG_FRENCH} "Mes données : réglages, historique des sessions, rapports d'incident"
LangString DataSection ${LANG_ARABIC} "بياناتي: الإعدادات وسجلّ الجلسات وتقارير المشاكل"

VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=${LANG_ENGLISH} "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "CompanyName" "Orlisk"
VIAddVersionKey /LANG=${LANG_ENGLISH} "FileDescription" "${PRODUCT} Setup"
VIAddVersionKey /LANG=${LANG_ENGLISH} "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "LegalCopyright" "Orlisk"

; $0 = 1 when $INSTDIR may take the program: missing, empty, or holding an installed copy (upgraded in place).
; The uninstaller removes the whole folder, so a folder with other files is never used.
Function CheckFolder
    StrCpy $0 1
    ${If} ${FileExists} "$INSTDIR\*.*"
    ${AndIfNot} ${FileExists} "$INSTDIR\${EXE}"
        FindFirst $1 $2 "$INSTDIR\*.*"
        ${DoWhile} $2 != ""
            ${If} $2 != "."
            ${AndIf} $2 != ".."
                StrCpy $0 0
                ${Break}
            ${EndIf}
            FindNext $1 $2
        ${Loop}
        FindClose $1
    ${EndIf}
FunctionEnd

; The program's files cannot be replaced or removed while it runs: waits until the user has closed it, or ends
; (exit code 3) when the user cancels or nobody can be asked (a silent run).
!macro WaitForProgramToClose un
Function ${un}WaitForProgramToClose
    ${Do}
        ${IfNot} ${FileExists} "${INSTANCE_LOCK}"
            Return
        ${EndIf}
        ; GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, OPEN_EXISTING: refused while the program holds it.
        System::Call 'kernel32::CreateFileW(w "${INSTANCE_LOCK}", i 0x40000000, i 3, p 0, i 3, i 0, p 0) p .r0 ?e'
        Pop $1
        ${If} $0 <> -1
            System::Call 'kernel32::CloseHandle(p r0)'
            Return
        ${EndIf}
        ${If} $1 <> 32 ; ERROR_SHARING_VIOLATION: anything else is not the program
            Return
        ${EndIf}
        MessageBox MB_ICONEXCLAMATION|MB_RETRYCANCEL "$(ProgramRunning)" /SD IDCANCEL IDRETRY retry
        SetErrorLevel 3
        Quit
        retry:
    ${Loop}
FunctionEnd
!macroend
!insertmacro WaitForProgramToClose ""
!insertmacro WaitForProgramToClose "un."

Function .onInit
    ${If} ${Silent}
        Call CheckFolder
        ${If} $0 = 0
            SetErrorLevel 2
            Quit
        ${EndIf}
    ${EndIf}
    Call WaitForProgramToClose
FunctionEnd

Function DirectoryLeave
    Call CheckFolder
    ${If} $0 = 0
        MessageBox MB_ICONSTOP|MB_OK "$(FolderNotEmpty)"
        Abort
    ${EndIf}
FunctionEnd

; Sets the AppUserModelID of the shortcut whose path is on the stack (the property System.AppUserModel.ID), so
; that its windows group with the running program's in the taskbar. Failures only leave a line in the log.
Function SetShortcutAppId
    Exch $0
    Push $1
    Push $2
    Push $3
    Push $4
    Push $5
    Push $6
    StrCpy $5 -1
    ; CLSID_ShellLink, IID_IShellLinkW
    System::Call 'ole32::CoCreateInstance(g "{00021401-0000-0000-C000-000000000046}", p 0, i 1, g "{000214F9-0000-0000-C000-000000000046}", *p .r1) i .r5'
    ${If} $5 = 0
        ; IPersistFile::Load(path, STGM_READWRITE)
        System::Call '$1->0(g "{0000010b-0000-0000-C000-000000000046}", *p .r2) i .r5'
        ${If} $5 = 0
            System::Call '$2->5(w r0, i 2) i .r5'
            ${If} $5 = 0
                ; IPropertyStore::SetValue(PKEY_AppUserModel_ID, VT_LPWSTR), Commit
                System::Call '$1->0(g "{886D8EEB-8CF2-4446-8D02-CDBA1DBDCF99}", *p .r3) i .r5'
                ${If} $5 = 0
                    System::Call '*(&g16 "{9F4C2855-9F79-4B39-A8D0-E1D42DE1D5F3}", i 5) p .r4'
                    System::Call '*(&i2 31, &i6 0, w "${APP_ID}", &i8 0) p .r6'
                    System::Call '$3->6(p r4, p r6) i .r5'
                    ${If} $5 = 0
                        System::Call '$3->7() i .r5'
                    ${EndIf}
                    System::Free $4
                    System::Free $6
                    System::Call '$3->2()'
                    ${If} $5 = 0
                        ; IPersistFile::Save(NULL, TRUE)
                        System::Call '$2->6(p 0, i 1) i .r5'
                    ${EndIf}
                ${EndIf}
            ${EndIf}
            System::Call '$2->2()'
        ${EndIf}
        System::Call '$1->2()'
    ${EndIf}
    ${If} $5 <> 0
        DetailPrint "The shortcut's AppUserModelID was not set (error $5)."
    ${EndIf}
    Pop $6
    Pop $5
    Pop $4
    Pop $3
    Pop $2
    Pop $1
    Pop $0
FunctionEnd

; An installed older (or the same) version: its uninstaller removes its files and keeps the user's data; the
; Run value it removes is written back, for this folder.
Function RemovePrevious
    ReadRegStr $1 HKCU "${UNINSTALL_KEY}" "InstallLocation"
    ${If} $1 == ""
    ${OrIfNot} ${FileExists} "$1\${UNINSTALLER}"
        Return
    ${EndIf}
    ClearErrors
    ReadRegStr $2 HKCU "${RUN_KEY}" "${RUN_VALUE}"
    ${If} ${Errors}
        StrCpy $3 0
    ${Else}
        StrCpy $3 1
    ${EndIf}
    DetailPrint "Removing the installed version from $1"
    ExecWait '"$1\${UNINSTALLER}" /S _?=$1' $4
    ${If} $4 <> 0
        DetailPrint "The installed version's uninstaller ended with $4."
    ${EndIf}
    Delete "$1\${UNINSTALLER}"
    RMDir "$1"
    ${If} $3 = 1
        WriteRegStr HKCU "${RUN_KEY}" "${RUN_VALUE}" '"$INSTDIR\${EXE}"'
    ${EndIf}
FunctionEnd

Section "-${PRODUCT}"
    Call RemovePrevious
    SetOutPath "$INSTDIR"
    File /r "${PAYLOAD}\*.*"
    WriteUninstaller "$INSTDIR\${UNINSTALLER}"

    CreateShortcut "${SHORTCUT}" "$INSTDIR\${EXE}" "" "$INSTDIR\${EXE}" 0
    Push "${SHORTCUT}"
    Call SetShortcutAppId

    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "Orlisk"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" '"$INSTDIR\${EXE}",0'
    WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\${UNINSTALLER}"'
    WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\${UNINSTALLER}" /S'
    WriteRegStr HKCU "${UNINSTALL_KEY}" "URLInfoAbout" "${SITE_URL}/apps/focus/"
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
    ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
    IntFmt $0 "0x%08X" $0
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" "$0"
SectionEnd

Section "-un.${PRODUCT}"
    Delete "${SHORTCUT}"
    DeleteRegValue HKCU "${RUN_KEY}" "${RUN_VALUE}"
    DeleteRegKey HKCU "${UNINSTALL_KEY}"
    RMDir /r "$INSTDIR"
SectionEnd

Section /o "un.$(DataSection)" DataSection
    RMDir /r "${DATA_FOLDER}"
    RMDir "${DATA_PARENT}"
    ; The generated sounds, kept in the user's temporary folder.
    Delete "$TEMP\session_alarm_t*.wav"
    Delete "$TEMP\orlisk_awareness_chime_v1.wav"
    Delete "$TEMP\orlisk_finish_success_v1.wav"
SectionEnd

Function un.onInit
    Call un.WaitForProgramToClose
    ${GetParameters} $0
    ClearErrors
    ${GetOptions} $0 "/REMOVEDATA" $1
    ${IfNot} ${Errors}
        SectionSetFlags ${DataSection} ${SF_SELECTED}
    ${EndIf}
FunctionEnd
