#!/usr/bin/env bash
# Uses lumenswap with the keyboard alone (xdotool key, no pointer) on a private X server with
# no tray, so that its window stands in for the icon: the window opens with its button
# focused and Return switches the appearance; Ctrl+, opens the preferences with the first
# panel's item focused; Tab and Return move to the Schedule panel; the arrow keys change the
# schedule, which the settings file then holds; Escape closes the window; Ctrl+Q quits. Where
# the focus is, is read from the accessibility bus, as a screen reader reads it.
#
# Usage: keyboard_only.sh <path to the lumenswap binary>
set -euo pipefail
# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_begin "$@"
start_xserver
start_accessibility_bus
trees=$artifacts/accessibility
mkdir -p "$trees"

color_scheme() { in_session gsettings get org.gnome.desktop.interface color-scheme; }
scheme_is() { [ "$(color_scheme)" = "$1" ]; }

focus=
focus_is() {
    focus=$(atspi focus "$pid" 2>/dev/null) || focus=
    [ "$focus" = "$1" ]
}
# press <key> <expected focus "role | name">: one key, then the focus where it should be.
press() {
    xdotool key "$1"
    wait_quietly 10 focus_is "$2" || fail "after $1 the focus is on '$focus', not '$2'"
    echo "    $1: $2"
}
window_up() { atspi tree "$pid" "$1" >/dev/null 2>&1; }
window_gone() { ! window_up "$1"; }

bundle_id=$(sed -n '/CFBundleIdentifier/{n;s/.*<string>\(.*\)<\/string>.*/\1/p}' \
    "$(dirname "$app")/../share/lumenswap/Info.plist")
settings=$work/config/lumenswap/$bundle_id.plist
schedule_mode_is() {
    [ -f "$settings" ] &&
        tr -d ' \t\n' <"$settings" | grep -q "<key>ScheduleMode</key><integer>$1</integer>"
}

step "launching with no tray: the window opens with its button focused"
start_app
pid=$started
wait_for 20 "lumenswap on the accessibility bus" on_atspi_bus "$pid"
wait_for 20 "the window on the accessibility bus" window_up Lumenswap
atspi tree "$pid" Lumenswap --check >"$trees/main-window.txt"
wait_for 10 "the focus on the window's button" focus_is "push button | Switch Appearance Mode"

step "Return presses the window's button: the appearance switches"
before=$(color_scheme)
xdotool key Return
wait_for 20 "color-scheme to change from $before" eval "! scheme_is \"$before\""

step "Ctrl+, opens the preferences, the first panel's item focused"
xdotool key ctrl+comma
wait_for 20 "the preferences window" window_up "Software Update"
wait_for 10 "the focus on the first item" focus_is "check box | Software Update"
press Tab "check box | Schedule"
press Tab "check box | Shortcut"
press Tab "check box | Notify me when a new release is available"
press Tab "push button | Check Now"
press Tab "check box | Software Update"
press Right "check box | Schedule"

step "Return chooses the Schedule panel; the arrows change the schedule"
press Return "check box | Schedule"
wait_for 10 "the Schedule panel" window_up Schedule
press Tab "check box | Shortcut"
press Tab "combo box | Off"
press Down "combo box | At fixed times"
wait_for 20 "the settings file to hold the fixed times" schedule_mode_is 1
# In a time, Tab goes from the hours to the minutes before it leaves.
press Tab "spin button | Dark at"
press Tab "spin button | Dark at"
press Tab "spin button | Light at"
press Down "spin button | Light at"
press Tab "spin button | Light at"
press Tab "check box | Software Update"
# Ctrl+Page Up and Page Down change the panel from wherever the focus is.
press ctrl+Prior "check box | Software Update"
wait_for 10 "Ctrl+Page Up to show the Software Update panel" window_up "Software Update"
press ctrl+Next "check box | Schedule"
wait_for 10 "Ctrl+Page Down to show the Schedule panel" window_up Schedule

step "Escape closes the preferences; Ctrl+Q quits"
xdotool key Escape
wait_for 20 "the preferences window to close" window_gone Schedule
# On a desktop its window manager gives the focus back to the window below; there is none
# here, so the test does.
main_window=$(xdotool search --all --onlyvisible --pid "$pid" --name '^Lumenswap$' | head -n 1)
[ -n "$main_window" ] || fail "the window that stands in for the icon went away"
xdotool windowfocus --sync "$main_window"
wait_for 10 "the focus back on the window's button" focus_is "push button | Switch Appearance Mode"
xdotool key ctrl+q
wait_exit "$pid" 20 "lumenswap after Ctrl+Q"
grep -q '<key>ScheduleLightTime</key>' "$settings" ||
    fail "the light time changed with the arrow key is not in the settings file"

step "all steps passed"
