#!/usr/bin/env bash
# One desktop family end to end on its real settings machinery: lumenswap in a tray on a
# private X server, a private session bus with dconf-service, xfconfd and the portal, and
# "Switch Appearance Mode" chosen twice from the status menu, from light and from dark. After
# each switch the desktop's own settings and the portal's colour scheme must follow, and the
# portal must announce the change.
#
# Usage: desktop_toggle.sh <path to the lumenswap binary> <GNOME|X-Cinnamon|MATE|XFCE|KDE>
set -euo pipefail
# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
[ $# -eq 2 ] || fail "usage: $0 <path to lumenswap> <desktop>"
desktop=$2
e2e_begin "$1"
start_desktop
portal=gtk
[ "$desktop" = KDE ] && portal=kde
start_session_bus "$desktop" "$portal"

gs() { in_session gsettings "$@"; }
theme_schema=org.gnome.desktop.interface
case $desktop in
    X-Cinnamon) theme_schema=org.cinnamon.desktop.interface ;;
    MATE) theme_schema=org.mate.interface ;;
esac

# set_state light|dark and state: the desktop's own settings, as one line.
set_state() {
    case $desktop in
        GNOME | X-Cinnamon | MATE)
            local theme=Adwaita scheme=default
            [ "$desktop" = X-Cinnamon ] && theme=Mint-Y
            [ "$1" = dark ] && { theme=$theme-dark scheme=prefer-dark; }
            [ "$desktop" = X-Cinnamon ] && [ "$1" = dark ] && theme=Mint-Y-Dark
            gs set org.gnome.desktop.interface color-scheme "$scheme"
            gs set "$theme_schema" gtk-theme "$theme"
            ;;
        XFCE)
            local theme=Greybird scheme=default
            [ "$1" = dark ] && { theme=Greybird-dark scheme=prefer-dark; }
            in_session xfconf-query -c xsettings -p /Net/ThemeName -n -t string -s "$theme"
            gs set org.gnome.desktop.interface color-scheme "$scheme"
            ;;
        KDE)
            local scheme=BreezeLight
            [ "$1" = dark ] && scheme=BreezeDark
            # A fresh HOME has no kdeglobals, and applying the default scheme writes none.
            [ -f "$work/config/kdeglobals" ] ||
                in_session plasma-apply-colorscheme BreezeDark >>"$work/plasma.log" 2>&1
            in_session plasma-apply-colorscheme "$scheme" >>"$work/plasma.log" 2>&1
            ;;
    esac
}
state() {
    case $desktop in
        GNOME | X-Cinnamon | MATE)
            echo "$(gs get org.gnome.desktop.interface color-scheme) $(gs get "$theme_schema" gtk-theme)"
            ;;
        XFCE)
            echo "$(gs get org.gnome.desktop.interface color-scheme)" \
                "$(in_session xfconf-query -c xsettings -p /Net/ThemeName)"
            ;;
        KDE)
            sed -n '/^\[Colors:Window\]/,/^\[/s/^BackgroundNormal=//p' "$work/config/kdeglobals"
            ;;
    esac
}
state_is() { [ "$(state)" = "$1" ]; }
# The themes set_state names, installed for GTK 3 as their packages install them: a theme GTK
# does not find would be switched as Adwaita.
for theme in Adwaita-dark Mint-Y Mint-Y-Dark Greybird Greybird-dark; do
    mkdir -p "$work/data/themes/$theme/gtk-3.0"
    echo "/* $theme */" >"$work/data/themes/$theme/gtk-3.0/gtk.css"
done
# The portal's value for light: KDE's back end says "prefer light", GTK's "no preference".
light_value=0
[ "$desktop" = KDE ] && light_value=2

set_state light
wait_for 20 "the portal to serve the light start" portal_is "$light_value"
in_session gdbus monitor --session --dest org.freedesktop.portal.Desktop >"$work/portal.log" 2>&1 &
monitor_pid=$!
app_pids+=("$monitor_pid")

step "launching lumenswap on $desktop"
launch_past_alert

switch_and_check() {
    local from=$1 expected_value=$2 start
    start=$(state)
    step "from $from: Switch Appearance Mode ($start)"
    choose "$pid" "$item_switch_mode"
    wait_for 20 "the portal to serve $expected_value" portal_is "$expected_value"
    [ "$(state)" != "$start" ] || fail "the desktop's settings did not change: $start"
    echo "    now $(state), portal $expected_value"
}

announced() { grep -c "'org.freedesktop.appearance', 'color-scheme', <uint32 $1>" "$work/portal.log"; }

for from in light dark; do
    set_state "$from"
    if [ "$from" = light ]; then first=1 second=$light_value; else first=$light_value second=1; fi
    wait_for 20 "the portal to serve the $from start" portal_is "$second"
    before=$(state)
    switch_and_check "$from" "$first"
    switch_and_check "the other side" "$second"
    state_is "$before" || fail "two switches did not restore '$before': now '$(state)'"
done

step "the portal announced every change"
wait_for 10 "the portal's dark announcements" eval '[ "$(announced 1)" -ge 2 ]'
wait_for 10 "the portal's light announcements" eval "[ \"\$(announced $light_value)\" -ge 2 ]"

step "all steps passed"
