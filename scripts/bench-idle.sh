#!/usr/bin/env bash
# What the application costs while nothing moves, release build, on a virtual display against the
# sandbox, beside a bare Qt window idling in the same run: the CPU share of each over SECONDS on the
# sign-in form and on HOME (targets: the application at most 1 % of a core and at most the bare
# window's plus 0.5 points); and, while the "Loading" spinner shows (the sandbox holds the application
# context), the pixels redrawn per presented frame against the box that changes on screen (target: at
# most that box); then the movie editor on the seeded movie with its video clip selected in the preview: its CPU
# share over 30 s (target: at most 0.2 % of a core). Exits 1 when a target is missed.
#   scripts/bench-idle.sh [SECONDS]      (default 60)
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(dirname "$here")"
seconds="${1:-60}"

cmake --preset release >/dev/null
cmake --build --preset release -j4 --target camera_app movie_editor sandbox startup_peer_bench
build="$root/build/release"
for command in Xvfb xdotool import convert curl; do
    command -v "$command" >/dev/null || { echo "idle: $command is missing; run scripts/setup.sh" >&2; exit 2; }
done
work="$(mktemp -d)"
pids=()
cleanup() {
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
    for p in "${pids[@]}"; do wait "$p" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT

source "$here/bench-lib.sh"
bench_session "$work" "$build" "$root"

QT_QPA_PLATFORM=xcb "$build/src/app/camera_app" --settings "$work/settings.json" --render-stats > "$work/app.log" 2>&1 &
app=$!
pids+=($app)
QT_QPA_PLATFORM=xcb "$build/bench/startup_peer_bench" --idle-window > /dev/null 2>&1 &
bare=$!
pids+=($bare)

wait_for() {
    for _ in $(seq 600); do
        grep -qF "$1" "$work/app.log" && return 0
        kill -0 "$app" 2>/dev/null || { echo "idle: the application ended" >&2; tail -20 "$work/app.log" >&2; exit 1; }
        sleep 0.1
    done
    echo "idle: no \"$1\" in the application log" >&2; tail -20 "$work/app.log" >&2; exit 1
}
tap() { xdotool mousemove --window "$window" "$1" "$2" click 1; sleep 0.3; }
# User and system time of a process, in clock ticks (the name field holds no spaces here).
ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
# The last counts the application printed: "FRAMES PIXELS".
stats() { grep '^render stats:' "$work/app.log" | tail -n1 | awk '{print $4, $6}'; }
hz="$(getconf CLK_TCK)"
missed=0

# idle LABEL: the CPU share of both programs over `seconds`.
idle() {
    local a0 b0 a1 b1 s0 s1
    a0="$(ticks "$app")"; b0="$(ticks "$bare")"; s0="$(stats)"
    sleep "$seconds"
    a1="$(ticks "$app")"; b1="$(ticks "$bare")"; s1="$(stats)"
    read -r appShare bareShare verdict < <(awk -v a="$((a1 - a0))" -v b="$((b1 - b0))" -v hz="$hz" -v s="$seconds" 'BEGIN {
        pa = 100 * a / hz / s; pb = 100 * b / hz / s;
        printf "%.2f %.2f %s\n", pa, pb, (pa <= 1 && pa <= pb + 0.5) ? "ok" : "MISSED" }')
    local frames=$(( ${s1% *} - ${s0% *} ))
    echo "idle: $1: application ${appShare} % of a core, bare Qt window ${bareShare} % over $seconds s;" \
        "$frames frames presented (target at most 1 % and at most the bare window's + 0.5) $verdict"
    [[ "$verdict" == ok ]] || missed=1
}

wait_for "Login form shown"
bench_window "$app" || { echo "idle: no window of the application" >&2; exit 1; }
sleep 2
idle "sign-in form"

# Sign in with the application context held: the "Loading" box and its spinner stay up.
tap 875 73
xdotool type --window "$window" --delay 40 demo
tap 875 116
xdotool type --window "$window" --delay 40 demo
tap 706 157
curl -fsS -d "" "$sandbox_content/sandbox/fault?kind=holdContext" > /dev/null
tap 777 200
wait_for "Block Loading"
sleep 1
# The box that changes on screen: the union of what differs between shots a little apart.
box=""
import -window root "$work/shot0.png"
for i in 1 2 3 4 5 6; do
    sleep 0.13
    import -window root "$work/shot$i.png"
    geometry="$(convert "$work/shot$((i - 1)).png" "$work/shot$i.png" -compose difference -composite -threshold 0 -trim \
        -format '%w %h %X %Y' info: 2>/dev/null || true)"
    box="$box$geometry"$'\n'
done
read -r boxArea boxText < <(awk 'NF == 4 && $1 > 1 { x0 = $3 + 0; y0 = $4 + 0; x1 = x0 + $1; y1 = y0 + $2;
        if (!n++ || x0 < X0) X0 = x0; if (n == 1 || y0 < Y0) Y0 = y0; if (n == 1 || x1 > X1) X1 = x1; if (n == 1 || y1 > Y1) Y1 = y1 }
    END { if (!n) print 0, "none"; else printf "%d %dx%d+%d+%d\n", (X1 - X0) * (Y1 - Y0), X1 - X0, Y1 - Y0, X0, Y0 }' <<<"$box")
s0="$(stats)"
sleep 5
s1="$(stats)"
frames=$(( ${s1% *} - ${s0% *} ))
pixels=$(( ${s1#* } - ${s0#* } ))
perFrame=$(( frames > 0 ? pixels / frames : 0 ))
if (( boxArea > 0 && frames > 0 && perFrame <= boxArea )); then verdict=ok; else verdict=MISSED; missed=1; fi
echo "idle: spinner: $frames frames in 5 s, $pixels pixels redrawn ($((pixels / 5)) a second, $perFrame a frame);" \
    "box changing on screen $boxText = $boxArea pixels (target: a frame redraws at most the box) $verdict"
curl -fsS -d "" "$sandbox_content/sandbox/fault?kind=holdContext&off=true" > /dev/null

wait_for "HOME shown"
sleep 3
idle "HOME"

# The movie editor on the seeded movie, signed in with a storage of its own, its video clip selected: the
# preview holds the loaded video, paused.
kill "$app" 2>/dev/null || true
wait "$app" 2>/dev/null || true
sandbox_settings "$work/editor-settings.json" "$work/editor-storage" "$work/sandbox" "$root"
movie="$(curl -fsS "$sandbox_content/sandbox/items" | python3 -c 'import json, sys
print(next((str(int(i["id"])) for i in json.load(sys.stdin) if i["title"] == "Seaside" and i["contentType"] == "content_xml_structure_cinefold"), ""))')"
[[ -n "$movie" ]] || { echo "idle: the sandbox holds no seeded movie" >&2; exit 1; }
QT_QPA_PLATFORM=xcb "$build/src/app/movie_editor" --settings "$work/editor-settings.json" --project-id "$movie" --out "$work/saved" \
    > "$work/app.log" 2>&1 &
app=$!
pids+=($app)
wait_for "Login form shown"
bench_window "$app" || { echo "idle: no window of the editor" >&2; exit 1; }
tap 875 73
xdotool type --window "$window" --delay 40 demo
tap 875 116
xdotool type --window "$window" --delay 40 demo
tap 777 200
wait_for "Project opened"
tap 826 590
sleep 3
editorSeconds=30
e0="$(ticks "$app")"
sleep "$editorSeconds"
e1="$(ticks "$app")"
read -r editorShare verdict < <(awk -v a="$((e1 - e0))" -v hz="$hz" -v s="$editorSeconds" 'BEGIN {
    pa = 100 * a / hz / s; printf "%.2f %s\n", pa, (pa <= 0.2) ? "ok" : "MISSED" }')
echo "idle: editor, a video clip selected: ${editorShare} % of a core over $editorSeconds s (target at most 0.2 %) $verdict"
[[ "$verdict" == ok ]] || missed=1
exit "$missed"
