#!/usr/bin/env bash
# Drives lumenswap on a private X server with a tray: Preferences… from the status menu
# shows the preferences window, centred, with its tool bar and the Software Update panel,
# asking again leaves it where it is, and the tool bar's Schedule item shows the Schedule
# panel (a schedule from sunset to sunrise at a place, set in the settings file).
#
# Usage: prefs_window.sh <path to the lumenswap binary>
# Screenshots go to $E2E_ARTIFACTS when set, else into the work folder, which is kept
# when the run fails.
set -euo pipefail
# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_begin "$@"
start_desktop

prefs=
find_prefs() {
    alive "$1"
    prefs=$(xdotool search --all --onlyvisible --pid "$1" --name '^Software Update$' 2>/dev/null |
        head -n 1)
    [ -n "$prefs" ]
}

# share_of <image> <colour> <x> <y> <w> <h>: the share of the part's pixels that are
# close to the colour, in per mille.
share_of() {
    convert "$1" -crop "${5}x${6}+${3}+${4}" +repage -alpha off -fuzz 12% \
        -fill black +opaque "$2" -fill white -opaque "$2" -format '%[fx:int(mean*1000)]' info:
}

# The schedule as a user who picked Berlin left it.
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

step "launching and answering the first-run alert"
launch_past_alert

step "Preferences… from the status menu shows the window"
open_menu "$pid" 1 low
xdotool key --repeat "$item_preferences" Down
xdotool key Return
wait_for 20 "the preferences window titled 'Software Update'" find_prefs "$pid"
wait_for 20 "the preferences window to be drawn" painted "$prefs"
read -r px py pw ph < <(geometry "$prefs")
echo "    window at ${px},${py}, ${pw}x${ph}"

# Centred on the screen (there is no window manager to add a frame).
off_centre=$((2 * px + pw - screen_w))
if [ "$off_centre" -lt -4 ] || [ "$off_centre" -gt 4 ]; then
    fail "the window is not centred horizontally: x $px, width $pw on $screen_w"
fi
# The content area is 150 high; the tool bar with its labelled icon takes the rest.
if [ "$ph" -le 190 ] || [ "$ph" -ge 260 ]; then
    fail "the window is $ph high"
fi

import -window "$prefs" "$work/prefs.png"
toolbar_h=$((ph - 150))
# The tool bar shows the blue "swUpdate" image; the panel below it does not.
icon_share=$(share_of "$work/prefs.png" '#3584e4' 0 0 "$pw" "$toolbar_h")
panel_share=$(share_of "$work/prefs.png" '#3584e4' 0 "$toolbar_h" "$pw" 150)
echo "    blue of the image: ${icon_share}‰ of the tool bar, ${panel_share}‰ of the panel"
[ "$icon_share" -ge 5 ] || fail "no tool bar image at the top of the window"
[ "$panel_share" -le 1 ] || fail "the image shows below the tool bar"

margin=24
shot preferences-screen
shot preferences $((px - margin)) $((py - margin)) $((pw + 2 * margin)) $((ph + 2 * margin))

step "Preferences… again keeps the window where it is"
open_menu "$pid" 1 low
xdotool key --repeat "$item_preferences" Down
xdotool key Return
wait_for 20 "the menu to close" no_menu "$pid"
find_prefs "$pid" || fail "the preferences window went away"
read -r qx qy qw qh < <(geometry "$prefs")
[ "$qx $qy $qw $qh" = "$px $py $pw $ph" ] ||
    fail "the window moved from ${px},${py} ${pw}x${ph} to ${qx},${qy} ${qw}x${qh}"

step "the tool bar's Schedule item shows the Schedule panel"
schedule=
find_schedule() {
    alive "$1"
    schedule=$(xdotool search --all --onlyvisible --pid "$1" --name '^Schedule$' 2>/dev/null |
        head -n 1)
    [ -n "$schedule" ]
}
# The second item of the tool bar, right of "Software Update".
xdotool mousemove --window "$prefs" 158 31 click 1
wait_for 20 "the preferences window titled 'Schedule'" find_schedule "$pid"
sleep 1
read -r sx sy sw sh < <(geometry "$schedule")
echo "    window at ${sx},${sy}, ${sw}x${sh}"
[ "$sh" -gt "$ph" ] || fail "the Schedule panel is no taller than Software Update ($sh)"
shot schedule-panel $((sx - margin)) $((sy - margin)) $((sw + 2 * margin)) $((sh + 2 * margin))

step "'Quit Lumenswap' ends it with status 0"
open_menu "$pid" 1
click_menu_item last
wait_exit "$pid" 20 "lumenswap after Quit"

step "all steps passed"
