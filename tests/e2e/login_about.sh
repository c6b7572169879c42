#!/usr/bin/env bash
# Drives lumenswap's other status-menu items on a private X server with a tray: launch at
# login (the autostart entry and the check mark), the About box and the preferences
# window, each coming to the front.
#
# Usage: login_about.sh <path to the lumenswap binary>
set -euo pipefail
# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_begin "$@"
start_desktop

# Prints how far down the menu the check mark is: the only near-black mark in the
# menu's left margin (box outlines and separators are lighter).
check_mark_y() {
    local geometry
    open_menu "$1" 3
    wait_for 20 "the menu to be drawn" painted "$menu"
    import -window "$menu" "$work/menu.png"
    xdotool key Escape
    wait_for 20 "the menu to close" no_menu "$1"
    geometry=$(convert "$work/menu.png" -crop "20x${menu_h}+4+0" +repage -threshold 50% \
        -negate -format '%@' info:)
    [[ $geometry =~ ^[0-9]+x([0-9]+)\+[0-9]+\+([0-9]+)$ ]] || fail "no check mark in the menu"
    [ "${BASH_REMATCH[1]}" -lt 20 ] || fail "more than a check mark in the menu's margin"
    echo "${BASH_REMATCH[2]}"
}

# window_named <pid> <title>: sets $found to the app's visible window of that title.
found=
window_named() {
    alive "$1"
    found=$(xdotool search --all --onlyvisible --pid "$1" --name "^$2\$" 2>/dev/null | head -n 1)
    [ -n "$found" ]
}

# Whether the window is the topmost of the screen's mapped windows and holds the input
# focus.
in_front() {
    local top="" w focus
    # xwininfo lists the children from the top of the stack down.
    for w in $(xwininfo -root -children | awk '/^ +0x/ {print $1}'); do
        if xwininfo -id "$w" 2>/dev/null | grep -q 'Map State: IsViewable'; then
            top=$w
            break
        fi
    done
    focus=$(xdotool getwindowfocus)
    [ -n "$top" ] && [ "$((top))" -eq "$1" ] && [ "$focus" -eq "$1" ]
}

entry="$work/config/autostart/$(basename "$(dirname "$app")/../share/lumenswap/LoginItems/"*.desktop)"
helper="$(cd "$(dirname "$app")" && pwd)/lumenswaphelper"

step "first launch; the alert is answered"
launch_past_alert

step "one of the launch-at-login items carries the check mark at first"
mark_off=$(check_mark_y "$pid")
[ ! -e "$entry" ] || fail "an autostart entry exists before enabling"

step "'Launch at Login' writes the autostart entry and moves the check mark"
choose "$pid" "$item_launch_at_login"
wait_for 20 "the autostart entry $entry" test -f "$entry"
grep -q "^Exec=\"$helper\"\$" "$entry" || fail "the entry does not start $helper: $(grep Exec "$entry")"
desktop-file-validate "$entry" || fail "the autostart entry is not a valid desktop entry"
mark_on=$(check_mark_y "$pid")
# 'Launch at Login' sits just above "Don't Launch at Login".
[ "$mark_on" -lt "$mark_off" ] || fail "the check mark did not move up to 'Launch at Login'"
open_menu "$pid" 3
wait_for 20 "the menu to be drawn" painted "$menu"
shot launch-at-login-menu "$menu_x" "$menu_y" "$menu_w" "$menu_h"
xdotool key Escape
wait_for 20 "the menu to close" no_menu "$pid"

step "'Don't Launch at Login' removes it again"
choose "$pid" "$item_dont_launch_at_login"
wait_for 20 "the autostart entry to go" eval "[ ! -e '$entry' ]"
[ "$(check_mark_y "$pid")" -eq "$mark_off" ] || fail "the check mark did not move back"

step "another application's window is in front"
command -v xmessage >/dev/null || fail "xmessage is missing; run scripts/bootstrap.sh"
(exec_in_session xmessage -geometry 600x400+300+150 "another application") >"$work/xmessage.log" 2>&1 &
other_pid=$!
app_pids+=("$other_pid")
other=
find_other() {
    process_running "$other_pid" || fail "xmessage exited: $(cat "$work/xmessage.log")"
    other=$(xdotool search --onlyvisible --class '^Xmessage$' 2>/dev/null | head -n 1)
    [ -n "$other" ]
}
wait_for 20 "the other application's window" find_other
xdotool windowraise "$other" windowfocus --sync "$other"
wait_for 20 "the other window in front" in_front "$other"

step "'About Lumenswap' shows the About box in front of it"
choose "$pid" "$item_about"
wait_for 20 "the About window" window_named "$pid" "About Lumenswap"
about=$found
wait_for 20 "the About window to be drawn" painted "$about"
wait_for 20 "the About window in front" in_front "$about"
read -r wx wy ww wh < <(geometry "$about")
shot about-box $((wx - 16)) $((wy - 16)) $((ww + 32)) $((wh + 32))

step "'Preferences…' shows the preferences window in front of the About box"
choose "$pid" "$item_preferences"
prefs=
find_prefs() {
    local w
    alive "$pid"
    prefs=
    for w in $(app_windows "$pid"); do
        [ "$w" -eq "$about" ] && continue
        xwininfo -id "$w" 2>/dev/null | grep -q 'Override Redirect State: yes' && continue
        prefs=$w
        return 0
    done
    return 1
}
wait_for 20 "the preferences window" find_prefs
wait_for 20 "the preferences window to be drawn" painted "$prefs"
wait_for 20 "the preferences window in front" in_front "$prefs"
shot preferences-screen

step "the About box comes back to the front when chosen again"
choose "$pid" "$item_about"
wait_for 20 "the About window in front again" in_front "$about"

step "Quit"
kill -TERM "$pid"
wait_exit "$pid" 20 "lumenswap"
step "all steps passed"
