#!/usr/bin/env bash
# Time from login to the program's window on GNOME Shell 43 without a tray (no AppIndicator
# extension), where the window stands in for the icon. Each run is a login of its own on
# Xvfb: GNOME Shell is started as the session starts it, and once it is up (its name on the
# session bus, when gnome-session starts the autostart entries) the login entry's program,
# the helper, is run as the entry says. Measured to the program's window mapped, from the
# shell's start and from the helper's. Target: under 2 s.
# As an ordinary user (BENCH_USER, made when missing), with a session bus and a stand-in
# system bus of its own (the shell asks logind there and carries on without it).
#
# usage: bench/gnome-login.sh
# environment: BUILD (default build/default, the release build), RUNS (default 5),
#              BENCH_USER (default lumenswap-shot)
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD:-$root/build/default}
helper=$build/bin/lumenswaphelper
runs=${RUNS:-5}
user=${BENCH_USER:-lumenswap-shot}

fail() {
    printf 'gnome-login: %s\n' "$*" >&2
    exit 1
}
[ -x "$helper" ] || fail "$helper is missing: cmake --build --preset default"
for tool in gnome-shell Xvfb xdotool gdbus dbus-run-session dbus-daemon; do
    command -v "$tool" >/dev/null || fail "$tool is missing (apt-get install gnome-shell xvfb xdotool)"
done
if [ "$(id -u)" -eq 0 ]; then
    id "$user" >/dev/null 2>&1 || useradd --create-home --shell /bin/bash "$user"
    as_user() { runuser -u "$user" -- "$@"; }
else
    as_user() { "$@"; }
fi
work=$(mktemp -d /tmp/gnome-login.XXXXXX)
chmod 0755 "$work"
trap 'rm -rf "$work"' EXIT
bundle_id=$(sed -n '/CFBundleIdentifier/{n;s/.*<string>\(.*\)<\/string>.*/\1/p}' \
    "$build/share/lumenswap/Info.plist")

# One login: run.sh <session folder>; prints "<ms from the shell's start> <ms from the helper's>".
cat >"$work/run.sh" <<'EOF'
set -euo pipefail
session=$1
mkdir -p "$session/home" "$session/config/lumenswap" "$session/runtime" "$session/data" \
    "$session/cache" "$session/state"
chmod 0700 "$session/runtime"
export HOME=$session/home XDG_CONFIG_HOME=$session/config XDG_RUNTIME_DIR=$session/runtime
export XDG_DATA_HOME=$session/data XDG_CACHE_HOME=$session/cache XDG_STATE_HOME=$session/state
export GSETTINGS_BACKEND=keyfile NO_AT_BRIDGE=1 XDG_CURRENT_DESKTOP=GNOME XDG_SESSION_TYPE=x11
printf '<?xml version="1.0" encoding="UTF-8"?>\n<plist version="1.0"><dict><key>AlertSuppression</key><true/></dict></plist>\n' \
    >"$XDG_CONFIG_HOME/lumenswap/$BUNDLE_ID.plist"
now() { date +%s%N; }
wait_for() {
    local tries=$(($1 * 100))
    shift
    until "$@" >/dev/null 2>&1; do
        tries=$((tries - 1))
        [ $tries -gt 0 ] || return 1
        sleep 0.01
    done
}
cat >"$session/system.conf" <<CONF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig><type>system</type><listen>unix:path=$session/system_bus</listen>
<auth>EXTERNAL</auth><policy context="default"><allow send_destination="*" eavesdrop="true"/>
<allow eavesdrop="true"/><allow own="*"/><allow user="*"/>
</policy></busconfig>
CONF
system_bus=$(dbus-daemon --config-file="$session/system.conf" --fork --print-pid)
export DBUS_SYSTEM_BUS_ADDRESS=unix:path=$session/system_bus
Xvfb -displayfd 3 -nolisten tcp -screen 0 1280x800x24 3>"$session/display" \
    2>"$session/xvfb.log" &
xvfb=$!
trap 'kill $xvfb $system_bus ${shell:-} 2>/dev/null || true' EXIT
wait_for 20 test -s "$session/display"
export DISPLAY=:$(cat "$session/display")
dbus-update-activation-environment HOME XDG_CONFIG_HOME XDG_DATA_HOME XDG_CACHE_HOME \
    XDG_STATE_HOME XDG_RUNTIME_DIR DISPLAY GSETTINGS_BACKEND XDG_CURRENT_DESKTOP \
    DBUS_SYSTEM_BUS_ADDRESS
login=$(now)
gnome-shell --x11 --replace >"$session/shell.log" 2>&1 &
shell=$!
wait_for 30 gdbus call --session --dest org.gnome.Shell --object-path /org/gnome/Shell \
    --method org.freedesktop.DBus.Peer.Ping
started=$(now)
"$HELPER" >"$session/helper.log" 2>&1
wait_for 30 xdotool search --onlyvisible --classname lumenswap ||
    { echo "no window; see $session" >&2; exit 1; }
shown=$(now)
# The program the helper started, by its window.
program=$(xdotool getwindowpid "$(xdotool search --onlyvisible --classname lumenswap | head -n 1)")
echo "$(((shown - login) / 1000000)) $(((shown - started) / 1000000))"
gdbus call --session --dest org.kde.StatusNotifierWatcher --object-path /StatusNotifierWatcher \
    --method org.freedesktop.DBus.Peer.Ping >/dev/null 2>&1 && echo "a tray was there" >&2
kill "$program"
EOF

: >"$work/times"
for ((i = 0; i < runs; i++)); do
    session=$work/login-$i
    mkdir -p "$session"
    chown "$user" "$session" 2>/dev/null || true
    as_user env BUNDLE_ID="$bundle_id" HELPER="$helper" dbus-run-session -- \
        bash "$work/run.sh" "$session" >>"$work/times" 2>>"$work/errors" ||
        { trap - EXIT; fail "the run failed; see $work"; }
done
median() {
    sort -g -k"$1,$1" "$work/times" | awk -v c="$1" '{ v[NR] = $c }
        END { m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
              printf "%d ms (%d-%d)", m, v[1], v[NR] }'
}
echo "login to the program's window on GNOME Shell without a tray, $runs logins, median (min-max)"
printf '  %-44s %s\n' "from the shell's start" "$(median 1)" \
    "from the autostart entry's start (the helper)" "$(median 2)"
sort -g -k1,1 "$work/times" | awk '{ v[NR] = $1 } END { m = v[int((NR + 1) / 2)]
    printf "  target under 2000 ms from the shell'"'"'s start: %s\n", m < 2000 ? "met" : "NOT met"
    exit m < 2000 ? 0 : 1 }'
