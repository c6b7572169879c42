# Shared pieces of the end-to-end scripts and the start-up benchmark: a private X server
# with a tray (Xvfb and trayer), a session environment that touches nothing of the user's,
# and helpers that find and drive the program's windows. Source it, then call
# e2e_begin "$@" (or, for a script that drives no single program, require_tools and
# begin_session) and start_desktop.
#
# Nothing touches the user's session: HOME and the XDG folders are temporary, GSettings
# uses the keyfile backend and the session bus address points at a socket nobody owns.


step() { printf '==> [%3ss] %s\n' "$SECONDS" "$*"; }
fail() {
    printf 'FAIL: %s\n' "$*" >&2
    exit 1
}


# require_tools <tool...>: fails naming the first one that is not installed.
require_tools() {
    local tool
    for tool in "$@"; do
        command -v "$tool" >/dev/null ||
            fail "$tool is missing; run scripts/bootstrap.sh to install the end-to-end test tools"
    done
}

# e2e_begin <path to lumenswap>: checks the tools and begins the session (begin_session).
e2e_begin() {
    [ $# -eq 1 ] || fail "usage: $0 <path to lumenswap>"
    app=$1
    [ -x "$app" ] || fail "$app is not an executable"
    require_tools Xvfb trayer xdotool xwininfo xprop import convert identify display gsettings
    begin_session lumenswap-e2e
}

# begin_session <name>: makes the work folder ($work, named after <name>) with the session's
# HOME and XDG folders, sets up the session environment (session_env, without a display or
# a session bus yet) and the clean-up that stops everything started here. Screenshots go
# to $E2E_ARTIFACTS when set, else into the work folder, which is kept when the run fails.
begin_session() {
    work=$(mktemp -d "${TMPDIR:-/tmp}/$1.XXXXXX")
    artifacts=${E2E_ARTIFACTS:-$work/artifacts}
    mkdir -p "$artifacts" "$work/home" "$work/config" "$work/data" "$work/cache" "$work/state" \
        "$work/runtime"
    chmod 0700 "$work/runtime"

    xvfb_pid=
    trayer_pid=
    bus_pid=
    bus_services=()
    panel=
    app_pids=()
    trap cleanup EXIT
    trap 'exit 143' TERM
    trap 'exit 130' INT
    trap 'exit 129' HUP

    # PATH stays first: a script may put a folder of its own in front of it.
    session_env=(
        "PATH=$PATH"
        "HOME=$work/home"
        "XDG_CONFIG_HOME=$work/config"
        "XDG_DATA_HOME=$work/data"
        "XDG_CACHE_HOME=$work/cache"
        "XDG_STATE_HOME=$work/state"
        "XDG_RUNTIME_DIR=$work/runtime"
        "XDG_CURRENT_DESKTOP=GNOME"
        "GSETTINGS_BACKEND=keyfile"
        "DBUS_SESSION_BUS_ADDRESS=unix:path=$work/no-bus"
        "NO_AT_BRIDGE=1"
        "LANG=C.UTF-8"
    )
    local name
    for name in ASAN_OPTIONS UBSAN_OPTIONS LSAN_OPTIONS; do
        if [ -n "${!name:-}" ]; then session_env+=("$name=${!name}"); fi
    done
}

# session_unset <NAME...>: leaves the variables out of the session environment.
session_unset() {
    local name i
    for name in "$@"; do
        for i in "${!session_env[@]}"; do
            if [[ ${session_env[$i]} == "$name="* ]]; then unset "session_env[$i]"; fi
        done
    done
    session_env=("${session_env[@]}")
}

# session_set <NAME=value...>: sets variables of the session environment, in place of what
# it held for them.
session_set() {
    local setting
    for setting in "$@"; do
        session_unset "${setting%%=*}"
        session_env+=("$setting")
    done
}

process_running() {
    local state
    [ -r "/proc/$1/stat" ] || return 1
    # The state follows the command name; an exited child stays a zombie until waited for.
    state=$(sed -e 's/^.*) //' -e 's/ .*//' "/proc/$1/stat" 2>/dev/null) || return 1
    [ -n "$state" ] && [ "$state" != Z ]
}

stop_process() {
    local pid=$1 deadline
    [ -n "$pid" ] || return 0
    if process_running "$pid"; then
        kill -TERM "$pid" 2>/dev/null || true
        deadline=$((SECONDS + 5))
        while process_running "$pid" && [ $SECONDS -lt $deadline ]; do sleep 0.1; done
        process_running "$pid" && kill -KILL "$pid" 2>/dev/null
    fi
    wait "$pid" 2>/dev/null || true
}

cleanup() {
    local status=$?
    set +e
    trap - EXIT
    if [ $status -ne 0 ] && [ -n "${DISPLAY:-}" ] && [ -n "$xvfb_pid" ]; then
        import -window root "$artifacts/failure.png" 2>/dev/null &&
            echo "screen at the failure: $artifacts/failure.png" >&2
    fi
    for pid in "${app_pids[@]}"; do stop_process "$pid"; done
    stop_session_bus
    stop_process "$trayer_pid"
    stop_process "$bus_pid"
    stop_process "$xvfb_pid"
    if [ $status -eq 0 ]; then
        rm -rf "$work"
    else
        echo "logs kept in $work" >&2
        for log in "$work"/*.log; do
            [ -s "$log" ] && { echo "--- $log" >&2; tail -n 20 "$log" >&2; }
        done
    fi
    exit $status
}


# wait_for <seconds> <what> <command...>: runs the command until it succeeds.
wait_for() {
    local seconds=$1 what=$2 deadline
    shift 2
    deadline=$((SECONDS + seconds))
    until "$@"; do
        [ $SECONDS -lt $deadline ] || fail "waited ${seconds}s for $what"
        sleep 0.1
    done
}


# --- X server and tray ---------------------------------------------------------------

xvfb_ready() {
    process_running "$xvfb_pid" || fail "Xvfb exited: $(tail -n 3 "$work/xvfb.log")"
    [ -s "$work/display" ] && grep -q '^[0-9]' "$work/display"
}
in_session() { env -i "${session_env[@]}" "$@"; }
# For starting in the background: the subshell becomes the program, so $! is its pid.
exec_in_session() { exec env -i "${session_env[@]}" "$@"; }
find_panel() {
    process_running "$trayer_pid" || fail "trayer exited: $(tail -n 3 "$work/trayer.log")"
    panel=$(xdotool search --all --onlyvisible --pid "$trayer_pid" --class '^trayer$' 2>/dev/null |
        head -n 1)
    [ -n "$panel" ]
}

# Starts Xvfb (DISPLAY, screen_w, screen_h), the session environment and trayer (panel).
start_desktop() {
    start_xserver
    start_tray
}

# Starts Xvfb (DISPLAY, screen_w, screen_h) and puts its display into the session
# environment.
start_xserver() {
    step "starting Xvfb"
    Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp -noreset \
        3>"$work/display" >"$work/xvfb.log" 2>&1 &
    xvfb_pid=$!
    wait_for 20 "Xvfb to report its display" xvfb_ready
    DISPLAY=":$(head -n 1 "$work/display")"
    export DISPLAY
    unset XAUTHORITY WAYLAND_DISPLAY
    read -r screen_w screen_h < <(xwininfo -root |
        awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w, h}')
    echo "    display $DISPLAY, ${screen_w}x${screen_h}"

    # A plain grey desktop, so the screenshots do not show the menu on black.
    convert -size 16x16 'xc:#56606b' "$work/desktop.png"
    display -window root "$work/desktop.png" >/dev/null 2>&1 || true

    session_set "DISPLAY=$DISPLAY" "QT_QPA_PLATFORM=xcb"
}

start_tray() {
    step "starting trayer"
    (exec_in_session trayer --edge top --align right --widthtype request --height 28 \
        --transparent false --tint 0x333333) >"$work/trayer.log" 2>&1 &
    trayer_pid=$!
    panel=
    wait_for 20 "trayer's panel" find_panel
}

# --- A session bus with the desktop's real settings services ----------------------------

# start_bus [NAME=value...] -- [<service name>=<program>...]: a private dbus-daemon with a
# configuration of its own, in $work/bus: it listens there and activates only the services
# named here (their files are the only ones in its service folder), so what it can start is
# what the caller asked for. The bus runs in the session environment as it is now, plus the
# given variables, and so do the services it starts; its address becomes the session's.
start_bus() {
    local dir=$work/bus daemon_env=() service name program
    while [ $# -gt 0 ] && [ "$1" != -- ]; do
        daemon_env+=("$1")
        shift
    done
    [ $# -gt 0 ] && shift
    step "starting a private session bus"
    mkdir -p "$dir/services"
    bus_services=()
    for service in "$@"; do
        name=${service%%=*} program=${service#*=}
        [ -x "$program" ] || fail "$program is missing; run scripts/bootstrap.sh"
        printf '[D-BUS Service]\nName=%s\nExec=%s\n' "$name" "$program" \
            >"$dir/services/$name.service"
        bus_services+=("$name")
    done
    cat >"$dir/session.conf" <<EOF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:dir=$dir</listen>
  <auth>EXTERNAL</auth>
  <servicedir>$dir/services</servicedir>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
EOF
    session_unset DBUS_SESSION_BUS_ADDRESS
    (exec_in_session "${daemon_env[@]}" dbus-daemon --config-file="$dir/session.conf" --nofork \
        --print-address=3 3>"$dir/address") >"$work/bus.log" 2>&1 &
    bus_pid=$!
    wait_for 20 "the session bus" test -s "$dir/address"
    session_set "DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$dir/address")"
}

# start_session_bus <XDG_CURRENT_DESKTOP> <gtk|kde>: a private session bus (start_bus) whose
# only activatable services are dconf-service, xfconfd and the portal with the given back
# end. The session environment (the app's, and through the bus the services') becomes that
# desktop's, with GSettings on dconf.
start_session_bus() {
    local desktop=$1 portal=$2 backend portals=$work/bus/portals
    case $portal in
        gtk) backend=/usr/libexec/xdg-desktop-portal-gtk ;;
        kde) backend=/usr/lib/x86_64-linux-gnu/libexec/xdg-desktop-portal-kde ;;
    esac
    # The portal loads its back ends from a folder of its own that holds only the chosen one.
    mkdir -p "$portals"
    cp "/usr/share/xdg-desktop-portal/portals/$portal.portal" "$portals/"
    session_set "XDG_CURRENT_DESKTOP=$desktop" "GSETTINGS_BACKEND=dconf" \
        "XDG_DATA_DIRS=/usr/local/share:/usr/share" "XDG_DESKTOP_PORTAL_DIR=$portals" \
        "GTK_A11Y=none" "GIO_USE_VFS=local"
    # KDE's portal reads the colour scheme from its palette, which Plasma's platform theme
    # fills; only the bus (and so the services it starts) gets it.
    local bus_env=()
    [ "$portal" = kde ] && bus_env=(QT_QPA_PLATFORMTHEME=kde)
    start_bus "${bus_env[@]}" -- \
        ca.desrt.dconf=/usr/libexec/dconf-service \
        org.xfce.Xfconf=/usr/lib/x86_64-linux-gnu/xfce4/xfconf/xfconfd \
        org.freedesktop.portal.Desktop=/usr/libexec/xdg-desktop-portal \
        "org.freedesktop.impl.portal.desktop.$portal=$backend"
}

# start_empty_session_bus: a private session bus (start_bus) that activates nothing.
start_empty_session_bus() { start_bus --; }

# Ends the services the bus started, by the pids it reports, then the bus.
stop_session_bus() {
    [ -n "$bus_pid" ] || return 0
    local name pid
    for name in "${bus_services[@]}"; do
        pid=$(in_session gdbus call --session --dest org.freedesktop.DBus \
            --object-path /org/freedesktop/DBus \
            --method org.freedesktop.DBus.GetConnectionUnixProcessID "$name" 2>/dev/null |
            sed -n 's/^(uint32 \([0-9]*\),)$/\1/p')
        [ -n "$pid" ] && kill -TERM "$pid" 2>/dev/null
    done
    stop_process "$bus_pid"
    bus_pid=
}

# portal_color_scheme: what the portal serves applications (0 none, 1 dark, 2 light).
portal_color_scheme() {
    in_session gdbus call --session --dest org.freedesktop.portal.Desktop \
        --object-path /org/freedesktop/portal/desktop \
        --method org.freedesktop.portal.Settings.Read org.freedesktop.appearance color-scheme \
        2>/dev/null | sed -n 's/^(<<uint32 \([0-9]*\)>>,)$/\1/p'
}
portal_is() { [ "$(portal_color_scheme)" = "$1" ]; }

# --- Windows of the app ----------------------------------------------------------------

# Prints X Y WIDTH HEIGHT of a window in root coordinates.
geometry() {
    # shellcheck disable=SC2034 # all set by the eval, SCREEN and WINDOW unused
    local X Y WIDTH HEIGHT SCREEN WINDOW
    eval "$(xdotool getwindowgeometry --shell "$1")"
    echo "$X $Y $WIDTH $HEIGHT"
}

inside_panel() {
    [ -n "$panel" ] || return 1
    xwininfo -tree -id "$panel" 2>/dev/null | grep -q "^ *$(printf '0x%x' "$1") "
}

# Prints the ids of the visible top-level windows of a process, leaving out its tray icon.
app_windows() {
    local w
    for w in $(xdotool search --all --onlyvisible --pid "$1" --name '' 2>/dev/null); do
        inside_panel "$w" || echo "$w"
    done
}

icon=
find_icon() {
    local w
    alive "$1"
    icon=
    for w in $(xdotool search --all --onlyvisible --pid "$1" --name '' 2>/dev/null); do
        if inside_panel "$w"; then
            icon=$w
            return 0
        fi
    done
    return 1
}

alive() { process_running "$1" || fail "lumenswap (pid $1) is no longer running"; }

alert=
find_alert() {
    local w
    alive "$1"
    alert=
    for w in $(app_windows "$1"); do
        if xprop -id "$w" _NET_WM_STATE 2>/dev/null | grep -q _NET_WM_STATE_MODAL; then
            alert=$w
            return 0
        fi
    done
    return 1
}
no_alert() { ! find_alert "$1"; }

menu=
find_menu() {
    local w
    alive "$1"
    menu=
    for w in $(app_windows "$1"); do
        if xwininfo -id "$w" 2>/dev/null | grep -q 'Override Redirect State: yes'; then
            menu=$w
            return 0
        fi
    done
    return 1
}
no_menu() { ! find_menu "$1"; }

# open_menu <pid> <button> [low]: clicks the tray icon, in its middle or near its bottom
# edge, and waits for the popup. A click that comes right after a popup closed can be
# taken for closing it, so an unanswered click is repeated (at most three times).
open_menu() {
    local x y w h click_y attempt
    wait_for 20 "the tray icon of pid $1" find_icon "$1"
    read -r x y w h < <(geometry "$icon")
    click_y=$((y + h / 2))
    [ "${3:-}" = low ] && click_y=$((y + h - 3))
    for attempt in 1 2 3; do
        # No --sync: it waits for a motion event and hangs when the pointer is already there.
        xdotool mousemove $((x + w / 2)) "$click_y" click "$2"
        if wait_quietly 3 find_menu "$1"; then
            read -r menu_x menu_y menu_w menu_h < <(geometry "$menu")
            return 0
        fi
    done
    fail "no status menu after clicking button $2 on the tray icon three times"
}

# wait_quietly <seconds> <command...>: like wait_for, but answers false when time is up.
wait_quietly() {
    local deadline=$((SECONDS + $1))
    shift
    until "$@"; do
        [ $SECONDS -lt $deadline ] || return 1
        sleep 0.1
    done
}

# The status menu's items, counted from the top as the keyboard walks them (it skips the
# separators).
item_switch_mode=1
item_launch_at_login=2
item_dont_launch_at_login=3
item_preferences=4
item_about=5
item_check_for_updates=6

# choose <pid> <item>: opens the menu with a right click and chooses the item by keyboard.
choose() {
    open_menu "$1" 3
    xdotool key --repeat "$2" Down
    xdotool key Return
    wait_for 20 "the menu to close" no_menu "$1"
}

# The first item of the status menu ("Switch Appearance Mode") and the last ("Quit
# Lumenswap"): half an item's height inside the menu's top and bottom edges.
click_menu_item() {
    local y
    case $1 in
        first) y=$((menu_y + 14)) ;;
        last) y=$((menu_y + menu_h - 14)) ;;
    esac
    xdotool mousemove $((menu_x + menu_w / 2)) "$y" click 1
}

# A window that was just mapped may not be drawn yet; on the plain desktop it then shows
# a single colour.
painted() {
    import -window "$1" "$work/probe.png" 2>/dev/null &&
        [ "$(identify -format '%k' "$work/probe.png" 2>/dev/null)" -gt 1 ]
}

# shot <name> [<x> <y> <w> <h>]: the whole screen, or the given part of it.
shot() {
    if [ $# -eq 5 ]; then
        import -window root -crop "${4}x${5}+${2}+${3}" +repage "$artifacts/$1.png"
    else
        import -window root "$artifacts/$1.png"
    fi
    echo "    screenshot $artifacts/$1.png"
}

start_app() {
    (exec_in_session "$app") >>"$work/lumenswap.log" 2>&1 &
    started=$!
    app_pids+=("$started")
}

# launch_past_alert: starts lumenswap in a fresh session, presses OK on its first-run
# alert, and leaves its pid in $pid.
launch_past_alert() {
    start_app
    pid=$started
    wait_for 20 "the first-run alert" find_alert "$pid"
    xdotool windowfocus --sync "$alert"
    xdotool key Return
    wait_for 20 "the first-run alert to close" no_alert "$pid"
}

# wait_exit <pid> <seconds> <what>: waits for the process to end and checks it ended with 0.
wait_exit() {
    local status=0
    wait_for "$2" "$3 to exit" eval "! process_running $1"
    wait "$1" || status=$?
    [ $status -eq 0 ] || fail "$3 exited with status $status"
}

# --- The accessibility bus ---------------------------------------------------------------

# start_accessibility_bus: a private session bus (start_bus) whose only activatable service
# is at-spi2-core's bus launcher (org.a11y.Bus). The launcher starts the accessibility bus
# (which activates only the registry, at-spi2-registryd) and names it on the display's root
# window; programs started in the session afterwards join it, and atspi_client.py reads them.
start_accessibility_bus() {
    require_tools /usr/bin/python3
    /usr/bin/python3 -c 'import pyatspi' 2>/dev/null ||
        fail "python3-pyatspi is missing; run scripts/bootstrap.sh"
    start_bus -- org.a11y.Bus=/usr/libexec/at-spi-bus-launcher
    # Started now, so that programs find the accessibility bus up when they ask for it.
    in_session gdbus call --session --dest org.a11y.Bus --object-path /org/a11y/bus \
        --method org.a11y.Bus.GetAddress >/dev/null ||
        fail "at-spi2-core's bus launcher did not start the accessibility bus"
    # The toolkit joins the accessibility bus only when asked to.
    session_set QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
    session_unset NO_AT_BRIDGE
}

# atspi <command> <arguments…>: the assistive-technology client (atspi_client.py) in the
# session.
atspi() { in_session /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/atspi_client.py" "$@"; }

# on_atspi_bus <pid>: whether the program has joined the accessibility bus.
on_atspi_bus() { atspi windows "$1" >/dev/null 2>&1; }
