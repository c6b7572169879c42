#!/usr/bin/env bash
# Checks for updates end to end: a program built with its mirrors on loopback, a release
# server there announcing 1.3, "Check for Updates…" chosen from the status menu on a
# private X server with a tray. The update alert must name both releases, and "Download
# Update" must hand the list's download address to the desktop (an xdg-open stand-in).
#
# Usage: update_check.sh <program with loopback mirrors> <release server> <mirror port>
set -euo pipefail

if [ $# -ne 3 ] || [ ! -x "$1" ] || [ ! -x "$2" ]; then
    echo "usage: $0 <program with loopback mirrors> <release server> <mirror port>" >&2
    exit 1
fi
release_server=$2
port=$3

# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_begin "$1"
start_desktop
command -v xclip >/dev/null || fail "xclip is missing; run scripts/bootstrap.sh"

download=https://www.mavrel.example/download/lumenswap-1.3.tar.gz
cat >"$work/release.plist" <<PLIST
<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0">
<dict>
	<key>LRA</key>
	<integer>10300</integer>
	<key>GFU</key>
	<string>$download</string>
	<key>DPU</key>
	<string>https://www.mavrel.example/osx/lumenswap</string>
</dict>
</plist>
PLIST

# The desktop's opener, replaced: it records what it was asked to open.
mkdir -p "$work/stubs"
cat >"$work/stubs/xdg-open" <<STUB
#!/bin/sh
printf '%s\n' "\$*" >>"$work/opened.log"
STUB
chmod +x "$work/stubs/xdg-open"
session_env=("PATH=$work/stubs:$PATH" "${session_env[@]:1}")

step "starting the release server on port $port"
server_pid=
"$release_server" "$port" /mac/lumenswap.plist "$work/release.plist" 170 >"$work/server.log" 2>&1 &
server_pid=$!
app_pids+=("$server_pid")
server_up() {
    process_running "$server_pid" || fail "the release server exited: $(cat "$work/server.log")"
    grep -q '^listening' "$work/server.log"
}
wait_for 20 "the release server" server_up
requests() { grep -c '^requests' "$work/server.log" || true; }

step "launching; the first-run alert is answered"
launch_past_alert
[ "$(requests)" -eq 0 ] || fail "a check ran at launch"

step "'Check for Updates…' from the status menu"
choose "$pid" "$item_check_for_updates"
wait_for 30 "the update alert" find_alert "$pid"
wait_for 20 "the update alert to be drawn" painted "$alert"
read -r ax ay aw ah < <(geometry "$alert")
shot update-alert $((ax - 16)) $((ay - 16)) $((aw + 32)) $((ah + 32))
[ "$(requests)" -ge 1 ] || fail "the release server was not asked"

step "the alert names the update and both releases"
# The alert's texts can be selected with the mouse (the desktop style's message boxes);
# a selection is the X primary selection, which xclip reads. One drag over each label.
selection=
primary_changed_from() {
    selection=$(in_session xclip -o -selection primary -t UTF8_STRING 2>>"$work/xclip.log") ||
        selection=
    [ -n "$selection" ] && [ "$selection" != "$1" ]
}
select_text() {
    local x0=$1 y0=$2 x1=$3 y1=$4 before=$selection
    xdotool mousemove "$x0" "$y0" mousedown 1 mousemove $(((x0 + x1) / 2)) $(((y0 + y1) / 2)) \
        mousemove "$x1" "$y1" mouseup 1
    # The program takes the selection when it has handled the release, which can come after
    # xclip asks (then the answer is the label selected before): wait for a new one.
    wait_for 20 "a selection other than '$before'" primary_changed_from "$before"
}
select_text $((ax + 80)) $((ay + 12)) $((ax + aw - 4)) $((ay + 26))
message=$selection
select_text $((ax + 80)) $((ay + 40)) $((ax + aw - 4)) $((ay + ah - 48))
informative=$selection
echo "    message: $message"
echo "    informative: ${informative//$'\n'/ / }"
[[ $message == *"There is an update available for Lumenswap"* ]] ||
    fail "the alert's message is '$message'"
for expected in "You are using release: 1.2.1" "Latest available release is: 1.3" \
    "Mavrel recommends to use always the latest release"; do
    [[ $informative == *"$expected"* ]] || fail "the alert lacks '$expected': $informative"
done

step "'Download Update' opens the list's download address"
xdotool windowfocus --sync "$alert"
xdotool key Return
wait_for 20 "the alert to close" no_alert "$pid"
opened_download() { [ -s "$work/opened.log" ] && grep -qxF "$download" "$work/opened.log"; }
wait_for 20 "xdg-open to be asked for $download" opened_download
[ "$(wc -l <"$work/opened.log")" -eq 1 ] || fail "more than one address opened: $(cat "$work/opened.log")"

step "SIGTERM ends it with status 0"
kill -TERM "$pid"
wait_exit "$pid" 20 "lumenswap after SIGTERM"

step "all steps passed"
