#!/usr/bin/env bash
# Reads lumenswap's windows as a screen reader does: on a private X server with a tray and a
# private session bus whose only service is at-spi2-core's bus launcher, an
# assistive-technology client (atspi_client.py, on pyatspi) reads the first-run alert, both
# panels of the preferences window and the About box from the accessibility bus, and checks
# that every control has a name and the ones below say what they are.
#
# Usage: accessibility_tree.sh <path to the lumenswap binary>
# The trees go to $E2E_ARTIFACTS/accessibility/*.txt (scripts/accessibility-trees copies them
# under docs/accessibility/).
set -euo pipefail
# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_begin "$@"
start_desktop
start_accessibility_bus
trees=$artifacts/accessibility
mkdir -p "$trees"

# A schedule from sunset to sunrise at Berlin, so that the Schedule panel's controls are on.
bundle_id=$(sed -n '/CFBundleIdentifier/{n;s/.*<string>\(.*\)<\/string>.*/\1/p}' \
    "$(dirname "$app")/../share/lumenswap/Info.plist")
mkdir -p "$work/config/lumenswap"
cat >"$work/config/lumenswap/$bundle_id.plist" <<'EOF'
<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0">
<dict>
	<key>ScheduleMode</key><integer>2</integer>
	<key>ScheduleDarkOffset</key><integer>30</integer>
	<key>ScheduleLightOffset</key><integer>-15</integer>
	<key>ScheduleLatitude</key><real>52.5</real>
	<key>ScheduleLongitude</key><real>13.37</real>
	<key>SchedulePlace</key><string>Berlin</string>
</dict>
</plist>
EOF

# read_tree <window name> <file>: waits for the window on the accessibility bus and writes its
# tree, failing on a control without a name.
tree_status=0
tree_read() {
    tree_status=0
    atspi tree "$pid" "$1" --check >"$trees/$2" 2>"$work/tree.err" || tree_status=$?
    [ "$tree_status" -ne 3 ]
}
read_tree() {
    wait_for 20 "the window \"$1\" on the accessibility bus" tree_read "$1" "$2"
    [ "$tree_status" -eq 0 ] || fail "the tree of \"$1\": $(cat "$work/tree.err")"
    echo "    $trees/$2"
}

# expect <file> <line…>: each line is in the tree (the whole line, indentation aside).
expect() {
    local file=$1 wanted
    shift
    for wanted in "$@"; do
        grep -qxF -- "$wanted" <(sed 's/^ *//' "$trees/$file") ||
            fail "$file has no line '$wanted':"$'\n'"$(cat "$trees/$file")"
    done
}

step "launching: the first-run alert on the accessibility bus"
start_app
pid=$started
wait_for 20 "lumenswap on the accessibility bus" on_atspi_bus "$pid"
wait_for 20 "the first-run alert" find_alert "$pid"
read_tree Lumenswap first-run-alert.txt
expect first-run-alert.txt \
    'alert "Lumenswap" [active]' \
    'image "Information"' \
    'push button "OK" [focusable, focused]' \
    'check box "Do not show this message again" [focusable]'
grep -q '^  label "Lumenswap provides a fast way' "$trees/first-run-alert.txt" ||
    fail "the alert's message is not read"
xdotool windowfocus --sync "$alert"
xdotool key Return
wait_for 20 "the first-run alert to close" no_alert "$pid"

step "the preferences window, both panels"
open_menu "$pid" 1 low
xdotool key --repeat "$item_preferences" Down
xdotool key Return
wait_for 20 "the menu to close" no_menu "$pid"
read_tree "Software Update" preferences-software-update.txt
expect preferences-software-update.txt \
    'frame "Software Update" [active]' \
    'tool bar "Panels"' \
    'check box "Software Update" — Software Update [focusable, focused, checked]' \
    'check box "Schedule" — Schedule [focusable]' \
    'check box "Notify me when a new release is available" [focusable, checked]' \
    'push button "Check Now" — Looks for a new release now [focusable]'

xdotool key ctrl+Next
read_tree Schedule preferences-schedule.txt
expect preferences-schedule.txt \
    'frame "Schedule" [active]' \
    'check box "Schedule" — Schedule [focusable, focused, checked]' \
    'combo box "From sunset to sunrise" — When the desktop switches between dark and light by itself (labelled by "Schedule:") [focusable]' \
    "spin button \"Dark, minutes after sunset\" — A negative number switches before sunset (labelled by \"Dark:\") text '30' [focusable]" \
    'radio button "Location at a place" [focusable, checked]' \
    "spin button \"Latitude, degrees north\" — A negative number is south of the equator (labelled by \"Latitude\") text '52.50°' [focusable, disabled]"
xdotool key Escape
wait_for 20 "Escape to close the preferences window" eval "! atspi tree $pid Schedule >/dev/null 2>&1"

step "the About box"
open_menu "$pid" 1 low
xdotool key --repeat "$item_about" Down
xdotool key Return
read_tree "About Lumenswap" about-box.txt
expect about-box.txt \
    'image "Application icon"' \
    'label "Version"' \
    'label "Build"'
xdotool key Escape
wait_for 20 "Escape to close the About box" eval "! atspi tree $pid 'About Lumenswap' >/dev/null 2>&1"

step "'Quit Lumenswap' ends it with status 0"
open_menu "$pid" 1
click_menu_item last
wait_exit "$pid" 20 "lumenswap after Quit"

step "all steps passed"
