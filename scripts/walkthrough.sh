#!/usr/bin/env bash
# Drives the application against a freshly seeded sandbox on a virtual display and saves a screenshot of
# each step of the main road: the login form, "Loading", HOME with the seeded projects, the header menu,
# ADD_MEDIA, INVITE with the address book, and sign-out back to the login form; then it signs in again
# and ends the application from the header menu, which must exit with 0 and, in a sanitized build, with
# no LeakSanitizer report. Taps go to layout coordinates of the 1280x720 stage; each step waits for the
# application's own log line.
#   scripts/walkthrough.sh [--build DIR] [--out DIR] [--short | --upload | --share | --editor [--short]]
#   --build DIR   the build tree holding src/app/camera_app and tools/sandbox/sandbox (default: release)
#   --out DIR     where the screenshots and logs go (default: build tree's walkthrough/)
#   --density DPI the density class to run at, 160 (default) or 320; the screenshots carry it in their
#                 names, and the taps go to the layout of that density (the main road and --short)
#   --short       the login form, HOME and sign-out only
#   --share       the themed share: "Style & share" on a picture, two presets of a theme group, the
#                 share screen and Publish; the stored movie project is checked against its golden
#                 document, its thumbnail and the export that follows
#   --upload      the upload road: the 12 MiB video picked on ADD_MEDIA goes up in three parts, is
#                 stored byte for byte and shared into the project; then again with part 2 cut, and
#                 once more with the session expired on the way
#   --editor      the movie editor on the seeded movie (scripts/walkthrough-editor.sh): trim, split, a
#                 transition drop, an envelope point, undos and redos, a rectangle and a flow text on the
#                 drawing, save; the saved documents are checked against their golden documents; with
#                 --short only open, one trim, save and compare
# Needs Xvfb, xdotool and ImageMagick (scripts/setup.sh installs them).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(dirname "$here")"

build="$root/build/release"
out=""
density=160
short=0
upload=0
share=0
editor=0
while [[ $# -gt 0 ]]; do
    case "$1" in
        --build) build="$2"; shift ;;
        --out) out="$2"; shift ;;
        --density) density="$2"; shift ;;
        --short) short=1 ;;
        --upload) upload=1 ;;
        --share) share=1 ;;
        --editor) editor=1 ;;
        *) echo "walkthrough: unknown option $1 (use --build DIR, --out DIR, --density DPI, --short, --upload, --share, --editor)" >&2; exit 2 ;;
    esac
    shift
done
[[ "$density" == 160 || "$density" == 320 ]] || { echo "walkthrough: --density takes 160 or 320" >&2; exit 2; }
if [[ "$density" != 160 && ( $upload -eq 1 || $share -eq 1 ) ]]; then
    echo "walkthrough: the upload and share roads tap the 160 dpi layout only" >&2
    exit 2
fi
out="${out:-$build/walkthrough}"
app="$build/src/app/camera_app"
[[ $editor -eq 1 ]] && app="$build/src/app/movie_editor"
sandbox="$build/tools/sandbox/sandbox"
for tool in "$app" "$sandbox"; do
    [[ -x "$tool" ]] || { echo "walkthrough: $tool is missing; build the targets $(basename "$app") and sandbox" >&2; exit 2; }
done
for command in Xvfb xdotool import curl python3 sha256sum; do
    command -v "$command" >/dev/null || { echo "walkthrough: $command is missing; run scripts/setup.sh" >&2; exit 2; }
done

mkdir -p "$out"
rm -f "$out"/*-"$density".png
work="$(mktemp -d)"
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
    cp -f "$work"/*.log "$out"/ 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "walkthrough: $*" >&2
    echo "walkthrough: the logs are in $out" >&2
    exit 1
}

# The virtual display: Xvfb names a free display number on the descriptor it is given.
exec 3> "$work/display"
Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp > "$work/xvfb.log" 2>&1 &
pids+=($!)
exec 3>&-
for _ in $(seq 100); do [[ -s "$work/display" ]] && break; sleep 0.1; done
[[ -s "$work/display" ]] || fail "Xvfb did not start"
export DISPLAY=":$(head -n1 "$work/display")"

# The sandbox, seeded; generated media are kept in the build tree between runs.
source "$here/sandbox-lib.sh"
sandbox_start "$sandbox" "$work/sandbox" "$work/sandbox" --reset --generated "$build/sandbox-generated" \
    || { kill "${sandbox_pid:-}" 2>/dev/null; fail "the sandbox did not start"; }
pids+=("$sandbox_pid")
sandbox_settings "$work/settings.json" "$work/storage" "$work/sandbox" "$root" "$density"

# On the X display; the X keyboard library reads strings past their end in a way AddressSanitizer's strict
# string checks report, which a sanitized build would otherwise stop on. A sanitized build checks for leaks
# when it exits, with the test run's suppressions also when the script runs on its own.
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$root/tests/lsan.supp:print_suppressions=0}"
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:intercept_tls_get_addr=0}:strict_string_checks=0"
if [[ $editor -eq 0 ]]; then
    QT_QPA_PLATFORM=xcb "$app" --settings "$work/settings.json" > "$work/app.log" 2>&1 &
    pids+=($!)
    app_pid=${pids[-1]}
fi

# Waits until the application's log holds `text` at least `count` times.
wait_for() {
    local text="$1" count="${2:-1}" seconds="${3:-90}"
    for _ in $(seq $((seconds * 10))); do
        (( $(grep -cF -- "$text" "$work/app.log" || true) >= count )) && return 0
        kill -0 "$app_pid" 2>/dev/null || fail "the application ended while waiting for \"$text\""
        sleep 0.1
    done
    fail "no \"$text\" in the application's log after $seconds s"
}
# The application's window, raised, so that taps and keys reach it.
window=""
find_window() {
    for _ in $(seq 100); do
        window="$(xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null | head -n1 || true)"
        [[ -n "$window" ]] && break
        sleep 0.1
    done
    [[ -n "$window" ]] || fail "no window of the application"
}
tap() {
    xdotool mousemove --window "$window" "$1" "$2" click 1
    sleep 0.3
}
# Where the main road's taps go in the layout of each density: the sign-in form's fields, its "remember"
# box and button; the header's menu button and the menu's rows; a spot that closes the menu; the
# add-media and invite buttons of a tile of the demo user's own (Holiday at 160 dpi; Birthday at 320 dpi,
# where Holiday lies past the screen's edge); the first contact and the confirmation's OK.
declare -A places_160=([email]="875 73" [password]="875 116" [remember]="706 157" [sign-in]="777 200"
    [menu]="1250 37" [menu-home]="1090 108" [menu-sign-out]="1100 187" [menu-exit]="1100 266" [away]="1100 600"
    [tile-add-media]="818 554" [tile-invite]="818 652" [contact]="300 180" [confirm-ok]="575 384")
declare -A places_320=([email]="705 123" [password]="705 186" [remember]="500 255" [sign-in]="537 325"
    [menu]="1234 51" [menu-home]="1100 153" [menu-sign-out]="1100 262" [menu-exit]="1100 373" [away]="150 650"
    [tile-add-media]="1053 460" [tile-invite]="1053 599" [contact]="300 210" [confirm-ok]="568 449")
tap_at() {
    local -n places="places_$density"
    # shellcheck disable=SC2086
    tap ${places[$1]}
}
type_text() {
    xdotool type --window "$window" --delay 40 "$1"
    sleep 0.2
}
# Fails on a caption that the shipped bundles lack, as the application logs it. The one key looked up
# and known to be missing: the sandbox's refused export gives its reason in free words, which no bundle
# can hold (the user reads the plain export failure).
check_captions() {
    if grep -F "MISSING CAPTION" "$work/app.log" | grep -vF "MISSING CAPTION: EnqueueMovieJob_The export failed" >&2; then
        fail "captions are missing (above)"
    fi
}
# Signs in again from the login form, then ends the application from the header menu's Exit and waits
# for it: it must end with 0, and a sanitized build, which checks for leaks as it exits, must report none.
end_app() {
    local folders
    folders="$(grep -cF "Folder refreshed" "$work/app.log" || true)"
    sign_in
    wait_for "Folder refreshed" $((folders + 1))
    tap_at menu
    tap_at menu-exit
    for _ in $(seq 1200); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.1; done
    kill -0 "$app_pid" 2>/dev/null && fail "the application did not end on Exit"
    local code=0
    wait "$app_pid" || code=$?
    if grep -F -A 12 "LeakSanitizer" "$work/app.log" >&2; then
        fail "LeakSanitizer reports leaks (above)"
    fi
    (( code == 0 )) || fail "the application ended with $code"
}
# Fills in the login form as the demo user, with "remember" off so that nothing is stored, and signs in.
sign_in() {
    tap_at email
    type_text demo
    tap_at password
    type_text demo
    tap_at remember
    tap_at sign-in
}
# Saves the screen, after the frames that follow the last step have been drawn.
shot() {
    sleep "${2:-0.8}"
    import -window root "$out/$1-$density.png"
    echo "walkthrough: $out/$1-$density.png"
}

if [[ $editor -eq 1 ]]; then
    source "$here/walkthrough-editor.sh"
    editor_road
    echo "walkthrough: done"
    exit 0
fi

wait_for "Login form shown"
find_window
shot 01-login

if [[ $short -eq 0 && $upload -eq 0 && $share -eq 0 ]]; then
    # The sandbox answers at once: its application-context replies are held from the sign-in on, so
    # that the "Loading" box stays up while the context is on its way.
    curl -fsS -d "" "$sandbox_content/sandbox/fault?kind=holdContext" > /dev/null \
        || fail "the sandbox refused to hold the application context"
    sign_in
    wait_for "Block Loading"
    shot 02-loading 1
    curl -fsS -d "" "$sandbox_content/sandbox/fault?kind=holdContext&off=true" > /dev/null
else
    sign_in
fi
wait_for "HOME shown"
shot 03-home 2
if [[ $upload -eq 1 || $share -eq 1 ]]; then
    source "$here/walkthrough-upload.sh"
    if [[ $share -eq 1 ]]; then
        source "$here/walkthrough-share.sh"
        share_road
    else
        upload_road
    fi
    tap_at menu
    tap_at menu-sign-out
    wait_for "Login form shown" 2
    shot 29-signed-out 1
    check_captions
    end_app
    echo "walkthrough: done"
    exit 0
fi

# The header menu opens under its button at the right end of the header.
tap_at menu
shot 04-menu
if [[ $short -eq 0 ]]; then
    # Any tap closes the menu; then the add-media button of a tile of the demo user's own.
    tap_at away
    tap_at tile-add-media
    wait_for "Changing view to 2"
    shot 05-add-media 1.5
    tap_at menu
    tap_at menu-home
    wait_for "Changing view to 0" 2
    # The invite button of the same tile: the address book of the sandbox.
    tap_at tile-invite
    wait_for "Changing view to 3"
    shot 06-invite 1.5
    # A contact asks to confirm the invitation; OK sends it and a notice says it went out, which
    # closes by itself.
    tap_at contact
    shot 06a-invite-confirm 1
    tap_at confirm-ok
    wait_for "Showing form projects.cinefoldMobile.forms::NotificationForm"
    shot 06b-invite-sent 1
    sleep 5
    tap_at menu
fi
# Sign out from the menu: the login form comes back.
tap_at menu-sign-out
wait_for "Login form shown" 2
shot 07-signed-out 1
check_captions
end_app
echo "walkthrough: done"
