; The Windows installer of the program, packed by makensis from the build
; (packaging/windows/CMakeLists.txt), which defines PRODUCT, VERSION,
; PUBLISHER, COPYRIGHT, DESCRIPTION, ICON, STAGE (the folder of the files
; that ship), LICENCES (licences.nsh: the licences' files) and OUTFILE.
;
; It installs for every user of the computer: the program in Program Files,
; one entry in the Start menu, and the entry in Apps and Features (Add or
; Remove Programs) through which it is removed again. Its uninstaller
; removes exactly what it made. A technician installs and removes it
; without questions with /S:
;   vodrin-<version>-setup.exe /S
;   "C:\Program Files\Vodrin\uninstall.exe" /S

; A 64-bit installer for the 64-bit program: one that needs no 32-bit
; support of Windows (nor of Wine, where the tests run it).
Target amd64-unicode
!include MUI2.nsh
!include FileFunc.nsh
!include "${LICENCES}"

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${PRODUCT}"
!define SHORTCUT "$SMPROGRAMS\${PRODUCT}.lnk"

Name "${PRODUCT}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\${PRODUCT}"
RequestExecutionLevel admin
ManifestDPIAware true
; The same files give the same installer: one compression, and the files
; installed with the time they are installed at, not the time they were built.
SetCompressor /SOLID lzma
SetDateSave off
ShowInstDetails nevershow
ShowUninstDetails nevershow
BrandingText "${PRODUCT} ${VERSION}"

; What Windows shows of the installer in its properties.
VIProductVersion "${VERSION}.0.0"
VIFileVersion "${VERSION}.0.0"
VIAddVersionKey /LANG=0 "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=0 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "FileDescription" "${PRODUCT} ${VERSION} Setup"
VIAddVersionKey /LANG=0 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=0 "LegalCopyright" "${COPYRIGHT}"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

; The installer speaks the program's languages, chosen by Windows' own.
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "Welsh"
!insertmacro MUI_LANGUAGE "German"
!insertmacro MUI_LANGUAGE "Spanish"
!insertmacro MUI_LANGUAGE "French"
!insertmacro MUI_LANGUAGE "Polish"

; Registry entries in the 64-bit view, the shortcut in the Start menu of
; all users.
!macro ForEveryUser
  SetShellVarContext all
  SetRegView 64
!macroend

Function .onInit
  !insertmacro ForEveryUser
FunctionEnd

Function un.onInit
  !insertmacro ForEveryUser
FunctionEnd

Section "${PRODUCT}"
  SetOutPath "$INSTDIR"
  File "${STAGE}\vodrin.exe"
  File "${STAGE}\licence.txt"
  File "${STAGE}\readme.txt"
  !insertmacro InstallLicences
  WriteUninstaller "$INSTDIR\uninstall.exe"

  ; The shortcut serves every user, so it cannot name one user's folder: it
  ; starts the program in the shared Documents (Public Documents). Nothing
  ; depends on it: the program saves nothing beside itself, and its save
  ; dialog opens in the pupil's own Documents.
  SetOutPath "$DOCUMENTS"
  CreateShortcut "${SHORTCUT}" "$INSTDIR\vodrin.exe" "" "$INSTDIR\vodrin.exe" 0 \
    SW_SHOWNORMAL "" "${DESCRIPTION}"
  SetOutPath "$INSTDIR"

  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" '"$INSTDIR\vodrin.exe",0'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" "$0"
SectionEnd

Section "Uninstall"
  Delete "${SHORTCUT}"
  Delete "$INSTDIR\vodrin.exe"
  Delete "$INSTDIR\licence.txt"
  Delete "$INSTDIR\readme.txt"
  Delete "$INSTDIR\uninstall.exe"
  !insertmacro RemoveLicences
  ; Only when empty: whatever else someone put there stays.
  RMDir "$INSTDIR"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
  ; The uninstaller runs from a copy of itself in the temporary folder (so
  ; that it can remove the one in the program's folder); the copy and its
  ; folder go when Windows next starts.
  Delete /REBOOTOK "$EXEPATH"
  RMDir /REBOOTOK "$EXEDIR"
SectionEnd
