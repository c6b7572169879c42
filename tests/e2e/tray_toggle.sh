#!/usr/bin/env bash
# Drives lumenswap on a private X server with a tray: the first-run alert and its
# suppression, switching the colour scheme from the status menu (left and right click),
# the single-instance lock, Quit from the menu, and SIGTERM.
#
# Usage: tray_toggle.sh <path to the lumenswap binary>
# Screenshots go to $E2E_ARTIFACTS when set, else into the work folder, which is kept
# when the run fails.
set -euo pipefail
# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_begin "$@"
start_desktop

color_scheme() { in_session gsettings get org.gnome.desktop.interface color-scheme; }
scheme_is() { [ "$(color_scheme)" = "$1" ]; }

plist_suppresses_alert() {
    local files=("$work"/config/lumenswap/*.plist)
    [ -f "${files[0]}" ] || return 1
    [ ${#files[@]} -eq 1 ] || fail "more than one property list: ${files[*]}"
    tr -d ' \t\n' <"${files[0]}" | grep -q '<key>AlertSuppression</key><true/>'
}

# --- First launch: the alert -------------------------------------------------------------

step "first launch shows the alert"
start_app
first=$started
wait_for 20 "the first-run alert" find_alert "$first"
title=$(xdotool getwindowname "$alert")
[ "$title" = Lumenswap ] || fail "the alert is titled '$title', not 'Lumenswap'"
wait_for 20 "the alert to be drawn" painted "$alert"
read -r ax ay aw ah < <(geometry "$alert")
shot first-run-alert-screen
# With a margin of desktop around it, as there is no window manager to frame it.
margin=16
shot first-run-alert $((ax - margin)) $((ay - margin)) $((aw + 2 * margin)) $((ah + 2 * margin))

step "ticking 'Do not show this message again' and pressing OK"
# OK holds the focus; the check box is the other stop of the tab chain.
xdotool windowfocus --sync "$alert"
xdotool key Tab space Tab space
wait_for 20 "the alert to close" no_alert "$first"
wait_for 20 "AlertSuppression=true in the property list" plist_suppresses_alert

step "the colour scheme starts as 'default'"
scheme=$(color_scheme)
[ "$scheme" = "'default'" ] || fail "color-scheme is $scheme before any switch"

# --- Switching from the status menu ------------------------------------------------------

step "left click on the tray icon opens the menu; 'Switch Appearance Mode' selects dark"
# The menu opens at the pointer; clicking low on the icon keeps the icon in the picture.
open_menu "$first" 1 low
wait_for 20 "the menu to be drawn" painted "$menu"
read -r panel_x panel_y _ panel_h < <(geometry "$panel")
# At least 420x160, reaching the screen's top right corner, holding the panel and the menu.
left=$((menu_x < panel_x ? menu_x : panel_x))
bottom=$((menu_y + menu_h > panel_y + panel_h ? menu_y + menu_h : panel_y + panel_h))
crop_w=$((screen_w - left + 24 > 420 ? screen_w - left + 24 : 420))
crop_h=$((bottom + 24 > 160 ? bottom + 24 : 160))
crop_w=$((crop_w > screen_w ? screen_w : crop_w))
crop_h=$((crop_h > screen_h ? screen_h : crop_h))
shot status-menu-screen
shot status-menu $((screen_w - crop_w)) 0 "$crop_w" "$crop_h"
click_menu_item first
wait_for 20 "color-scheme to become 'prefer-dark'" scheme_is "'prefer-dark'"
wait_for 20 "the menu to close" no_menu "$first"

step "right click opens the menu; the keyboard chooses 'Switch Appearance Mode' again"
open_menu "$first" 3
xdotool key Down Return
wait_for 20 "color-scheme to return to 'default'" scheme_is "'default'"
wait_for 20 "the menu to close" no_menu "$first"

# --- Single instance -------------------------------------------------------------------

step "a second launch exits at once with status 0"
start_app
wait_exit "$started" 10 "the second instance"
process_running "$first" || fail "the first instance ended when the second was launched"

# --- Quit ------------------------------------------------------------------------------

step "'Quit Lumenswap' ends the first instance with status 0"
open_menu "$first" 1
click_menu_item last
wait_exit "$first" 20 "the first instance after Quit"

# --- Relaunch: the alert stays suppressed -------------------------------------------------

step "relaunching: no alert this time"
start_app
third=$started
wait_for 20 "the tray icon of the relaunched instance" find_icon "$third"
find_alert "$third" && fail "the alert came back although it was suppressed"
# A start maps only what the tray icon needs: no image or Designer plugin (nothing was
# decoded, no hidden window built) and neither libcurl nor GIO (opened on first use).
heavy=$( (grep -oE '/(imageformats|iconengines|designer)/[^/]+\.so|lib(curl|gio-2\.0)\.so[^ ]*' \
    "/proc/$third/maps" || [ $? -eq 1 ]) | sort -u | tr '\n' ' ')
[ -z "$heavy" ] || fail "the start mapped $heavy"
# While the modal alert is up the icon does not answer clicks, and the alert is mapped
# before any click can be handled: once the menu opens, a missing alert stays missing.
open_menu "$third" 1
xdotool key Escape
wait_for 20 "the menu to close on Escape" no_menu "$third"
find_alert "$third" && fail "the alert came back although it was suppressed"

step "SIGTERM ends it with status 0"
kill -TERM "$third"
wait_exit "$third" 20 "the relaunched instance after SIGTERM"

step "all steps passed"
