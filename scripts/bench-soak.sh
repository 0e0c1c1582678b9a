#!/usr/bin/env bash
# Memory over a long session, release build, on a virtual display against the sandbox: one process runs
# CYCLES cycles of sign in, upload the 12 MiB video, theme and share a picture, open INVITE, sign out, and
# prints its resident memory after each; the target is that after the last cycle it is within 5 MB of
# after cycle 2. Exits 1 when it is not.
#   scripts/bench-soak.sh [CYCLES] [--build DIR]     (default 20 cycles, the release build)
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(dirname "$here")"
cycles=20
build=""
while [[ $# -gt 0 ]]; do
    case "$1" in
        --build) build="$2"; shift ;;
        *) cycles="$1" ;;
    esac
    shift
done
if [[ -z "$build" ]]; then
    cmake --preset release >/dev/null
    cmake --build --preset release -j4 --target camera_app sandbox
    build="$root/build/release"
fi
for command in Xvfb xdotool curl python3; do
    command -v "$command" >/dev/null || { echo "soak: $command is missing; run scripts/setup.sh" >&2; exit 2; }
done
work="$(mktemp -d)"
out="$work"
pids=()
cleanup() {
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
    for p in "${pids[@]}"; do wait "$p" 2>/dev/null || true; done
    [[ -n "${SOAK_KEEP:-}" ]] && cp -f "$work"/*.log "$SOAK_KEEP"/ 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "soak: $*" >&2; tail -n 15 "$work/app.log" >&2; exit 1; }

source "$here/bench-lib.sh"
bench_session "$work" "$build" "$root"

QT_QPA_PLATFORM=xcb ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}strict_string_checks=0" \
    "$build/src/app/camera_app" --settings "$work/settings.json" > "$work/app.log" 2>&1 &
app_pid=$!
pids+=($app_pid)

count() { grep -cF -- "$1" "$work/app.log" || true; }
# Waits until the application's log holds `text` at least `n` times.
wait_for() {
    local text="$1" n="${2:-1}" seconds="${3:-120}"
    for _ in $(seq $((seconds * 10))); do
        (( $(count "$text") >= n )) && return 0
        kill -0 "$app_pid" 2>/dev/null || fail "the application ended while waiting for \"$text\""
        sleep 0.1
    done
    fail "no \"$text\" (${n} times) in the application's log after $seconds s"
}
# Runs the rest of the line, then waits for one more `text` than there was before.
then_wait() {
    local text="$1" before
    shift
    before="$(count "$text")"
    "$@"
    wait_for "$text" $((before + 1))
}
bench_window "$app_pid" || fail "no window of the application"
tap() { xdotool mousemove --window "$window" "$1" "$2" click 1; sleep 0.3; }
key() { xdotool key --window "$window" "$1"; sleep 0.3; }
type_text() { xdotool type --window "$window" --delay 30 "$1"; sleep 0.2; }
shot() { :; }
# The layout coordinates and picker helpers of the walk-throughs.
source "$here/walkthrough-upload.sh"
source "$here/walkthrough-share.sh"
rss_mb() { awk '/^VmRSS:/ {printf "%.1f", $2 / 1024}' "/proc/$app_pid/status"; }

wait_for "Login form shown"
sleep 1
declare -a rss
for cycle in $(seq 1 "$cycles"); do
    tap 875 73
    type_text demo
    tap 875 116
    type_text demo
    # Signed in, HOME's projects listed.
    folders="$(count "Folder refreshed")"
    then_wait "Signed in" tap 777 200
    wait_for "Folder refreshed" $((folders + 1))
    sleep 1
    # The 12 MiB video into the project.
    then_wait "Changing view to 2" tap "${ADD_MEDIA_OF_TILE[@]}"
    open_picker_and_choose "$VIDEO_ROW"
    then_wait "Upload row $VIDEO: Shared" tap "${PICKER_UPLOAD_ACTION[@]}"
    # A picture styled with a theme and shared.
    then_wait "Changing view to 2" key XF86Back
    open_picker_and_choose "$PICTURE_ROW"
    then_wait "Changing view to 5" tap "${PICKER_SHARE_ACTION[@]}"
    then_wait "Applying theme" tap "${THEME_SUNNY[@]}"
    sleep 1
    then_wait "Changing view to 4" tap "${THEMES_NEXT[@]}"
    sleep 1
    then_wait "Upload row IMG_0001.jpg: Published" tap "${SHARE_PUBLISH[@]}"
    # HOME from the header menu, then INVITE of the same tile.
    tap 1250 37
    then_wait "Changing view to 0" tap 1090 108
    sleep 0.5
    then_wait "Changing view to 3" tap 818 652
    sleep 1
    # Sign out from the menu.
    tap 1250 37
    then_wait "Login form shown" tap 1100 187
    sleep 2
    rss[$cycle]="$(rss_mb)"
    echo "soak: cycle $cycle: resident ${rss[$cycle]} MB"
done
if (( cycles >= 2 )); then
    read -r growth verdict < <(awk -v a="${rss[2]}" -v b="${rss[$cycles]}" \
        'BEGIN { g = b - a; printf "%.1f %s\n", g, (g <= 5) ? "ok" : "MISSED" }')
    echo "soak: resident after cycle $cycles ${rss[$cycles]} MB, after cycle 2 ${rss[2]} MB: $growth MB more" \
        "(target at most 5 MB) $verdict"
    [[ "$verdict" == ok ]] || exit 1
fi
