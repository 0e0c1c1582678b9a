#!/usr/bin/env bash
# Resident memory of the application signed in and idle, release build, on a virtual display against
# the sandbox: signs in as the demo user through the login form, waits for HOME, stays idle for 60 s,
# then reports the resident set and whether a web engine process runs (the targets: at most 80 MB,
# none running).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(dirname "$here")"
idle="${1:-60}"

cmake --preset release >/dev/null
cmake --build --preset release -j"$(nproc)" --target camera_app sandbox
build="$root/build/release"
work="$(mktemp -d)"
pids=()
cleanup() { for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done; rm -rf "$work"; }
trap cleanup EXIT

source "$here/sandbox-lib.sh"
sandbox_start "$build/tools/sandbox/sandbox" "$work/sandbox" "$work/sandbox" --reset
pids+=("$sandbox_pid")
sandbox_settings "$work/settings.json" "$work/storage" "$work/sandbox" "$root"

display=":$((90 + RANDOM % 100))"
Xvfb "$display" -screen 0 1280x720x24 -nolisten tcp > /dev/null 2>&1 &
pids+=($!)
sleep 1
DISPLAY="$display" "$build/src/app/camera_app" --settings "$work/settings.json" > "$work/app.log" 2>&1 &
app=$!
pids+=($app)

wait_for() {
    for _ in $(seq 1 300); do grep -q "$1" "$work/app.log" && return 0; sleep 0.1; done
    echo "memory: no \"$1\" in the application log" >&2; tail -20 "$work/app.log" >&2; return 1
}
wait_for "Login form shown"
sleep 1
# The login form's fields at the layout coordinates of a 1280x720 window.
DISPLAY="$display" xdotool mousemove 980 75 click 1 type --delay 20 demo
DISPLAY="$display" xdotool mousemove 980 120 click 1 type --delay 20 demo
DISPLAY="$display" xdotool mousemove 777 208 click 1
wait_for "HOME shown"
echo "memory: signed in; idle for $idle s"
sleep "$idle"
rss_kb="$(awk '/^VmRSS:/ {print $2}' "/proc/$app/status")"
engines="$(pgrep -c -f QtWebEngineProcess || true)"
# Libraries that are opened only when first needed: the web engine and FFmpeg's.
deferred="$(grep -cE 'libQt6WebEngine|libav(codec|format|util)' "/proc/$app/maps" || true)"
echo "memory: resident set after $idle s idle: $((rss_kb / 1024)) MB (target at most 80 MB)"
echo "memory: web engine processes running: ${engines:-0} (target 0)"
echo "memory: mappings of the web engine and FFmpeg libraries: ${deferred:-0}"
