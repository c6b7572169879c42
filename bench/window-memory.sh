#!/usr/bin/env bash
# Peak memory (VmHWM) of the program with its window open, on Wayland and on X11 in the same
# run: sway 1.7 headless (pixman renderer, no bar, so the window stands in for the icon) and
# Xvfb (no tray, likewise). Wayland is measured as the program starts by itself (shared-memory
# buffers) and with QT_WAYLAND_CLIENT_BUFFER_INTEGRATION=wayland-egl set by the user (the
# toolkit's own default, which loads Mesa's EGL driver and LLVM), to show what that costs.
# Target: the Wayland window within 10 MB of the X11 one.
# Each run has a session bus, HOME and XDG folders of its own, as an ordinary user (sway
# refuses to run as root without a seat; BENCH_USER is made when missing).
#
# usage: bench/window-memory.sh
# environment: BUILD (default build/default, the release build), RUNS (default 5),
#              BENCH_USER (default lumenswap-shot)
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD:-$root/build/default}
program=$build/bin/lumenswap
runs=${RUNS:-5}
user=${BENCH_USER:-lumenswap-shot}

fail() {
    printf 'window-memory: %s\n' "$*" >&2
    exit 1
}
[ -x "$program" ] || fail "$program is missing: cmake --build --preset default"
for tool in sway swaymsg Xvfb xdotool dbus-run-session; do
    command -v "$tool" >/dev/null || fail "$tool is missing (scripts/bootstrap.sh)"
done
if [ "$(id -u)" -eq 0 ]; then
    id "$user" >/dev/null 2>&1 || useradd --create-home --shell /bin/bash "$user"
    as_user() { runuser -u "$user" -- "$@"; }
else
    as_user() { "$@"; }
fi
work=$(mktemp -d /tmp/window-memory.XXXXXX)
chmod 0755 "$work"
trap 'rm -rf "$work"' EXIT
bundle_id=$(sed -n '/CFBundleIdentifier/{n;s/.*<string>\(.*\)<\/string>.*/\1/p}' \
    "$build/share/lumenswap/Info.plist")

# One measurement: run.sh <session folder> <wayland|x11> [VAR=value...]; prints VmHWM in kB.
cat >"$work/run.sh" <<'EOF'
set -euo pipefail
session=$1 platform=$2
shift 2
mkdir -p "$session/home" "$session/config/lumenswap" "$session/runtime" "$session/data" \
    "$session/cache" "$session/state"
chmod 0700 "$session/runtime"
export HOME=$session/home XDG_CONFIG_HOME=$session/config XDG_RUNTIME_DIR=$session/runtime
export XDG_DATA_HOME=$session/data XDG_CACHE_HOME=$session/cache XDG_STATE_HOME=$session/state
export GSETTINGS_BACKEND=keyfile NO_AT_BRIDGE=1 XDG_CURRENT_DESKTOP=sway
printf '<?xml version="1.0" encoding="UTF-8"?>\n<plist version="1.0"><dict><key>AlertSuppression</key><true/></dict></plist>\n' \
    >"$XDG_CONFIG_HOME/lumenswap/$BUNDLE_ID.plist"
wait_for() {
    local tries=$(($1 * 10))
    shift
    until "$@" >/dev/null 2>&1; do
        tries=$((tries - 1))
        [ $tries -gt 0 ] || return 1
        sleep 0.1
    done
}
if [ "$platform" = wayland ]; then
    export WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman
    printf 'output HEADLESS-1 resolution 1280x800\n' >"$session/sway.conf"
    sway -c "$session/sway.conf" >"$session/server.log" 2>&1 &
    server=$!
    wait_for 10 compgen -G "$XDG_RUNTIME_DIR/wayland-*[0-9]"
    WAYLAND_DISPLAY=$(basename "$(compgen -G "$XDG_RUNTIME_DIR/wayland-*[0-9]" | head -n 1)")
    export WAYLAND_DISPLAY QT_QPA_PLATFORM=wayland
    export SWAYSOCK=$(compgen -G "$XDG_RUNTIME_DIR/sway-ipc.*.sock" | head -n 1)
    shown() { swaymsg -t get_tree | grep -q "\"pid\": $1,"; }
else
    # -displayfd: the server picks a free display and writes its number once it is ready.
    Xvfb -displayfd 3 -nolisten tcp -screen 0 1280x800x24 3>"$session/display" \
        2>"$session/server.log" &
    server=$!
    wait_for 20 test -s "$session/display"
    export DISPLAY=:$(cat "$session/display") QT_QPA_PLATFORM=xcb
    shown() { xdotool search --onlyvisible --pid "$1"; }
fi
env "$@" "$PROGRAM" >"$session/program.log" 2>&1 &
app=$!
wait_for 20 shown "$app" || { echo "no window; see $session" >&2; exit 1; }
# Drawn, and the appearance read (half a second after the start) and followed.
sleep 2
awk '/^VmHWM/ { print $2 }' "/proc/$app/status"
kill "$app"
wait "$app" || true
kill "$server"
wait "$server" 2>/dev/null || true
EOF

measure() {
    local name=$1
    shift
    local i session
    : >"$work/$name"
    for ((i = 0; i < runs; i++)); do
        session=$work/$name-$i
        mkdir -p "$session"
        chown "$user" "$session" 2>/dev/null || true
        as_user env BUNDLE_ID="$bundle_id" PROGRAM="$program" dbus-run-session -- \
            bash "$work/run.sh" "$session" "$@" >>"$work/$name" 2>>"$work/errors" ||
            { trap - EXIT; fail "$name: the run failed; see $work"; }
    done
}
median() {
    sort -g "$1" | awk '{ v[NR] = $1 / 1024 }
        END { m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
              printf "%.1f (%.1f-%.1f)", m, v[1], v[NR] }'
}

measure x11 x11
measure wayland wayland
measure wayland-egl wayland QT_WAYLAND_CLIENT_BUFFER_INTEGRATION=wayland-egl

echo "peak memory with the window open, $runs runs each, MB median (min-max)"
printf '  %-40s %s\n' "X11 (Xvfb)" "$(median "$work/x11")" \
    "Wayland (sway headless)" "$(median "$work/wayland")" \
    "Wayland, the user's wayland-egl" "$(median "$work/wayland-egl")"
x=$(sort -g "$work/x11" | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }')
w=$(sort -g "$work/wayland" | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }')
awk -v x="$x" -v w="$w" 'BEGIN {
    d = (w - x) / 1024
    printf "  Wayland - X11: %.1f MB (target: at most 10 MB): %s\n", d, d <= 10 ? "met" : "NOT met"
    exit d <= 10 ? 0 : 1 }'
