; The Windows installer: Zlatoklas III into Program Files, a Start-menu
; folder with the game and its settings, an optional desktop shortcut, and an
; uninstaller registered among the system's applications. Built by
; scripts/build-windows.sh with makensis, which defines:
;   VERSION  the version, e.g. 1.0.0
;   STAGE    the folder of the files to install
;   FILES    an include file with the macros InstallFiles and RemoveFiles
;            (every file of STAGE, so the uninstaller removes exactly those)
;   ICON     the game's icon
;   OUTFILE  the installer to write
; Each player's settings live in %APPDATA%\Zlatoklas III, made by the
; settings tool; the uninstaller leaves them, as Windows programs do.

Unicode true
; A 64-bit installer: the programs are 64-bit, and it runs where there is no
; 32-bit layer at all.
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel admin
ManifestDPIAware true

!include "MUI2.nsh"
!include "FileFunc.nsh"
!include "${FILES}"

!define PRODUCT "Zlatoklas III"
!define PUBLISHER "Zlatoklas"
!define APPS_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Zlatoklas III"
!define MENU "$SMPROGRAMS\Zlatoklas III"
!define UNINSTALLER "odinstalovat.exe"

Name "${PRODUCT}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\Zlatoklas III"
BrandingText "${PRODUCT} ${VERSION}"
ShowInstDetails show
ShowUninstDetails show

VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=1029 "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=1029 "FileDescription" "${PRODUCT} – instalace"
VIAddVersionKey /LANG=1029 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1029 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1029 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=1029 "LegalCopyright" "Copyright © ${YEAR} autoři hry Zlatoklas III"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
; The game's own picture beside the first and last pages (drawn by artgen).
!define MUI_WELCOMEFINISHPAGE_BITMAP "${SIDE}"
!define MUI_UNWELCOMEFINISHPAGE_BITMAP "${SIDE}"
!define MUI_ABORTWARNING
!define MUI_COMPONENTSPAGE_NODESC
!define MUI_FINISHPAGE_RUN "$INSTDIR\tarvo.exe"
!define MUI_FINISHPAGE_RUN_TEXT "Spustit hru Zlatoklas III"
!define MUI_FINISHPAGE_SHOWREADME "$INSTDIR\CTI-ME.txt"
!define MUI_FINISHPAGE_SHOWREADME_TEXT "Zobrazit soubor Čti mě"
!define MUI_FINISHPAGE_SHOWREADME_NOTCHECKED

!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_COMPONENTS
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Czech"

Function .onInit
  SetRegView 64
FunctionEnd

Function un.onInit
  SetRegView 64
FunctionEnd

Section "Hra a její nastavení" SectionGame
  SectionIn RO
  SetShellVarContext all
  SetOutPath "$INSTDIR"
  !insertmacro InstallFiles
  WriteUninstaller "$INSTDIR\${UNINSTALLER}"

  CreateDirectory "${MENU}"
  CreateShortcut "${MENU}\Zlatoklas III.lnk" "$INSTDIR\tarvo.exe" "" "$INSTDIR\tarvo.exe" 0 \
    SW_SHOWNORMAL "" "Vědomostní hra"
  CreateShortcut "${MENU}\Zlatoklas III – nastavení.lnk" "$INSTDIR\setup.exe" "" "$INSTDIR\setup.exe" 0 \
    SW_SHOWNORMAL "" "Hra přes celou obrazovku a hudba"

  ; The entry in Apps (and in Programs and Features).
  WriteRegStr HKLM "${APPS_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr HKLM "${APPS_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${APPS_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr HKLM "${APPS_KEY}" "DisplayIcon" "$INSTDIR\tarvo.exe,0"
  WriteRegStr HKLM "${APPS_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${APPS_KEY}" "UninstallString" '"$INSTDIR\${UNINSTALLER}"'
  WriteRegStr HKLM "${APPS_KEY}" "QuietUninstallString" '"$INSTDIR\${UNINSTALLER}" /S'
  WriteRegDWORD HKLM "${APPS_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${APPS_KEY}" "NoRepair" 1
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  IntFmt $0 "0x%08X" $0
  WriteRegDWORD HKLM "${APPS_KEY}" "EstimatedSize" "$0"
SectionEnd

Section "Zástupce na ploše" SectionDesktop
  SetShellVarContext all
  CreateShortcut "$DESKTOP\Zlatoklas III.lnk" "$INSTDIR\tarvo.exe" "" "$INSTDIR\tarvo.exe" 0 \
    SW_SHOWNORMAL "" "Vědomostní hra"
SectionEnd

Section "Uninstall"
  SetShellVarContext all
  Delete "$DESKTOP\Zlatoklas III.lnk"
  Delete "${MENU}\Zlatoklas III.lnk"
  Delete "${MENU}\Zlatoklas III – nastavení.lnk"
  RMDir "${MENU}"
  !insertmacro RemoveFiles
  Delete "$INSTDIR\${UNINSTALLER}"
  ; Only emptied folders go: whatever a player put there stays.
  RMDir "$INSTDIR"
  DeleteRegKey HKLM "${APPS_KEY}"
SectionEnd
