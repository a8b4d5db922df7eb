#!/usr/bin/env bash
# The Windows installer, run under Wine as a school's administrator would run it:
# - it asks Windows for an administrator, and its first page speaks Bulgarian;
# - a silent install (/S): the program, its shortcut and its entry in the installed programs;
# - the program started from its shortcut;
# - a silent install and a silent uninstall while the program runs: each closes the program
#   first, as its close button does, and does its work in full;
# - an install into a folder of the administrator's choice, which the next install keeps;
# - an uninstall while another program holds the program's file: the file goes at the next
#   restart, the entry and the uninstaller stay, and the error level says a restart is needed.
# Needs the Wine prefix and the display of scripts/with-wine, as ctest has them in `./dev test`.
#   tests/installer_test.sh INSTALLER PROGRAM WINDOW_PROBE PUBLISHER OBJDUMP
# PROGRAM is the build's caves-quiz.exe, OBJDUMP mingw-w64's objdump.
set -euo pipefail

usage="usage: tests/installer_test.sh INSTALLER PROGRAM WINDOW_PROBE PUBLISHER OBJDUMP"
[ $# -eq 5 ] || { echo "$usage" >&2; exit 2; }
installer=$1
built=$2
probe=$3
publisher=$4
objdump=$5
if [ -z "${WINEPREFIX:-}" ] || [ -z "${DISPLAY:-}" ]; then
  echo "installer_test: run under scripts/with-wine, which gives it a Wine prefix and a display" >&2
  exit 1
fi
wine=/usr/lib/wine/wine64
export WINEDEBUG=-all

title="География - пещери в България"
program='C:\Program Files\caves-quiz\caves-quiz.exe'
folder="$WINEPREFIX/drive_c/Program Files/caves-quiz"
chosen='C:\Училище\caves-quiz'
chosen_folder="$WINEPREFIX/drive_c/Училище/caves-quiz"
shortcut="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/$title.lnk"
key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\caves-quiz'
# Windows' error level for "done, but a restart is needed to finish", 3010, as Wine passes a
# Windows exit code on to Linux: its low byte.
restart_needed=$((3010 % 256))

scratch=$(mktemp -d /tmp/caves-quiz-installer-test.XXXXXX)
trap 'rm -rf "$scratch"' EXIT

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# Runs a Windows program with no input, within a time limit. Its output is ours.
windows() { timeout 120 "$wine" "$@" </dev/null; }

# The value of NAME under the uninstall key as a .reg file spells it (a string in quotes, with
# each backslash and quote escaped; a number as dword:hex), or nothing. reg query would print
# Cyrillic in an OEM code page; reg export writes UTF-16 whatever the locale.
registry_value() {
  rm -f "$scratch/key.reg"
  windows reg export "$key" 'Z:'"${scratch//\//\\}"'\key.reg' >/dev/null 2>&1 || return 0
  iconv -f UTF-16 -t UTF-8 "$scratch/key.reg" | tr -d '\r' | sed -n "s/^\"$1\"=//p"
}

# The level a Windows program asks to run at, from the manifest in its resources.
execution_level() {
  wrestool --extract --raw --type=24 "$1" | grep -o 'requestedExecutionLevel level="[A-Za-z]*"'
}

# Starts the program from its file, as a pupil has it open, and waits for its window.
program_pid=""
start_program() {
  timeout 120 "$wine" "$1" </dev/null >/dev/null 2>&1 &
  program_pid=$!
  windows "$probe" shown "$1" >/dev/null || fail "the program at $1 showed no window"
}

# Whether the program started last has ended, within a few seconds, with status 0: closed as its
# close button closes it, not killed. A program still running is ended here.
program_closed() {
  for _ in $(seq 50); do
    kill -0 "$program_pid" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$program_pid" 2>/dev/null; then
    kill "$program_pid"
    wait "$program_pid" || true
    return 1
  fi
  wait "$program_pid"
}

# The uninstaller hands over to a copy of itself outside the folder it removes, and returns at
# once: waits, within a limit, until the program's folder, its shortcut and its entry are gone.
wait_until_removed() {
  for _ in $(seq 60); do
    if [ ! -e "$1" ] && [ ! -e "$shortcut" ] && [ -z "$(registry_value DisplayName)" ]; then
      return
    fi
    sleep 0.5
  done
}

check_removed() {
  [ ! -e "$1" ] || fail "the uninstall left $1: $(ls "$1")"
  [ ! -e "$shortcut" ] || fail "the uninstall left the Start-menu shortcut"
  if windows reg query "$key" >/dev/null 2>&1; then
    fail "the uninstall left the programs list's entry"
  fi
}

# The installer is to hold the program exactly as built, and the build is stripped: no symbols
# for a pupil's computer to load.
"$objdump" -t "$built" | grep -qx 'no symbols' || fail "the build's caves-quiz.exe is not stripped"

# Program Files and the all-users Start menu take an administrator: with UAC, Windows asks for
# one before the installer starts.
[ "$(execution_level "$installer")" = 'requestedExecutionLevel level="requireAdministrator"' ] ||
  fail "the installer asks Windows for '$(execution_level "$installer")'"

echo "Opening the installer's first page"
installer_path=$(windows winepath -w "$installer" | tr -d '\r')
timeout 120 "$wine" "$installer" </dev/null >/dev/null 2>&1 &
opened=$!
if buttons=$(windows "$probe" buttons "$installer_path"); then
  buttons=$(tr -d '&\r' <<<"$buttons")
  grep -qx 'Напред >' <<<"$buttons" || fail "the first page has no button «Напред >»: $buttons"
  grep -qx 'Отказ' <<<"$buttons" || fail "the first page has no button «Отказ»: $buttons"
else
  fail "the installer showed no window: $buttons"
fi
kill "$opened" 2>/dev/null || true
wait "$opened" || true

echo "Installing silently"
windows "$installer" /S || fail "the silent install ended with status $?"

if [ -f "$folder/caves-quiz.exe" ]; then
  cmp "$built" "$folder/caves-quiz.exe" || fail "the installed caves-quiz.exe differs from the build's"
else
  fail "no caves-quiz.exe in C:\\Program Files\\caves-quiz"
fi
if [ -f "$folder/Uninstall.exe" ]; then
  [ "$(execution_level "$folder/Uninstall.exe")" = 'requestedExecutionLevel level="requireAdministrator"' ] ||
    fail "the uninstaller asks Windows for '$(execution_level "$folder/Uninstall.exe")'"
else
  fail "no Uninstall.exe beside the program"
fi
[ -f "$shortcut" ] || fail "no Start-menu shortcut «$title»"

[ "$(registry_value DisplayName)" = "\"$title\"" ] ||
  fail "installed programs list: DisplayName is '$(registry_value DisplayName)'"
[ "$(registry_value DisplayVersion)" = '"1.0.0"' ] ||
  fail "installed programs list: DisplayVersion is '$(registry_value DisplayVersion)'"
[ "$(registry_value Publisher)" = '"Разработчиците на caves-quiz"' ] ||
  fail "installed programs list: Publisher is '$(registry_value Publisher)'"
[ "$(registry_value UninstallString)" = '"\"C:\\Program Files\\caves-quiz\\Uninstall.exe\""' ] ||
  fail "installed programs list: UninstallString is '$(registry_value UninstallString)'"
[ "$(registry_value InstallLocation)" = '"C:\\Program Files\\caves-quiz"' ] ||
  fail "installed programs list: InstallLocation is '$(registry_value InstallLocation)'"
# The size Settings shows, in KiB, is that of the folder's files.
size=$(registry_value EstimatedSize)
bytes=$(cat "$folder"/* | wc -c)
if [[ $size =~ ^dword:[0-9a-f]{8}$ ]]; then
  kib=$((16#${size#dword:}))
  ((bytes / 1024 <= kib && kib <= (bytes + 1023) / 1024)) ||
    fail "installed programs list: EstimatedSize is $kib KiB for $bytes bytes"
else
  fail "installed programs list: EstimatedSize is '$size'"
fi

echo "Starting the program from its shortcut"
if [ -f "$shortcut" ]; then
  windows start /unix "$shortcut" >/dev/null 2>&1 || fail "the shortcut did not start"
  if caption=$(windows "$probe" shown "$program"); then
    [ "$caption" = "$publisher   География - известни български пещери" ] ||
      fail "the window's caption is '$caption'"
    windows "$probe" close "$program" || fail "the window did not close"
  else
    fail "the installed program showed no window: $caption"
  fi
fi

echo "Installing silently again while the program runs"
start_program "$program"
windows "$installer" /S || fail "the install over the running program ended with status $?"
program_closed || fail "the install did not close the running program"
cmp "$built" "$folder/caves-quiz.exe" || fail "the program installed over the running one differs"

echo "Uninstalling silently while the program runs"
start_program "$program"
windows "$folder/Uninstall.exe" /S || fail "the silent uninstall ended with status $?"
program_closed || fail "the uninstall did not close the running program"
wait_until_removed "$folder"
check_removed "$folder"

echo "Installing into a chosen folder, and again without naming it"
windows "$installer" /S "/D=$chosen" || fail "the install into $chosen ended with status $?"
windows "$installer" /S || fail "the second install ended with status $?"
[ -f "$chosen_folder/caves-quiz.exe" ] || fail "no caves-quiz.exe in $chosen"
[ ! -e "$folder" ] || fail "the second install went to C:\\Program Files\\caves-quiz, not to $chosen"

echo "Uninstalling while another program holds the program's file"
# The probe holds the file until its input, a pipe that this script keeps open, ends.
mkfifo "$scratch/hold"
timeout 120 "$wine" "$probe" hold "$chosen\\caves-quiz.exe" <"$scratch/hold" >"$scratch/held" 2>&1 &
holder=$!
exec {release}>"$scratch/hold"
for _ in $(seq 300); do
  [ ! -s "$scratch/held" ] || break
  sleep 0.1
done
if [ "$(cat "$scratch/held")" = held ]; then
  # The uninstaller's error level comes from the copy it hands over to; run that copy directly.
  cp "$chosen_folder/Uninstall.exe" "$scratch/Uninstall.exe"
  status=0
  windows "$scratch/Uninstall.exe" /S "_?=$chosen" || status=$?
  [ "$status" -eq "$restart_needed" ] ||
    fail "the uninstall of a held program ended with status $status, not $restart_needed (3010)"
  [ -f "$chosen_folder/Uninstall.exe" ] || fail "the uninstall of a held program took its uninstaller"
  [ "$(registry_value DisplayName)" = "\"$title\"" ] ||
    fail "the uninstall of a held program took its entry in the installed programs"
else
  fail "the program's file could not be held: $(cat "$scratch/held")"
fi
exec {release}>&-
wait "$holder" || fail "holding the program's file failed"
# Once the file is free, the uninstaller that stayed removes the rest.
if [ -f "$chosen_folder/Uninstall.exe" ]; then
  windows "$chosen_folder/Uninstall.exe" /S || fail "the second uninstall ended with status $?"
  wait_until_removed "$chosen_folder"
fi
check_removed "$chosen_folder"

[ "$failures" -eq 0 ] || { echo "$failures check(s) failed" >&2; exit 1; }
echo "The installer installs, starts, replaces and uninstalls the program, also while it runs"
