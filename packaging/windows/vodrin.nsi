; The Windows installer of the program, packed by makensis from the build
; (packaging/windows/CMakeLists.txt), which defines PRODUCT, VERSION,
; PUBLISHER, COPYRIGHT, DESCRIPTION, ICON, STAGE (the folder of the files
; that ship), LICENCES (licences.nsh: the licences' files) and OUTFILE. The
; script is UTF-8 (makensis -INPUTCHARSET UTF8).
;
; It installs for every user of the computer: the program in Program Files,
; one entry in the Start menu, and the entry in Apps and Features (Add or
; Remove Programs) through which it is removed again. Its uninstaller
; removes exactly what it made. A technician installs and removes it
; without questions with /S:
;   vodrin-<version>-setup.exe /S
;   "C:\Program Files\Vodrin\uninstall.exe" /S
;
; Neither changes anything while the program runs. A copy open in this
; session is asked to close, as Windows asks a window to close (it ends as
; its Exit button ends it): after a question, or at once with /S. A copy
; that stays open (another user's, which this session cannot reach) ends
; the installer or the uninstaller with exit code 3, having changed
; nothing; a file that stays in use, with exit code 4. An upgrade replaces
; every file or ends so.

; A 64-bit installer for the 64-bit program: one that needs no 32-bit
; support of Windows (nor of Wine, where the tests run it).
Target amd64-unicode
!include MUI2.nsh
!include FileFunc.nsh
!include LogicLib.nsh
!include WinMessages.nsh
!include "${LICENCES}"

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${PRODUCT}"
!define SHORTCUT "$SMPROGRAMS\${PRODUCT}.lnk"
; What a running copy holds: the mutex Global\Vodrin.Running while any copy
; of any user runs; a message-only window of this class in each session
; where one runs.
!define RUNNING "Vodrin.Running"
; The exit codes besides NSIS's own (0 done, 1 cancelled, 2 aborted).
!define EXIT_PROGRAM_OPEN 3
!define EXIT_FILE_IN_USE 4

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

; The questions and messages of the installer's own, in the same languages.
LangString CopyOpen ${LANG_ENGLISH} "${PRODUCT} is open. Close it now and go on? Readings typed into it will be lost."
LangString CopyOpen ${LANG_WELSH} "Mae ${PRODUCT} ar agor. Ei gau nawr a pharhau? Bydd y darlleniadau a deipiwyd ynddo yn cael eu colli."
LangString CopyOpen ${LANG_GERMAN} "${PRODUCT} ist geöffnet. Jetzt schließen und fortfahren? Darin eingegebene Messwerte gehen verloren."
LangString CopyOpen ${LANG_SPANISH} "${PRODUCT} está abierto. ¿Cerrarlo ahora y continuar? Se perderán las lecturas escritas en él."
LangString CopyOpen ${LANG_FRENCH} "${PRODUCT} est ouvert. Le fermer maintenant et continuer ? Les relevés saisis seront perdus."
LangString CopyOpen ${LANG_POLISH} "Program ${PRODUCT} jest otwarty. Zamknąć go teraz i kontynuować? Wpisane w nim odczyty zostaną utracone."
LangString CopyStillOpen ${LANG_ENGLISH} "${PRODUCT} is still open, perhaps in another user's session. Close it there, then try again."
LangString CopyStillOpen ${LANG_WELSH} "Mae ${PRODUCT} ar agor o hyd, efallai yn sesiwn defnyddiwr arall. Caewch ef yno, yna rhowch gynnig arall arni."
LangString CopyStillOpen ${LANG_GERMAN} "${PRODUCT} ist noch geöffnet, vielleicht in der Sitzung eines anderen Benutzers. Schließen Sie es dort und versuchen Sie es dann erneut."
LangString CopyStillOpen ${LANG_SPANISH} "${PRODUCT} sigue abierto, quizá en la sesión de otro usuario. Ciérrelo allí y vuelva a intentarlo."
LangString CopyStillOpen ${LANG_FRENCH} "${PRODUCT} est encore ouvert, peut-être dans la session d'un autre utilisateur. Fermez-le, puis réessayez."
LangString CopyStillOpen ${LANG_POLISH} "Program ${PRODUCT} jest nadal otwarty, być może w sesji innego użytkownika. Zamknij go tam, a następnie spróbuj ponownie."
LangString FileInUse ${LANG_ENGLISH} "This file of ${PRODUCT} is in use:$\r$\n$R9$\r$\nNothing has been changed."
LangString FileInUse ${LANG_WELSH} "Mae'r ffeil hon o ${PRODUCT} yn cael ei defnyddio:$\r$\n$R9$\r$\nNi newidiwyd dim."
LangString FileInUse ${LANG_GERMAN} "Diese Datei von ${PRODUCT} wird verwendet:$\r$\n$R9$\r$\nEs wurde nichts geändert."
LangString FileInUse ${LANG_SPANISH} "Este archivo de ${PRODUCT} está en uso:$\r$\n$R9$\r$\nNo se ha cambiado nada."
LangString FileInUse ${LANG_FRENCH} "Ce fichier de ${PRODUCT} est en cours d'utilisation :$\r$\n$R9$\r$\nRien n'a été modifié."
LangString FileInUse ${LANG_POLISH} "Ten plik programu ${PRODUCT} jest w użyciu:$\r$\n$R9$\r$\nNiczego nie zmieniono."
LangString NotReplaced ${LANG_ENGLISH} "Not every file of ${PRODUCT} could be replaced. Run the installer again."
LangString NotReplaced ${LANG_WELSH} "Nid oedd modd disodli pob ffeil ${PRODUCT}. Rhedwch y gosodwr eto."
LangString NotReplaced ${LANG_GERMAN} "Nicht alle Dateien von ${PRODUCT} konnten ersetzt werden. Führen Sie die Installation erneut aus."
LangString NotReplaced ${LANG_SPANISH} "No se han podido reemplazar todos los archivos de ${PRODUCT}. Vuelva a ejecutar el instalador."
LangString NotReplaced ${LANG_FRENCH} "Certains fichiers de ${PRODUCT} n'ont pas pu être remplacés. Relancez l'installation."
LangString NotReplaced ${LANG_POLISH} "Nie udało się zastąpić wszystkich plików programu ${PRODUCT}. Uruchom instalator ponownie."

; Registry entries in the 64-bit view, the shortcut in the Start menu of
; all users.
!macro ForEveryUser
  SetShellVarContext all
  SetRegView 64
!macroend

; What both ask of a running copy.
!macro RunningCopies UN
  ; $0: 1 while a copy runs on this computer. Another user's copy holds
  ; the mutex too, which this user may be refused (access denied).
  Function ${UN}CopyRuns
    System::Call 'kernel32::OpenMutexW(i 0x00100000, i 0, w "Global\${RUNNING}") p.r0 ?e'
    Pop $1
    ${If} $0 != 0
      System::Call 'kernel32::CloseHandle(p r0)'
      StrCpy $0 1
    ${ElseIf} $1 = 5
      StrCpy $0 1
    ${Else}
      StrCpy $0 0
    ${EndIf}
  FunctionEnd

  ; Asks every copy of this session to close, as Windows asks a window to
  ; close; $0: how many were asked.
  Function ${UN}AskCopiesToClose
    StrCpy $0 0
    StrCpy $1 0
    ${Do}
      System::Call 'user32::FindWindowExW(p -3, p r1, w "${RUNNING}", p 0) p.r1'
      ${IfThen} $1 == 0 ${|} ${Break} ${|}
      System::Call 'user32::PostMessageW(p r1, i ${WM_CLOSE}, p 0, p 0)'
      IntOp $0 $0 + 1
    ${Loop}
  FunctionEnd

  ; Returns once no copy runs; ends with EXIT_PROGRAM_OPEN, having changed
  ; nothing, when one stays open (or with 1 when the person installing
  ; cancels).
  Function ${UN}CloseRunningCopies
    Call ${UN}CopyRuns
    ${IfThen} $0 = 0 ${|} Return ${|}
    MessageBox MB_OKCANCEL|MB_ICONEXCLAMATION "$(CopyOpen)" /SD IDOK IDOK +3
      SetErrorLevel 1
      Quit
    ${Do}
      Call ${UN}AskCopiesToClose
      ; A copy that was asked ends within seconds (Wine's within some more);
      ; another user's is only looked for again.
      StrCpy $2 4
      ${IfThen} $0 > 0 ${|} StrCpy $2 120 ${|}
      ${Do}
        Call ${UN}CopyRuns
        ${IfThen} $0 = 0 ${|} Return ${|}
        Sleep 250
        IntOp $2 $2 - 1
      ${LoopUntil} $2 <= 0
      MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "$(CopyStillOpen)" /SD IDCANCEL IDRETRY +3
        SetErrorLevel ${EXIT_PROGRAM_OPEN}
        Quit
    ${Loop}
  FunctionEnd

  ; Returns once every installed file there is can be written to (a program
  ; that has just ended holds its file a moment longer); ends with
  ; EXIT_FILE_IN_USE, having changed nothing, when one stays in use.
  Function ${UN}FilesFree
    StrCpy $2 40
    ${Do}
      StrCpy $R9 ""
      !insertmacro FileInUse "$INSTDIR\vodrin.exe"
      !insertmacro FileInUse "$INSTDIR\licence.txt"
      !insertmacro FileInUse "$INSTDIR\readme.txt"
      ${IfThen} $R9 == "" ${|} Return ${|}
      Sleep 250
      IntOp $2 $2 - 1
    ${LoopUntil} $2 <= 0
    MessageBox MB_OK|MB_ICONSTOP "$(FileInUse)" /SD IDOK
    SetErrorLevel ${EXIT_FILE_IN_USE}
    Quit
  FunctionEnd
!macroend

; $R9: FILE when it is there and cannot be opened for writing, unless $R9
; names a file already.
!macro FileInUse FILE
  ${If} $R9 == ""
  ${AndIf} ${FileExists} "${FILE}"
    ClearErrors
    FileOpen $9 "${FILE}" a
    ${If} ${Errors}
      StrCpy $R9 "${FILE}"
    ${Else}
      FileClose $9
    ${EndIf}
  ${EndIf}
!macroend

!insertmacro RunningCopies ""
!insertmacro RunningCopies "un."

Function .onInit
  !insertmacro ForEveryUser
FunctionEnd

Function un.onInit
  !insertmacro ForEveryUser
FunctionEnd

Section "${PRODUCT}"
  ; Nothing is changed while the program runs, nor while a file of an
  ; earlier installation is in use.
  Call CloseRunningCopies
  Call FilesFree
  ; Every file is replaced, or the installer says which was not and ends
  ; (NSIS's own question would let a file be skipped).
  SetOverwrite try
  ClearErrors
  SetOutPath "$INSTDIR"
  File "${STAGE}\vodrin.exe"
  File "${STAGE}\licence.txt"
  File "${STAGE}\readme.txt"
  !insertmacro InstallLicences
  WriteUninstaller "$INSTDIR\uninstall.exe"
  ${If} ${Errors}
    MessageBox MB_OK|MB_ICONSTOP "$(NotReplaced)" /SD IDOK
    SetErrorLevel ${EXIT_FILE_IN_USE}
    Quit
  ${EndIf}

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
  Call un.CloseRunningCopies
  Call un.FilesFree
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
