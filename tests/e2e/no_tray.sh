#!/usr/bin/env bash
# Drives lumenswap on a private X server with no tray: its window stands in for the icon
# and says why, in place of the first-run alert; the switch works from the window's button,
# from `lumenswap --toggle` and over D-Bus; a second launch shows the hidden window; a switch
# that fails says why; and the icon appears once a tray does.
#
# Usage: no_tray.sh <path to the lumenswap binary>
set -euo pipefail
# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_begin "$@"
start_xserver
start_empty_session_bus

color_scheme() { in_session gsettings get org.gnome.desktop.interface color-scheme; }
scheme_is() { [ "$(color_scheme)" = "$1" ]; }

# The interface's names as the program reports them: "D-Bus: <service> at <path>, …".
read -r service object_path < <(in_session "$app" --diagnose |
    sed -n 's/^  D-Bus: \([^ ]*\) at \([^,]*\),.*/\1 \2/p')
[ -n "$service" ] || fail "--diagnose names no D-Bus service"
dark_property() {
    in_session gdbus call --session --dest "$service" --object-path "$object_path" \
        --method org.freedesktop.DBus.Properties.Get "$service" Dark
}
dark_is() { [ "$(dark_property)" = "(<$1>,)" ]; }
call() { in_session gdbus call --session --dest "$service" --object-path "$object_path" \
    --method "$service.$1" "${@:2}" >/dev/null; }

main_window=
find_main_window() {
    local w
    alive "$1"
    main_window=
    for w in $(app_windows "$1"); do
        if ! xprop -id "$w" _NET_WM_STATE 2>/dev/null | grep -q _NET_WM_STATE_MODAL &&
            ! xwininfo -id "$w" 2>/dev/null | grep -q 'Override Redirect State: yes'; then
            main_window=$w
            return 0
        fi
    done
    return 1
}
no_window() { [ -z "$(app_windows "$1")" ]; }

# --- Launch: the window and the message ----------------------------------------------------

step "launching with no tray: the window stands in for the icon, with no first-run alert"
start_app
pid=$started
wait_for 20 "the main window" find_main_window "$pid"
# The alert would point at an icon that is not there, and hold the window's button.
wait_quietly 3 find_alert "$pid" && fail "the first-run alert showed without a tray"
wait_for 20 "the main window to be drawn" painted "$main_window"
grep -q "no tray on this desktop" "$work/lumenswap.log" ||
    fail "standard error does not say there is no tray"
read -r wx wy ww wh < <(geometry "$main_window")
shot no-tray-window "$wx" "$wy" "$ww" "$wh"
# The application's icon is given to the first window of its own (not read at start).
# Read whole, then matched: xprop prints the icon's pixels (tens of kilobytes), and a pipe
# into grep -q, which stops reading at the first match, kills it with SIGPIPE now and then.
icon_property=$(in_session xprop -id "$main_window" _NET_WM_ICON)
[[ $icon_property == *'_NET_WM_ICON(CARDINAL) = '* ]] ||
    fail "the main window carries no icon (_NET_WM_ICON)"

# --- Switching three ways ------------------------------------------------------------------

step "the window's Switch Appearance Mode button selects dark"
xdotool windowfocus --sync "$main_window"
xdotool key space
wait_for 20 "color-scheme to become 'prefer-dark'" scheme_is "'prefer-dark'"
wait_for 20 "the Dark property to follow" dark_is true

step "lumenswap --toggle from a second start switches in the running instance"
in_session "$app" --toggle || fail "--toggle exited with $?"
scheme_is "'default'" || fail "color-scheme is $(color_scheme) after --toggle"
# Only the instance itself re-reads its property: it made the switch.
dark_is false || fail "the Dark property reads $(dark_property) after --toggle"

step "D-Bus Toggle and SetDark"
call Toggle
scheme_is "'prefer-dark'" || fail "color-scheme is $(color_scheme) after Toggle"
call SetDark false
scheme_is "'default'" || fail "color-scheme is $(color_scheme) after SetDark false"

# --- A second launch presents the instance -------------------------------------------------

step "Hide Window from the window's menu, then a second launch shows it again"
# A click that lands while the X server is still busy with the last one (slow builds) can
# be lost: click again until the menu is up.
opened=
for attempt in 1 2 3 4; do
    xdotool mousemove $((wx + 24)) $((wy + 10)) click 1
    if wait_quietly 5 find_menu "$pid"; then
        opened=$attempt
        break
    fi
done
[ -n "$opened" ] || fail "the application menu did not open after four clicks"
xdotool key Down Down Down Down Return
wait_for 20 "the window to hide" no_window "$pid"
start_app
wait_exit "$started" 20 "the second launch"
wait_for 20 "the main window to come back" find_main_window "$pid"

# --- A tray appears later ------------------------------------------------------------------

start_tray
step "the icon appears in the tray that came late"
wait_for 20 "the tray icon" find_icon "$pid"
shot late-tray-icon

step "SIGTERM ends it with status 0"
kill -TERM "$pid"
wait_exit "$pid" 20 "the instance after SIGTERM"
stop_process "$trayer_pid"
trayer_pid=

# --- A desktop no backend drives ----------------------------------------------------------

step "on an undriven desktop the button's switch says why, once"
# Without GNOME's schema as well, a desktop no backend drives has nothing to switch (with
# it, the colour-scheme key the portal serves would be switched).
session_env+=("XDG_CURRENT_DESKTOP=Sway")
mkdir -p "$work/no-schemas"
(exec_in_session GSETTINGS_SCHEMA_DIR="$work/no-schemas" XDG_DATA_DIRS="$work/no-schemas" \
    "$app") >>"$work/lumenswap.log" 2>&1 &
pid=$!
app_pids+=("$pid")
wait_for 20 "the main window" find_main_window "$pid"
xdotool windowfocus --sync "$main_window"
xdotool key space
wait_for 20 "the failure alert" find_alert "$pid"
title=$(xdotool getwindowname "$alert")
[ "$title" = Lumenswap ] || fail "the failure alert is titled '$title'"
wait_for 20 "the failure alert to be drawn" painted "$alert"
read -r ax ay aw ah < <(geometry "$alert")
shot switch-failed $((ax - 16)) $((ay - 16)) $((aw + 32)) $((ah + 32))
xdotool windowfocus --sync "$alert"
xdotool key Return
wait_for 20 "the failure alert to close" no_alert "$pid"
scheme_is "'default'" || fail "the undriven desktop's switch changed color-scheme"

step "a second failure of the same kind is not told again"
wait_for 20 "the main window" find_main_window "$pid"
xdotool windowfocus --sync "$main_window"
xdotool key space
wait_quietly 3 find_alert "$pid" && fail "the same failure was told twice"

step "all steps passed"
