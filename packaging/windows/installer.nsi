; The Balvestra installer, made by make-installer.sh with makensis:
;   -DVERSION=1.0.0 -DPORTABLE=<portable folder> -DICON=<balvestra.ico>
;   -DFILES=<installed-files.nsh> -DOUTFILE=<setup .exe>
; Installs for the current user, without administrator rights, into
; %LOCALAPPDATA%\Programs\Balvestra.
; A 64-bit installer for the 64-bit program (Windows on x86-64 runs it natively,
; and a 64-bit Wine needs no 32-bit part for it).
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Balvestra"

Name "Balvestra ${VERSION}"
OutFile "${OUTFILE}"
Icon "${ICON}"
UninstallIcon "${ICON}"
InstallDir "$LOCALAPPDATA\Programs\Balvestra"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
VIProductVersion "${VERSION}.0"
VIAddVersionKey "ProductName" "Balvestra"
VIAddVersionKey "FileDescription" "Balvestra installer"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "ProductVersion" "${VERSION}"
VIAddVersionKey "CompanyName" "Balvestra developers"
VIAddVersionKey "LegalCopyright" "Balvestra developers"

; The licence first: MIT, as LICENSE.txt in the program folder says.
LicenseData "${PORTABLE}\LICENSE.txt"
LicenseText "Balvestra is free software under the MIT licence:" "Next >"
Page license
Page directory
Page instfiles
UninstPage uninstConfirm
UninstPage instfiles

Section "Balvestra"
  SetOutPath "$INSTDIR"
  ; The portable folder holds the shipped list as Configs.ini.new. A
  ; Configs.ini already there may hold the user's own aircraft: it stays, and
  ; the new list lies beside it; a first install gets it as Configs.ini too.
  File /r "${PORTABLE}/*"
  IfFileExists "$INSTDIR\Configs.ini" +2
    File "/oname=Configs.ini" "${PORTABLE}/Configs.ini.new"

  WriteUninstaller "$INSTDIR\Uninstall.exe"
  CreateShortcut "$SMPROGRAMS\Balvestra.lnk" "$INSTDIR\balvestra.exe" "" "$INSTDIR\balvestra.exe" 0

  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "Balvestra"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "Balvestra developers"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\balvestra.exe"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\Uninstall.exe"'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section "Uninstall"
  ; Only what the installer put there. Configs.ini is the user's list of
  ; aircraft: it stays, as does anything else the user keeps in the folder,
  ; and so does the folder then.
  !include "${FILES}"
  Delete "$INSTDIR\Uninstall.exe"
  RMDir "$INSTDIR"
  Delete "$SMPROGRAMS\Balvestra.lnk"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd
