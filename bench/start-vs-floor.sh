#!/usr/bin/env bash
# How light the program is, against yardsticks run in the same call:
#   start   lumenswap and the floor (a bare Qt tray program, bench_floor_tray) started in turn
#           under Xvfb + trayer, each timed from exec to its icon painted in the tray;
#   toggle  `lumenswap --toggle` with no running instance against
#           `gsettings set org.gnome.desktop.interface color-scheme …`, and the command line's
#           floor (bench_floor_core: Qt Core and DBus linked, a core application made, no
#           work) and bench_floor_qtcore (the same with Qt Core only) against the same, to
#           show what the toolkit alone costs;
#   stall   the longest event-loop stall during a KDE switch and during an update check
#           against four mirrors that never answer, beside the same 20 s with nothing to do
#           (bench_stall);
#   idle    how often the running program wakes up while it has nothing to do, with its
#           schedule off and on (a fixed-time schedule whose next switch is hours away),
#           against the floor tray program: context switches of all its threads over
#           IDLE_SECONDS, once the start has settled.
# Prints medians (min–max) of wall and CPU time (user + system) and peak RSS, and the ratio
# program / yardstick of the medians.
#
# usage: bench/start-vs-floor.sh [start] [toggle] [stall] [idle]  (all when none is named)
# environment: BUILD (default build/default, the release build), RUNS (default 10),
#              KDE_TOOL_DELAY (seconds the KDE tool takes, as in a Plasma session; 0.29),
#              PRELOAD (libraries mapped into lumenswap at start, to price one: libcurl.so.4),
#              IDLE_SECONDS (default 60),
#              LANGUAGE (the session's language for every program run; English when unset)
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
# The X server, the tray and the session environment are the end-to-end runs' own.
# shellcheck source-path=SCRIPTDIR source=../tests/e2e/lib.sh
source "$root/tests/e2e/lib.sh"
build=${BUILD:-$root/build/default}
runs=${RUNS:-10}
kde_delay=${KDE_TOOL_DELAY:-0.29}
sections=("$@")
[ ${#sections[@]} -gt 0 ] || sections=(start toggle stall idle)

program=$build/bin/lumenswap
floor=$build/bin/bench_floor_tray
floor_core=$build/bin/bench_floor_core
floor_qtcore=$build/bin/bench_floor_qtcore
measure=$build/bin/bench_measure
stall=$build/bin/bench_stall

for file in "$program" "$floor" "$floor_core" "$floor_qtcore" "$measure" "$stall"; do
    [ -x "$file" ] || fail "$file is missing: cmake --build --preset default"
done
require_tools Xvfb trayer xdotool xwininfo convert display gsettings
begin_session lumenswap-bench
# A language other than English has the program read its catalogue at start.
if [ -n "${LANGUAGE:-}" ]; then session_set "LANGUAGE=$LANGUAGE"; fi

# The first-run alert is answered already, as on every start after the first.
bundle_id=$(sed -n '/CFBundleIdentifier/{n;s/.*<string>\(.*\)<\/string>.*/\1/p}' \
    "$build/share/lumenswap/Info.plist")
mkdir -p "$work/config/lumenswap"
cat >"$work/config/lumenswap/$bundle_id.plist" <<'EOF'
<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0">
<dict>
	<key>AlertSuppression</key>
	<true/>
</dict>
</plist>
EOF

# median, min and max of column $1 of file $2, scaled by $3
stats() {
    sort -g -k"$1,$1" "$2" | awk -v c="$1" -v s="${3:-1}" '
        { v[NR] = $c / s }
        END { m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
              printf "%8.1f (%.1f-%.1f)", m, v[1], v[NR] }'
}
median() {
    sort -g -k"$1,$1" "$2" | awk -v c="$1" '
        { v[NR] = $c }
        END { print NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
# rows: label column scale; files: $a (the program) and $b (the yardstick)
report() {
    local title=$1 a=$2 b=$3 name_a=$4 name_b=$5
    echo "$title, $(wc -l <"$a") runs each, median (min-max)"
    printf '  %-12s %-24s %-24s %s\n' "" "$name_a" "$name_b" "ratio"
    local row label column scale
    for row in "wall ms:1:1" "cpu ms:2:1" "peak RSS MiB:3:1024"; do
        IFS=: read -r label column scale <<<"$row"
        printf '  %-12s %-24s %-24s ×%.2f\n' "$label" "$(stats "$column" "$a" "$scale")" \
            "$(stats "$column" "$b" "$scale")" \
            "$(awk -v x="$(median "$column" "$a")" -v y="$(median "$column" "$b")" \
                'BEGIN { print x / y }')"
    done
}

start_section() {
    start_desktop
    echo "shared libraries: lumenswap $(ldd "$program" | wc -l), floor $(ldd "$floor" | wc -l)" \
        "${PRELOAD:+(lumenswap with $PRELOAD preloaded)}"
    local i
    : >"$work/start-program" && : >"$work/start-floor"
    for ((i = 0; i <= runs; i++)); do
        # A killed run leaves its lock behind; every start here finds none, as a first does.
        rm -f "$work/runtime"/*.lock
        line_a=$(in_session ${PRELOAD:+"LD_PRELOAD=$PRELOAD"} "$measure" tray -- "$program")
        line_b=$(in_session ${FLOOR_PRELOAD:+"LD_PRELOAD=$FLOOR_PRELOAD"} "$measure" tray -- "$floor")
        # The first pair warms the caches and is not counted.
        if [ "$i" -gt 0 ]; then
            echo "$line_a" >>"$work/start-program"
            echo "$line_b" >>"$work/start-floor"
        fi
    done
    report "start to the tray icon" "$work/start-program" "$work/start-floor" lumenswap floor
}

toggle_section() {
    local env=("${session_env[@]}" "QT_QPA_PLATFORM=offscreen")
    if ! env -i "${env[@]}" timeout 10 "$program" --toggle >"$work/toggle.log" 2>&1; then
        echo "toggle: \`lumenswap --toggle\` did not finish by itself within 10 s; skipped"
        return 0
    fi
    local i schemes=(prefer-dark default)
    : >"$work/toggle-program" && : >"$work/toggle-gsettings" && : >"$work/toggle-floor"
    : >"$work/toggle-qtcore"
    for ((i = 0; i <= runs; i++)); do
        line_a=$(env -i "${env[@]}" "$measure" exit -- "$program" --toggle)
        line_b=$(env -i "${env[@]}" "$measure" exit -- \
            gsettings set org.gnome.desktop.interface color-scheme "${schemes[i % 2]}")
        line_c=$(env -i "${env[@]}" "$measure" exit -- "$floor_core")
        line_d=$(env -i "${env[@]}" "$measure" exit -- "$floor_qtcore")
        if [ "$i" -gt 0 ]; then
            echo "$line_a" >>"$work/toggle-program"
            echo "$line_b" >>"$work/toggle-gsettings"
            echo "$line_c" >>"$work/toggle-floor"
            echo "$line_d" >>"$work/toggle-qtcore"
        fi
    done
    report "one switch from the command line" "$work/toggle-program" "$work/toggle-gsettings" \
        "lumenswap --toggle" "gsettings set"
    report "the command line's floor (Qt Core + DBus, no work)" "$work/toggle-floor" \
        "$work/toggle-gsettings" "bench_floor_core" "gsettings set"
    report "the least a command line on the toolkit costs (Qt Core, no work)" \
        "$work/toggle-qtcore" "$work/toggle-gsettings" "bench_floor_qtcore" "gsettings set"
}

stall_section() {
    # Offscreen has no tray; Qt says so once per start.
    local env=("${session_env[@]}" "QT_LOGGING_RULES=qt.core.qobject.connect=false")
    local real
    if real=$(command -v plasma-apply-colorscheme); then
        # The tool as slow as in a Plasma session, where it talks to the running shell.
        mkdir -p "$work/kde-bin"
        printf '#!/bin/sh\nsleep %s\nexec %s "$@"\n' "$kde_delay" "$real" \
            >"$work/kde-bin/plasma-apply-colorscheme"
        chmod +x "$work/kde-bin/plasma-apply-colorscheme"
        env=("PATH=$work/kde-bin:$PATH" "${env[@]:1}")
        env -i "${env[@]}" "$stall" switch
    else
        echo "stall: plasma-apply-colorscheme is not installed; the KDE switch is skipped"
    fi
    env -i "${env[@]}" "$stall" mirrors idle
}

# Context switches of every thread of process $1 so far.
wakeups() {
    cat /proc/"$1"/task/*/status 2>/dev/null |
        awk '/^(voluntary|nonvoluntary)_ctxt_switches/ { n += $2 } END { print n + 0 }'
}

# Starts "$@" in the session, lets it settle, and prints its wake-ups over IDLE_SECONDS.
idle_run() {
    (exec_in_session env TZ=UTC "$@" >"$work/idle.log" 2>&1) &
    local pid=$!
    sleep 5
    local before after
    before=$(wakeups "$pid")
    sleep "${IDLE_SECONDS:-60}"
    after=$(wakeups "$pid")
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    echo $((after - before))
}

idle_section() {
    start_desktop
    local plist=$work/config/lumenswap/$bundle_id.plist
    cp "$plist" "$work/schedule-off.plist"
    local off on floor_count dark
    rm -f "$work/runtime"/*.lock
    off=$(idle_run "$program")
    # Dark twelve hours from now: the one timer is armed far beyond the measurement.
    dark=$(date -u -d '+12 hours' +%H:%M)
    sed "s|<key>AlertSuppression</key>|<key>ScheduleMode</key><integer>1</integer><key>ScheduleDarkTime</key><string>$dark</string><key>ScheduleLightTime</key><string>$(date -u -d '+18 hours' +%H:%M)</string><key>AlertSuppression</key>|" \
        "$work/schedule-off.plist" >"$plist"
    local next
    next=$(in_session env TZ=UTC "$program" --schedule | grep '^next switch') ||
        fail "the schedule did not come on: $(in_session env TZ=UTC "$program" --schedule 2>&1)"
    rm -f "$work/runtime"/*.lock
    on=$(idle_run "$program")
    cp "$work/schedule-off.plist" "$plist"
    floor_count=$(idle_run "$floor")
    echo "wake-ups over ${IDLE_SECONDS:-60} s of doing nothing (context switches, all threads)"
    printf '  %-34s %s\n' "lumenswap, schedule off" "$off" "lumenswap, schedule on" "$on" \
        "floor (bare Qt tray program)" "$floor_count"
    echo "  (schedule on: $next)"
}

for section in "${sections[@]}"; do
    case $section in
    start) start_section ;;
    toggle) toggle_section ;;
    stall) stall_section ;;
    idle) idle_section ;;
    *) fail "unknown section $section (start, toggle, stall, idle)" ;;
    esac
done
