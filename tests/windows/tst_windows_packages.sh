#!/usr/bin/env bash
# The Windows packages, made by CPack as scripts/windows.sh makes them: the zip holds exactly the
# two programs, and the installer is an NSIS installer whose script puts the window on the Start
# menu, with the application's icon, and writes an uninstaller.
#   tst_windows_packages.sh BUILD-DIR VERSION
set -u
build=$1
version=$2
fail() { echo "FAIL: $*"; exit 1; }

(cd "$build" && cpack >/dev/null) || fail "cpack failed"
name="Varnel-$version-win64"

unzip -Z1 "$build/$name.zip" | grep -v '/$' | sort >"$build/zip-contents.txt"
printf '%s\n' "$name/bin/varnel-scan.exe" "$name/bin/varnel.exe" |
    cmp -s - "$build/zip-contents.txt" || fail "zip holds: $(cat "$build/zip-contents.txt")"

file "$build/$name.exe" | grep -q "Nullsoft Installer" || fail "$name.exe is no NSIS installer"
script=$build/_CPack_Packages/win64/NSIS/project.nsi
grep -q 'CreateShortCut "$SMPROGRAMS\\$STARTMENU_FOLDER\\Varnel.lnk" "$INSTDIR\\bin\\varnel.exe"' \
    "$script" || fail "no Start-menu entry for the window"
grep -q 'WriteUninstaller "$INSTDIR\\Uninstall.exe"' "$script" || fail "no uninstaller"
grep -q '!define MUI_ICON ".*varnel.ico"' "$script" || fail "not the application's icon"
echo "PASS"
